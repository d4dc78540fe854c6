#pragma once

#include "interaction/toys.h"

/// Which way a car or a walker of the miniature town faces.
NAMED_ENUM(CarDirectionType, none, left, right);

/// A toy of the miniature town, a car or a walker. Picked up, it stops where it is, tilts a little, keeps its size and
/// turns to face the way it is carried; the bin does not take it, and none grows back.
class MW_TownToy : public Toys {
public:
    /// How far the finger moves before a held toy turns to follow it.
    static constexpr float kTurnAfter = 0.3f;

    CarDirectionType nowDirect = CarDirectionType::right;
    /// Its speed is drawn from this range, in world units a second.
    Vec2 moveSpeed = {1, 2};

    void Describe(Fields& fields) override;
    void Reset() override;
    void Awake() override;
    void MouseDown() override;
    void MouseUp() override;
    void OnTouchDrag() override;

    /// Faces it the given way; `none` leaves it as it is.
    void SwitchDirection(CarDirectionType directionType);

protected:
    /// Its local scale when it was made, facing right.
    Vec3 defScale;

private:
    /// Where the finger was when it last turned.
    Vec2 lastPos;
};
