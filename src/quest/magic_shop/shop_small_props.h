#pragma once

#include "behaviours/performers.h"
#include "engine/tween/tween_slot.h"
#include "interaction/toys.h"
#include "interaction/vessel.h"

class SortingGroup;

/// A rack on the shop wall that brooms hang from, each by its hang point "Point"; a broom on it takes no rider.
class MS_HangStuff : public Vessel {
public:
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// A mushroom toy that dances at a tap and can be carried; in its cage it is drawn among the cage's bars.
class MS_MushroomCage : public PlayAnimRandomReturn_Click {
public:
    /// Shown while the mushroom is idle.
    Ref<Object> handObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void PlayDBAmin() override;
    void ResetDBAnim() override;
};

/// A black ball that answers a touch with one of its two sounds, if the game has them.
class MS_BlackBall : public Toys {
public:
    void Start() override;
};

/// A flying animal: let go, it floats where it is, never higher than `maxY`, in front of the room.
class MS_FlyAnimal : public Toys {
public:
    float floatZ = -5.8f;
    float maxY = 4.1f;

    void Describe(Fields& fields) override;
    using Goods::HitVessel;
    void HitVessel(Vec2 rayOrigin) override;
};

/// Starts the rig beside it at a random point of its clip, so that several copies do not move in step.
class MS_DBRandomStartTime : public Component {
public:
    void Start() override;
};

/// A mannequin head that takes what a character's head would take.
class ModelHeadVessel : public Vessel {
public:
    bool CanInVessel(Ref<Goods> inGoods) override;
};

/// A toy fishing pole: its line "rope" is straight while the finger holds it or it lies about, and hangs at
/// `ropeStartEulerZ` while a character holds it.
class UL_FishingPole : public Toys {
public:
    float ropeStartEulerZ = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void MouseDown() override;

private:
    void TurnLine(float angle);

    Ref<Object> rope_;
    TweenSlot ropeTween_;
};
