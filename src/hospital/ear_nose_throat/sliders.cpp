#include "hospital/ear_nose_throat/sliders.h"

#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/input/input.h"
#include "services/analytics/my_flurry.h"

REGISTER(ChangeVolumeCtrl);
REGISTER(ChartSlider, .role = Role::Base);
REGISTER(ChangeMoHuCtrl);
REGISTER(ChangeScaleCtrl);

namespace {

constexpr float kGrooveBottom = -1;
/// The eye test's grooves end at this local height, and their knobs may sink a little below where they stand at first.
constexpr float kChartGrooveTop = 4.1f, kChartGrooveSlack = 0.1f;

/// Where the finger is, as a height in the knob's groove.
float PointerHeight(const Object& knob) {
    const Vec2 pointer = MyGlobal::Instance()->ReferencePoint(Input::PointerPosition());
    return knob.Parent()->ToLocal(pointer).y;
}

}  // namespace

void ChangeVolumeCtrl::Describe(Fields& fields) {
    FIELDS(ChangeObjVolume);
}

void ChangeVolumeCtrl::Start() {
    maxY = object->LocalPosition().y;
    minY = kGrooveBottom;
}

void ChangeVolumeCtrl::OnMouseDown() {
    MyFlurry::LogEvent("五官科听力测试机器的点击次数");
    // It clicks under the finger like the buttons beside it.
    DontDestory::PlayClickSound();
    MoveCam::Instance()->SetCanUse(false);
}

void ChangeVolumeCtrl::OnMouseDrag() {
    const float y = PointerHeight(*object);
    // A knob held still is no step, and a finger beyond either end of the groove leaves it where it is.
    if (y <= minY || y >= maxY || y == object->LocalPosition().y) return;
    ChangeObjVolume(1 - std::abs(y));
    object->SetLocalY(y);
}

void ChangeVolumeCtrl::OnMouseUp() {
    MoveCam::Instance()->SetCanUse(true);
}

void ChartSlider::Describe(Fields& fields) {
    FIELDS(Picture);
}

void ChartSlider::Check(Problems& problems) const {
    REQUIRE_FIELDS(Picture);
}

void ChartSlider::Start() {
    maxY = kChartGrooveTop;
    minY = object->LocalPosition().y - kChartGrooveSlack;
}

void ChartSlider::OnMouseDown() {
    MyFlurry::LogEvent("五官科验光机调节按钮点击次数");
    sourceItem = PlaySound(Sound::WgRoom_5);
    TakePicture();
    MoveCam::Instance()->SetCanUse(false);
}

void ChartSlider::OnMouseDrag() {
    const float y = PointerHeight(*object);
    // A finger beyond either end of the groove leaves the knob, and the picture, as they are.
    if (y <= minY || y >= maxY) return;
    object->SetLocalY(y);
    Slide(y);
}

void ChartSlider::OnMouseUp() {
    MoveCam::Instance()->SetCanUse(true);
    sourceItem.Stop();
}

void ChangeMoHuCtrl::Describe(Fields& fields) {
    ChartSlider::Describe(fields);
    FIELDS(blurPerRatio);
}

void ChangeMoHuCtrl::TakePicture() {
    Picture->object->SetLocalScale({1, 1, 1});
    Picture->maskInteraction = MaskInteraction::None;
    // The blur picks up where this knob was left, so that a press alone changes nothing but the size and the window.
    Blur(object->LocalPosition().y);
}

void ChangeMoHuCtrl::Slide(float y) {
    Blur(y);
}

void ChangeMoHuCtrl::Blur(float y) const {
    Picture->look.blur = std::max(0.f, Ratio(y)) * blurPerRatio;
}

void ChangeScaleCtrl::TakePicture() {
    Picture->look.blur = 0;
    Picture->maskInteraction = MaskInteraction::Inside;
}

void ChangeScaleCtrl::Slide(float y) {
    const float scale = Scale(y);
    Picture->object->SetLocalScale({scale, scale, 0});
}
