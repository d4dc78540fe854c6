#pragma once

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

/// Marks the floor map.
class SelectRoom : public MonoSingleton<SelectRoom> {};

/// A button of the floor map. Those that lead to the building choose the floor by their object's name.
class SR_RoomItem : public MyCollButton {
public:
    SceneNameType sceneType = kNoRoom;

    void MouseClick();

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void ScaleTo(float scale, float seconds);
    void ChooseFloor() const;

    TweenSlot scaleTween;
};

/// Pans the camera over the floor map with the first finger, and lets it glide on after a flick.
class CamCtrl : public Component {
public:
    bool canMoveCam = true;
    /// The view stays between these two in x, whatever the screen's width, and the camera between them in depth.
    Ref<Object> ldTf, ruTf;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

private:
    /// Where the camera would be after this much travel of the finger.
    Vec3 PlaceAfter(Vec2 travel) const;

    bool isHeld = false;
    Vec2 lastRefPos, disBetweenFrame;
    TweenSlot camMoveTween;
};
