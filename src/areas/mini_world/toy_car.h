#pragma once

#include "areas/mini_world/town_toy.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_slot.h"

/// A small toy car: put on the road it rolls a little way and stops; picked up, it turns to face the way it is dragged.
class MW_Car : public MW_TownToy {
public:
    /// How far a car rolls when it is put on the road, in world units.
    static constexpr float kDriveDistance = 5;
    /// Round a car's foot, the box that it fills, with a little to spare.
    static constexpr float kHalfWidth = 0.8f, kHeight = 1;

    Ref<TweenAnimation> wheelOneTween, wheelTwoTween;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void MouseDown() override;

    /// Rolls on the way it faces, wheels turning, and stops, out from under the interface's buttons.
    void CarDrive();
    /// Stops its swelling and gives it its plain size, facing the way it faces.
    void PlayCarAnim(bool isPlay);

private:
    void SpinWheels(bool spin);
    void Roll(float distance, float speed, int rollsOn);
    /// Whether one of the interface's buttons lies over it, where the view stands now.
    bool UnderButton() const;

    TweenSlot carScaleTween;
};
