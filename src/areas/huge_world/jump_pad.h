#pragma once

#include "engine/tween/tween_slot.h"
#include "interaction/character_roles.h"
#include "interaction/vessel.h"

class Character;

/// A springy pad: a character put on it bounces with it, arms up and laughing, until it is taken off. One left on it
/// bounces again when the child comes back to the room.
class HW_JumpAnim : public Vessel, public ICharaVessel_LoadScene {
public:
    /// How high the pad springs with its rider, in its parent's units.
    static constexpr float kJumpHeight = 1;

    void Reset() override;
    void Start() override;

    void BackBan(Ref<Goods> chara) override { CharaOut(chara); }
    void BackScene(Ref<Goods> chara) override { CharaIn(chara); }

    /// Anything but a character is ignored.
    void CharaIn(Ref<Goods> goods);
    void CharaOut(Ref<Goods> goods);

    bool IsBouncing() const { return animCoro.IsRunning(); }

private:
    Routine Bounce(Ref<Character> chara);

    float startLY = 0;
    Vec3 startScale_;
    TweenSlot moveYTween, scaleTween;
    RoutineHandle animCoro;
};
