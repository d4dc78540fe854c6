#include "areas/mini_world/toy_car.h"

#include <cmath>

#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"

REGISTER(MW_Car);

namespace {
constexpr float kTurnSeconds = 0.2f;
/// The little tilt of a car in the hand, in degrees.
constexpr float kHeldTilt = 1;
constexpr int kHeldOrder = 500;
}  // namespace

void MW_Car::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(nowDirect, moveSpeed, wheelOneTween, wheelTwoTween);
}

void MW_Car::Check(Problems& problems) const {
    Toys::Check(problems);
    REQUIRE_FIELDS(wheelOneTween, wheelTwoTween);
}

// The town's cars belong to the town: the bin does not take them, and none grows back.
void MW_Car::Reset() {
    Toys::Reset();
    canInTrash = canRebuild = false;
}

void MW_Car::Awake() {
    Toys::Awake();
    defScale = object->LocalScale();
}

void MW_Car::SwitchDirection(CarDirectionType directionType) {
    if (directionType == CarDirectionType::none || directionType == nowDirect) return;
    const Vec3 scale = object->LocalScale();
    const float x = directionType == CarDirectionType::right ? defScale.x : -defScale.x;
    object->SetLocalScale({x, scale.y, scale.z});
    nowDirect = directionType;
}

void MW_Car::CarDrive() {
    const float step = nowDirect == CarDirectionType::right  ? kDriveDistance
                       : nowDirect == CarDirectionType::left ? -kDriveDistance
                                                             : 0;
    const Vec2 from = object->XY();
    const Vec2 to = {from.x + step, from.y};
    const float speed = Random::Real(moveSpeed.x, moveSpeed.y);
    SpinWheels(true);
    MoveTo(to, std::abs(step) / speed).Ease(Easing::Linear).OnComplete(this, [this] { SpinWheels(false); });
}

// Nothing but the plain size is ever asked for: a car has no swelling of its own to play.
void MW_Car::PlayCarAnim([[maybe_unused]] bool isPlay) {
    carScaleTween.Kill();
    const float side = nowDirect == CarDirectionType::left ? -1.0f : 1.0f;
    object->SetLocalScale({defScale.x * side, defScale.y, defScale.z});
}

void MW_Car::SpinWheels(bool spin) {
    for (const Ref<TweenAnimation>& wheel : {wheelOneTween, wheelTwoTween}) spin ? wheel->Play() : wheel->Pause();
}

// Picked up, it stops and keeps its size: only a slight tilt shows that it is in the hand.
void MW_Car::MouseDown() {
    lastPos = touchPos_W.xy();
    PlayCarAnim(false);
    KillTweens();
    SpinWheels(false);
    object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    TurnTo(kHeldTilt, kTurnSeconds);
    SetThisSortingOrder(kHeldOrder);
    object->SetZ(MyGlobal::ondragZPos);
    SetEdgeScrolling(true);
}

void MW_Car::OnTouchDrag() {
    Toys::OnTouchDrag();
    const Vec2 finger = touchPos_W.xy();
    if ((finger - lastPos).Length() < kTurnAfter) return;
    SwitchDirection(finger.x > lastPos.x ? CarDirectionType::right : CarDirectionType::left);
    lastPos = finger;
    SpinWheels(false);
}

void MW_Car::MouseUp() {
    lastPos = {0, 0};
    KillScale();
    KillTurn();
    TurnTo(0, kTurnSeconds);
    SetThisSortingOrder(0);
    SetEdgeScrolling(false);
    Drop();
}
