#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_stamp.h"
#include "interaction/tap_target.h"

/// The big candy: bitten away where it is pressed, gone once little is left, and whole again after a while.
class St_ClickEatCandy : public MyCollButton {
public:
    /// Less than this share of it left, and it is gone.
    static constexpr float kGoneBelow = 0.3f;
    /// A bitten candy grows back this long after its last bite, and a gone one this long after it went.
    static constexpr float kRegrowSeconds = 30, kGoneSeconds = 20;

    Ref<SpriteRenderer> SR;
    /// The puff in which it grows back.
    Template resetSmoke;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    bool CanClickAt(Vec2 world) override;
    void MouseDown() override;

    /// The whole candy again, in whatever colour and tap state it has.
    void ResetCake();
    /// Grows it back, whole, visible and tappable, after `delay` seconds; a reset that was pending is dropped.
    void DelayToReset(float delay);

    bool IsEaten() const { return isEated; }

private:
    Sprite intact_;
    /// None while the candy is gone.
    std::optional<SpriteStamp> spriteStamp;
    bool isEated = false;
    RoutineHandle pendingReset_;
};
