#include "areas/mini_world/toy_car.h"

#include <cmath>

#include "core/interface/button_cover.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/camera.h"

REGISTER(MW_Car);

namespace {
/// How far a car rolls on at a time when it has stopped under a button, and how often at most.
constexpr float kRollOnDistance = 1;
constexpr int kRollsOn = 6;
}  // namespace

void MW_Car::Describe(Fields& fields) {
    MW_TownToy::Describe(fields);
    FIELDS(wheelOneTween, wheelTwoTween);
}

void MW_Car::Check(Problems& problems) const {
    MW_TownToy::Check(problems);
    REQUIRE_FIELDS(wheelOneTween, wheelTwoTween);
}

void MW_Car::CarDrive() {
    Roll(kDriveDistance, Random::Real(moveSpeed.x, moveSpeed.y), kRollsOn);
}

// A car that stops under one of the interface's buttons could not be picked up there, so it rolls on a little, and
// again, until it is out from under it.
void MW_Car::Roll(float distance, float speed, int rollsOn) {
    const float step = nowDirect == CarDirectionType::right  ? distance
                       : nowDirect == CarDirectionType::left ? -distance
                                                             : 0;
    const Vec2 from = object->XY();
    SpinWheels(true);
    MoveTo(Vec2(from.x + step, from.y), std::abs(step) / speed)
        .Ease(Easing::Linear)
        .OnComplete(this, [this, step, speed, rollsOn] {
            if (step != 0 && rollsOn > 0 && UnderButton()) {
                Roll(kRollOnDistance, speed, rollsOn - 1);
                return;
            }
            SpinWheels(false);
        });
}

// A car out of view is under no button; most arrivals stop there, and the buttons are not looked up for them.
bool MW_Car::UnderButton() const {
    const Rect box = Rect::Around(object->XY() + Vec2(0, kHeight / 2), {kHalfWidth * 2, kHeight});
    return Camera::Main()->View().Overlaps(box) && ButtonCover().Over(box);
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
