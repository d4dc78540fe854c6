#pragma once

#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

class EndToTargetVessel;
class ST_CircleVessel;
class Vessel;

/// A lever with two pictures: up, and down. Pushed down, it says so.
class St_SwitchSR : public MyCollButton {
public:
    Sprite downSpr;
    bool isUp = true;
    Event<> onSwitchOn;

    void Describe(Fields& fields) override;
    void Start() override;

    /// Only the picture.
    void ChangeStstes(bool up);

private:
    Sprite upSpr;
};

/// A sliding door of a car: its child "door" holds the panel "cDoor", which slides up out of the way.
class CarDoor {
protected:
    void FindDoor(Ref<Object> car);
    void Slide(bool isOpen, float duration, TweenSlot& tween);
    void FadePanels(bool isOpen, float duration, const std::vector<Ref<Object>>& panels);
    void ResetPanels(const std::vector<Ref<Object>>& panels);

    Ref<Object> door, cDoor;
    float cDoorStartY = 0;
    TweenSlot doorTween, fadeTween;
};

/// The engine of the train that the cabin is dressed as: its lever starts the ride to the next floor up.
class St_CoachHead : public Component, protected CarDoor {
public:
    Ref<St_SwitchSR> trainSwitchBtn;
    /// Shown while the train rides.
    Ref<Object> inTunnelVesselObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void OpenCloseDoor(bool isOpen, float duration);
    void OpenCloseDoor_Fade(bool isOpen, float duration);
    void ResetDoor();

private:
    void RideOn();
};

/// A middle car, with seats.
class St_CoachItem : public Component {
public:
    /// What shows with the doors open, and with them shut, index for index.
    std::vector<Ref<Object>> openDoorState, closeDoorState;
    std::vector<Ref<MyCollButton>> trainCtrlBtns;

    void Describe(Fields& fields) override;

    void OpenCloseDoor(bool isOpen, float duration);
};

/// The last car, whose door a row of dials keeps locked until each stands upright. Then it opens, for good.
class St_CoachTail : public Component, protected CarDoor {
public:
    std::vector<Ref<ST_CircleVessel>> circleVessels;
    /// Lies over the shut door; during a ride, what is dropped on it goes on to the target it was given.
    Ref<EndToTargetVessel> closeDoorVessel;
    /// What waits behind the door, to be taken once it is open.
    Ref<Object> reward;
    bool isUnlock = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void OpenCloseDoor(bool isOpen, float duration);
    void OpenCloseDoor_Fade(bool isOpen, float duration);
    void ResetDoor();
    void DecideUnlockCircle();
    void ChangeScreen() {}

private:
    std::vector<Ref<Object>> Panels() const;

    Ref<Vessel> relayTarget;
};
