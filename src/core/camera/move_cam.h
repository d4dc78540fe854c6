#pragma once

#include "core/mono_singleton.h"
#include "engine/input/touch.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// Scrolls the room with one finger: between its bounds, with a rubber band at each end and a glide after a flick.
class MoveCam : public MonoSingleton<MoveCam> {
public:
    /// How far the camera may be pulled past an edge.
    float smothDis = 1;
    bool canUse = false;
    /// Lets fingers on the interface scroll too.
    bool ignoreUI = false;
    /// The finger that drives the camera; -1 for none.
    int fingerID = -1;
    /// The room's "CamPath", whose children give the camera's height along it.
    Ref<Object> camPath_Tf;
    /// The running glide or snap back.
    TweenSlot camTween;

    /// Offers a new finger. It takes over from an earlier one unless `itemsHeld`.
    void TouchDown(const Touch& touch, bool itemsHeld = false);
    void TouchUp(const Touch& touch);
    /// Lets go of the finger. A second call stops the glide that the first began.
    void ForceTouchUp(bool withAnim);

    /// Scrolling can only be switched on in a room with bounds.
    void SetCanUse(bool allowed);
    void SetIgnoreUI(bool ignore) { ignoreUI = ignore; }

    /// The path's height at this x, or at the camera's; without a path, the camera's own height.
    float GetYPosInLine(float camPosX_W) const;
    float GetYPosInLine() const;
    /// Brings the camera back inside the room.
    void ResetPosX();

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Follow(const Touch& touch);
    void SnapBack();
    void Glide();
    bool IsBlockedAt(Vec2 screenPosition) const;

    float moveScale = 1;
    Vec2 lastRefPos;
    float disBetweenFrame = 0;
};

/// How the room and the floor map glide on after a flick.
namespace CameraGlide {
/// Times the finger's travel in its last frame.
inline constexpr float kReach = 8;
inline constexpr float kUnitsPerSecond = 20;
}  // namespace CameraGlide
