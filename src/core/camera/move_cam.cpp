/*
 * Scrolls the camera through the room with a single finger. TouchDown adopts a finger, Update
 * passes its touch to Follow, and ForceTouchUp lets go and may end in SnapBack or Glide. Follow
 * leaves behind moveScale, which tells whether the camera was being pulled past an edge, and
 * disBetweenFrame, which sets the glide's reach. RoomTravel is measured anew at each use; where it
 * is empty, nothing scrolls.
 */
#include "core/camera/move_cam.h"

#include "core/app/dont_destory.h"
#include "core/camera/scene_property.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "engine/input/input.h"
#include "engine/tween/axis_moves.h"

REGISTER(MoveCam);

namespace {

constexpr float kSnapBackSeconds = 0.2f;
constexpr float kRubberBand = 0.1f;

/// Where the camera can stand with its whole view inside the room.
struct Travel {
    float left, right;

    float Nearest(float x) const { return Clamp(x, left, right); }
};

std::optional<Travel> RoomTravel() {
    const Ref<MyGlobal> global = MyGlobal::Existing();
    if (!global || !global->leftRange || !global->rightDownRange) return std::nullopt;
    const float halfWidth = DontDestory::HalfScreenWidth_World();
    // With edges at -10 and 10 and a half view of 6, the camera may stand from -4 to 4.
    return Travel{global->leftRange->XY().x + halfWidth, global->rightDownRange->XY().x - halfWidth};
}

float CameraX() {
    return MainCameraObject()->XY().x;
}

}  // namespace

void MoveCam::Describe(Fields& fields) {
    FIELDS(ignoreUI);
}

void MoveCam::Start() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this] {
        camPath_Tf = MyGlobal::Instance()->ActiveScene_Tf()->Child("CamPath");
        SetCanUse(true);
    });
    MyEvent::Instance()->GetMyData.Add(this, [] { MainCameraObject()->SetY(0); });
}

void MoveCam::SetCanUse(bool allowed) {
    canUse = allowed && RoomTravel();
}

bool MoveCam::IsBlockedAt(Vec2 screenPosition) const {
    return !ignoreUI && DontDestory::IsPointerHitUI(screenPosition);
}

void MoveCam::TouchDown(const Touch& touch, bool itemsHeld) {
    if (!canUse || IsBlockedAt(touch.position) || (fingerID != -1 && itemsHeld)) return;
    const std::optional<Travel> travel = RoomTravel();
    constexpr float kRounding = 1e-3f;
    // A room exactly as wide as the view has left equal to right; kRounding keeps float error from
    // refusing it.
    if (!travel || travel->left > travel->right + kRounding) return;

    fingerID = touch.fingerId;
    camTween.Kill();
    disBetweenFrame = 0;
    lastRefPos = MyGlobal::Instance()->ReferencePoint(touch.position);
}

void MoveCam::TouchUp(const Touch& touch) {
    // While canUse is false this does nothing, and Update lets go once the touch is gone.
    if (canUse && touch.fingerId == fingerID) ForceTouchUp(true);
}

void MoveCam::Update() {
    if (fingerID == -1) return;
    const Touch* touch = Input::FindTouch(fingerID);
    if (!touch) {
        ForceTouchUp(true);
    } else if (canUse && !touch->Lifted() && !IsBlockedAt(touch->position)) {
        Follow(*touch);
    }
}

void MoveCam::Follow(const Touch& touch) {
    const std::optional<Travel> travel = RoomTravel();
    if (!travel) return;
    const Vec2 nowRefPos = MyGlobal::Instance()->ReferencePoint(touch.position);
    // Old point minus new, so the room follows the finger: going from 3 to 2.5 moves the camera
    // 0.5 to the right.
    disBetweenFrame = std::exchange(lastRefPos, nowRefPos).x - nowRefPos.x;
    const float x = Clamp(CameraX() + disBetweenFrame * moveScale, travel->left - smothDis, travel->right + smothDis);
    MainCameraObject()->SetXY({x, GetYPosInLine()});

    if (const float overshoot = x - travel->Nearest(x); overshoot != 0) {
        const bool pullsOutward = overshoot * disBetweenFrame > 0;
        // Takes effect at the next move. At 0.25 past the edge with smothDis 1, outward travel
        // counts 0.1 / 1.25 = 0.08, inward travel in full. ForceTouchUp reads a factor below 1 as
        // pulled, which holds as long as smothDis is at least kRubberBand.
        moveScale = pullsOutward ? kRubberBand / (std::abs(overshoot) + smothDis) : 1;
    }
}

void MoveCam::ForceTouchUp(bool withAnim) {
    const bool wasHeld = std::exchange(fingerID, -1) != -1;
    const bool wasPulled = std::exchange(moveScale, 1) < 1;
    camTween.Kill();
    if (!RoomTravel()) return;
    // Snaps back even without withAnim, or the camera would be left resting past the edge.
    if (wasPulled) {
        SnapBack();
    } else if (wasHeld && withAnim) {
        Glide();
    }
}

void MoveCam::SnapBack() {
    camTween.Replace(MoveX(MainCameraObject(), RoomTravel()->Nearest(CameraX()), kSnapBackSeconds));
}

void MoveCam::Glide() {
    // From x 1, with 0.25 of travel in the last frame, the target is 3 if the room reaches that
    // far, and the glide lasts 2 / 20 = 0.1 s.
    const float target = RoomTravel()->Nearest(CameraX() + CameraGlide::kReach * disBetweenFrame);
    camTween.Replace(MoveX(MainCameraObject(), target, std::abs(target - CameraX()) / CameraGlide::kUnitsPerSecond))
        .OnUpdate(this, [this] { MainCameraObject()->SetY(GetYPosInLine()); });
}

float MoveCam::GetYPosInLine(float camPosX_W) const {
    float y = MainCameraObject()->XY().y;
    for (int i = 1; camPath_Tf && i < camPath_Tf->ChildCount(); ++i) {
        const Vec2 from = camPath_Tf->Child(i - 1)->XY(), to = camPath_Tf->Child(i)->XY();
        // The path's children must run from left to right. A stretch includes its right end but
        // not its left, so an x at or before the first point, or past the last, keeps the camera's
        // own height. Between (0, 0) and (10, 2), x 5 gives 1.
        if (from.x < camPosX_W && camPosX_W <= to.x) y = Lerp(from.y, to.y, InverseLerp(from.x, to.x, camPosX_W));
    }
    return y;
}

float MoveCam::GetYPosInLine() const {
    return GetYPosInLine(CameraX());
}

void MoveCam::ResetPosX() {
    if (const std::optional<Travel> travel = RoomTravel()) {
        const float x = travel->Nearest(CameraX());
        MainCameraObject()->SetXY({x, GetYPosInLine(x)});
    }
}
