/*
 * Fits rooms to the view: FitLeftRightPoint sets MoveCam's pull distance while its room is on, and
 * MoveBg shifts a layer against the camera from its room's CloseLoading until GetMyData announces
 * that the room is being left.
 */
#include "core/camera/room_fitting.h"

#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"

REGISTER(FitLeftRightPoint);
REGISTER(MoveBg);

namespace {
constexpr float kNarrowRoomPull = 0.1f;
}

void FitLeftRightPoint::Describe(Fields& fields) {
    FIELDS(camSmothDis);
}

void FitLeftRightPoint::Check(Problems& problems) const {
    problems.RequireChildren({"Left", "Right"});
}

void FitLeftRightPoint::Start() {
    const float halfWidth = DontDestory::HalfScreenWidth_World();
    // Tests the right side alone, so the room is taken to be centred on x 0: Right at 8 with a
    // half view of 9.6 gives edges at -9.6 and 9.6.
    if (Child("Right")->XY().x < halfWidth) {
        Child("Left")->SetX(-halfWidth);
        Child("Right")->SetX(halfWidth);
        camSmothDis = kNarrowRoomPull;
    }
    isInit = true;
    OnEnable();
}

void FitLeftRightPoint::OnEnable() {
    // Before Start has run, camSmothDis may still change, so Start calls this itself once it is
    // settled.
    if (isInit) MoveCam::Instance()->smothDis = camSmothDis;
}

void FitLeftRightPoint::OnDisable() {
    // EnableScene switches the old rooms off before the new one on, so this reset does not
    // overwrite the new room's value.
    if (const Ref<MoveCam> scroller = MoveCam::Existing()) scroller->smothDis = 1;
}

void MoveBg::Describe(Fields& fields) {
    FIELDS(moveSpeed, justX);
}

void MoveBg::Start() {
    nameType = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent::Instance()->CloseLoading.Add(this, &MoveBg::Anchor);
    MyEvent::Instance()->GetMyData.Add(this, [this] {
        if (DontDestory::Instance()->lastSceneName == nameType) isInit = false;
    });
}

void MoveBg::Anchor(SceneNameType shown) {
    if (shown != nameType) return;
    startPos_World = object->XY();
    camStartPos_World = MainCameraObject()->XY();
    isInit = true;
}

void MoveBg::LateUpdate() {
    if (!isInit) return;
    // Worked out from the anchors each time, so no error builds up: a camera 5 further right at
    // moveSpeed 0.2 puts the layer 1 to the left.
    const Vec2 place = startPos_World + (camStartPos_World - MainCameraObject()->XY()) * moveSpeed;
    object->SetXY({place.x, justX ? object->XY().y : place.y});
}
