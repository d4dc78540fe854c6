#pragma once

#include "core/sound/sound.h"
#include "engine/tween/tween_slot.h"
#include "interaction/character_roles.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"

/// A big mushroom to bounce on. Whatever lands on it sinks in and then bounces for as long as it stays, the cap
/// squashing and springing in time, and a character throws its arms (and, out of a dress, its legs) out on each jump.
/// The bounce lives in the item's own vertical move, so picking the item up ends it; a character who comes back to
/// the room onto the mushroom bounces again.
class St_MushroomVessel : public Vessel, public ICharaVessel_LoadScene {
public:
    static constexpr float kSinkSeconds = 0.5f, kSquash = 0.8f, kSpringBackSeconds = 0.2f;

    /// How high each bounce goes and how far the item sinks in on landing, in the mushroom's own units.
    float jumpMoveY = 1.5f, moveY_Gravity = 0.2f;
    /// One way of the bounce, up or down.
    float duration = 1;
    /// Settable, but the squash is always `kSquash`.
    float scale_Gravity = kSquash;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;

    void BackBan(Ref<Goods> chara) override { StopAnim(chara); }
    void BackScene(Ref<Goods> chara) override;

    void PlayAnim(Ref<Goods> goods);
    void StopAnim(Ref<Goods> goods);

    /// The cap, which squashes and springs.
    Ref<Object> Cap() const { return cap; }

private:
    void Bounce(Ref<Goods> goods, float floorY);
    void SpringCap();

    Ref<Object> cap;
    TweenSlot scaleTween, capSequence;
};

/// A tap on the empty mushroom makes it wobble.
class St_Mushroom : public MyCollButton {
public:
    static constexpr float kWobbleSeconds = 0.5f, kWobble = 0.2f;

    /// Heard with the wobble.
    SoundType sound = kNoSound;

    void Describe(Fields& fields) override;
    void Reset() override { clickPlaySound = false; }
    void Start() override;
    void MouseDown() override;

private:
    Ref<Vessel> vessel;
};
