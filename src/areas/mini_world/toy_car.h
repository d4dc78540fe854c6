#pragma once

#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_slot.h"
#include "interaction/toys.h"

/// Which way a car or a walker of the miniature town faces.
NAMED_ENUM(CarDirectionType, none, left, right);

/// A small toy car: put on the road it rolls a little way and stops; picked up, it turns to face the way it is dragged.
class MW_Car : public Toys {
public:
    /// How far a car rolls when it is put on the road, in world units.
    static constexpr float kDriveDistance = 5;
    /// How far the finger moves before a held car turns to follow it.
    static constexpr float kTurnAfter = 0.3f;

    CarDirectionType nowDirect = CarDirectionType::right;
    /// Its speed is drawn from this range, in world units a second.
    Vec2 moveSpeed = {1, 2};
    Ref<TweenAnimation> wheelOneTween, wheelTwoTween;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Reset() override;
    void Awake() override;
    void MouseDown() override;
    void MouseUp() override;
    void OnTouchDrag() override;

    /// Faces the car the given way; `none` leaves it as it is.
    void SwitchDirection(CarDirectionType directionType);
    /// Rolls on the way it faces, wheels turning, and stops.
    void CarDrive();
    /// Stops its swelling and gives it its plain size, facing the way it faces.
    void PlayCarAnim(bool isPlay);

private:
    void SpinWheels(bool spin);

    Vec2 lastPos;
    Vec3 defScale;
    TweenSlot carScaleTween;
};
