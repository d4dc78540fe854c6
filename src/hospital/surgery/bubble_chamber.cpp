/*
 * Floats whatever is put into the chamber, driven by the vessel's added and removed events. An
 * arrival closes the area, waits a second, then bobs at once if it is a character, or rises first
 * if it is a toy. VesselTween holds the current motion and curCor the pending start, and taking
 * the item out cancels both. Hiding the room only pauses the motion.
 */
#include "hospital/surgery/bubble_chamber.h"

#include "characters/character.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(Wxs_Vessel);
REGISTER(Wxs_ColorCtrl);

namespace {

constexpr float kStartSeconds = 1;
constexpr float kToyRiseY = 0.85f, kToyRiseSeconds = 2;
constexpr float kBobHeight = 0.5f, kBobSeconds = 3;

}  // namespace

void Wxs_ColorCtrl::Describe(Fields& fields) {
    FIELDS(Colors, ColorBtns, VesselArea, Bubble);
}

void Wxs_ColorCtrl::Check(Problems& problems) const {
    REQUIRE_FIELDS(VesselArea, Bubble);
    problems.Require(Colors.size() == ColorBtns.size(), "one button for each colour");
}

void Wxs_ColorCtrl::Start() {
    // The index is captured by value, so each button keeps its own colour; Check ensures that both
    // lists have the same length.
    for (int i = 0; i < Count(ColorBtns); ++i) ColorBtns[i]->OnMouseClick.Add(this, [this, i] { ShowColor(i); });
    VesselArea->onChildAdded.Add(this, &Wxs_ColorCtrl::PutIn);
    VesselArea->onChildRemoved.Add(this, &Wxs_ColorCtrl::TakeOut);
}

void Wxs_ColorCtrl::OnEnable() {
    // No active motion means nothing is afloat, so the bubble stays hidden.
    if (!VesselTween.IsActive()) return;
    VesselTween.Play();
    Bubble->SetActive(true);
}

void Wxs_ColorCtrl::OnDisable() {
    Bubble->SetActive(false);
    VesselTween.Pause();
}

void Wxs_ColorCtrl::ShowColor(int index) {
    // -1 means that no colour has been shown yet. Tapping the current colour again switches it off
    // and on, so it stays shown.
    if (CurIndex != -1) Colors[CurIndex]->SetActive(false);
    CurIndex = index;
    Colors[CurIndex]->SetActive(true);
}

void Wxs_ColorCtrl::PutIn(Ref<Goods> item) {
    Bubble->SetActive(true);
    SetAreaOpen(false);
    if (const Ref<Character> character = item.As<Character>())
        character->ChangeYouLingCall.Add(this, &Wxs_ColorCtrl::RemoveAction);
    // Kept in curCor so that TakeOut can cancel the start if the item leaves within this second.
    curCor = After(kStartSeconds, [this, item] { StartFloat(item); });
}

void Wxs_ColorCtrl::TakeOut(Ref<Goods> item) {
    Bubble->SetActive(false);
    VesselTween.Kill();
    VesselTween = {};
    curCor.Stop();
    SetAreaOpen(true);
    // Whoever leaves the chamber no longer speaks for it: its turning into a ghost later, elsewhere, is not ours.
    if (const Ref<Character> character = item.As<Character>())
        character->ChangeYouLingCall.Remove(this, &Wxs_ColorCtrl::RemoveAction);
}

void Wxs_ColorCtrl::StartFloat(Ref<Goods> item) {
    // The item may have ceased to exist during the wait.
    if (!item) return;
    if (item.As<Character>()) {
        Bob(item);
        SetAreaOpen(true);
        return;
    }
    // A toy rises to its place first, out of reach, and can be taken again once it floats.
    item->this_Coll2D()->SetEnabled(false);
    VesselTween = MoveLocalY(item->object, kToyRiseY, kToyRiseSeconds).OnComplete(this, [this, item] {
        item->this_Coll2D()->SetEnabled(true);
        SetAreaOpen(true);
        Bob(item);
    });
}

void Wxs_ColorCtrl::Bob(Ref<Goods> item) {
    // Measured from where the item is now: a toy that rose to 0.85 swings between 0.85 and 1.35,
    // and the yoyo brings it back each time without drifting.
    const float y = item->object->LocalPosition().y;
    VesselTween = MoveLocalY(item->object, y + kBobHeight, kBobSeconds).Loops(kForever, LoopType::Yoyo);
}

void Wxs_ColorCtrl::RemoveAction() {
    Bubble->SetActive(false);
    VesselTween.Kill();
    VesselTween = {};
    // The guard keeps the count from going below zero.
    if (VesselArea->itemCount > 0) --VesselArea->itemCount;
}

void Wxs_ColorCtrl::SetAreaOpen(bool open) const {
    VesselArea->Get<Collider>()->SetEnabled(open);
}
