/*
 * Handles carrying and facing for the town's toys. Picking up ends running tweens and moves the
 * toy to the active scene; dragging turns it by finger travel, and release undoes the tilt and
 * sorting before Drop.
 */
#include "areas/mini_world/town_toy.h"

#include <cmath>

#include "core/rooms/my_global.h"

REGISTER(MW_TownToy, .role = Role::Base);

namespace {
constexpr float kTurnSeconds = 0.2f;
/// The little tilt of a toy in the hand, in degrees.
constexpr float kHeldTilt = 1;
constexpr int kHeldOrder = 500;
}  // namespace

void MW_TownToy::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(nowDirect, moveSpeed);
}

void MW_TownToy::Reset() {
    Toys::Reset();
    canInTrash = canRebuild = false;
}

void MW_TownToy::Awake() {
    Toys::Awake();
    defScale = object->LocalScale();
}

void MW_TownToy::SwitchDirection(CarDirectionType directionType) {
    if (directionType == CarDirectionType::none || directionType == nowDirect) return;
    const Vec3 scale = object->LocalScale();
    // The width comes from defScale, so repeated turns cannot add up: a width of 0.5 becomes -0.5
    // for left and 0.5 for right.
    const float x = std::abs(defScale.x);
    object->SetLocalScale({directionType == CarDirectionType::right ? x : -x, scale.y, scale.z});
    nowDirect = directionType;
}

void MW_TownToy::MouseDown() {
    lastPos = touchPos_W.xy();
    KillTweens();
    object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    TurnTo(kHeldTilt, kTurnSeconds);
    SetThisSortingOrder(kHeldOrder);
    object->SetZ(MyGlobal::ondragZPos);
    SetEdgeScrolling(true);
}

void MW_TownToy::OnTouchDrag() {
    Toys::OnTouchDrag();
    const Vec2 finger = touchPos_W.xy();
    // lastPos stays put until the threshold is reached, so small steps add up: two of 0.2 the same
    // way make 0.4 and pass 0.3.
    if ((finger - lastPos).Length() < kTurnAfter) return;
    SwitchDirection(finger.x > lastPos.x ? CarDirectionType::right : CarDirectionType::left);
    lastPos = finger;
}

void MW_TownToy::MouseUp() {
    lastPos = {0, 0};
    KillScale();
    KillTurn();
    TurnTo(0, kTurnSeconds);
    SetThisSortingOrder(0);
    SetEdgeScrolling(false);
    Drop();
}
