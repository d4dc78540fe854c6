#include "areas/mini_world/toy_car.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/require_fields.h"

REGISTER(MW_Car);

void MW_Car::Describe(Fields& fields) {
    MW_TownToy::Describe(fields);
    FIELDS(wheelOneTween, wheelTwoTween);
}

void MW_Car::Check(Problems& problems) const {
    MW_TownToy::Check(problems);
    REQUIRE_FIELDS(wheelOneTween, wheelTwoTween);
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

void MW_Car::MouseDown() {
    PlayCarAnim(false);
    SpinWheels(false);
    MW_TownToy::MouseDown();
}
