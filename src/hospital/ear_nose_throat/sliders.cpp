#include "hospital/ear_nose_throat/sliders.h"

#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/rooms/my_global.h"
#include "engine/input/input.h"
#include "services/analytics/my_flurry.h"

REGISTER(ChangeVolumeCtrl);

namespace {

constexpr float kGrooveBottom = -1;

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
    const Vec2 pointer = MyGlobal::Instance()->ReferencePoint(Input::PointerPosition());
    const float y = object->Parent()->ToLocal(pointer).y;
    // A knob held still is no step, and a finger beyond either end of the groove leaves it where it is.
    if (y <= minY || y >= maxY || y == object->LocalPosition().y) return;
    ChangeObjVolume(1 - std::abs(y));
    object->SetLocalY(y);
}

void ChangeVolumeCtrl::OnMouseUp() {
    MoveCam::Instance()->SetCanUse(true);
}
