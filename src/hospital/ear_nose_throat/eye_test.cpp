/*
 * Runs the eye test: seating a patient draws a new picture and closes the patient's own body
 * targets until it leaves, and a wall chart swaps two panels and moves one frame among their
 * symbols. Start subscribes each part to the events that drive it, so nothing here polls. The
 * chair calls straight into its CheckVisual, while the chart and the glasses chime work on their
 * own.
 */
#include "hospital/ear_nose_throat/eye_test.h"

#include "characters/character.h"
#include "core/sound/sounds/specialists.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "interaction/tap_target.h"
#include "services/analytics/my_flurry.h"

REGISTER(CheckVisual);
REGISTER(VisualChair);
REGISTER(VisualChart);
REGISTER(VesselSound);

namespace {

/// The frame is a little larger than the symbol that it rings.
constexpr float kFrameMargin = 1.667f;

// A sitter that is no Character is passed over, so anything that the chair accepts may be handed
// in.
void SetBodyTargetsOpen(Ref<Goods> sitter, bool open) {
    if (const Ref<Character> patient = sitter->Get<Character>()) patient->SetBodyVesselCanUse(open);
}

}  // namespace

void CheckVisual::Describe(Fields& fields) {
    FIELDS(Picture, QiQiu, House);
}

void CheckVisual::Check(Problems& problems) const {
    REQUIRE_FIELDS(Picture, QiQiu, House);
}

void CheckVisual::RandomShowPic() {
    // Each draw stands alone, so two patients in a row may see the same picture.
    Picture->sprite = Random::Int(0, 10) < 5 ? QiQiu : House;
}

void VisualChair::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(checkVisual);
}

void VisualChair::Check(Problems& problems) const {
    Chair::Check(problems);
    REQUIRE_FIELDS(checkVisual);
}

void VisualChair::Start() {
    Chair::Start();
    onChildAdded.Add(this, [this](Ref<Goods> sitter) {
        MyFlurry::LogEvent("五官科人放验光机上的次数");
        SetBodyTargetsOpen(sitter, false);
        checkVisual->RandomShowPic();
    });
    onChildRemoved.Add(this, [](Ref<Goods> sitter) { SetBodyTargetsOpen(sitter, true); });
}

void VisualChart::Describe(Fields& fields) {
    FIELDS(Selected, EPanel, CPanel, EBtn, CBtn, SelectedBtnList);
}

void VisualChart::Check(Problems& problems) const {
    REQUIRE_FIELDS(Selected, EPanel, CPanel, EBtn, CBtn, SelectedBtnList);
    for (const Ref<MyCollButton>& symbol : SelectedBtnList)
        if (symbol) problems.Require(bool(symbol->Get<Collider>()), "each symbol needs a box collider");
}

void VisualChart::Start() {
    EBtn->OnMouseClick.Add(this, [this] { ShowPanel(EPanel, CPanel); });
    CBtn->OnMouseClick.Add(this, [this] { ShowPanel(CPanel, EPanel); });
    // The index is captured by value, since the loop variable is gone by the time a symbol is
    // tapped.
    for (size_t index = 0; index < SelectedBtnList.size(); ++index)
        SelectedBtnList[index]->OnMouseClick.Add(this, [this, index] { SelectSymbol(index); });
}

void VisualChart::ShowPanel(Ref<Object> shown, Ref<Object> hidden) const {
    PlaySound(Sound::WgRoom_3);
    hidden->SetActive(false);
    shown->SetActive(true);
}

void VisualChart::SelectSymbol(size_t index) const {
    MyFlurry::LogEvent("五官科视力表的点击次数");
    const Ref<MyCollButton> symbol = SelectedBtnList[index];
    const Vec2 size = symbol->Get<Collider>()->size;
    // The position is copied as a local one, so the frame lands on the symbol only while both
    // parents share the same local space.
    Selected->SetLocalPosition(symbol->object->LocalPosition());
    // A collider of 2 by 1 gives the frame a scale of 3.334 by 1.667.
    Selected->SetLocalScale({kFrameMargin * size.x, kFrameMargin * size.y, 0});
}

void VesselSound::Describe(Fields& fields) {
    FIELDS(allVessel);
}

void VesselSound::Start() {
    // The glasses that lie in their places from the first settle in a frame after their start, and silently.
    After(Frames(2), [this] { Listen(); });
}

void VesselSound::Listen() {
    for (const Ref<Vessel>& target : allVessel) {
        // The arriving item is not looked at, so whatever a target takes in chimes and is counted.
        target->onChildAdded.Add(this, [](Ref<Goods>) {
            MyFlurry::LogEvent("五官科换眼镜的次数");
            PlaySound(Sound::WgRoom_2);
        });
    }
}
