#pragma once

#include "core/enums.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

/// A department's sliding double door. It opens by itself when the view comes near, and leads on at a tap.
class EnterRoom : public MyCollButton {
public:
    SceneNameType sceneType = kNoRoom;
    /// How far each leaf slides.
    float LeftDoorTargetX = -2.5f;
    float RightDoorTargetX = 2.62f;
    /// The badge on the changing room's door, until that room has been visited.
    Ref<Object> ska;

    void MouseClick();
    /// The badge's tap: goes in, and puts the badge away for good.
    void GoToRoom();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Slide(bool open);
    void WalkIn(CallBack<> then = {});

    Ref<Object> LeftDoor, RightDoor;
    float LeftDoorInitX = 0, RightDoorInitX = 0;
    TweenSlot leftT, rightT;
    /// Tapped, and not yet seen again from outside.
    bool isOpen = false;
    /// Has opened by itself.
    bool CanPlay = false;
};
