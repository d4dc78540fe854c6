#pragma once

#include "core/sound/sound.h"
#include "interaction/tap_target.h"

/// A double door whose leaves "left" and "right" slide apart on a tap, and snap shut on the next.
class ClickDoorSwitch : public MyCollButton {
public:
    /// How far each leaf slides.
    float LeftDoorTargetX = -2.5f, RightDoorTargetX = 2.62f;
    bool isOpen = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void MouseClick();

private:
    Ref<Object> LeftDoor, RightDoor;
    float LeftDoorInitX = 0, RightDoorInitX = 0;
};

/// The button of a shutter that slides down and up.
class DdmSwitch : public MyCollButton {
public:
    /// Placed open.
    Ref<Object> door;
    /// The door's local y when shut.
    float TargetPosY = 0;
    bool isOpened = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Switch();

    float initPosY = 0;
};

/// Plays the `TweenAnimation` beside it on a tap.
class ClickPlayDoTween : public MyCollButton {
public:
    void Check(Problems& problems) const override;
    void Start() override;
    void TweenComplete() { canClick = true; }
};

/// Rocks from side to side on a tap, with a rattle.
class ClickShake : public MyCollButton {
public:
    void Start() override;

private:
    void Rock();

    SoundHandle sourceItem;
};

/// The plug of a basin: a tap drains it, if it is full.
class WaterClick : public MyCollButton {
public:
    Ref<Object> Water;
    /// The water's y scale when full.
    float initScaleY = 0.9f;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void ClearWater();
};
