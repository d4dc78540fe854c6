#pragma once

#include "core/sound/sound.h"
#include "engine/particles/particles.h"
#include "interaction/toys.h"

/// Particles and a sound that run only while the item beside it is held.
class HeldEffect : public Component {
public:
    Ref<Particles> part;
    SoundType playSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

protected:
    /// The particles' side of a pick-up and a release; the sound is the same for all.
    virtual void Begin() = 0;
    virtual void End() = 0;

private:
    SoundHandle sourceItem;
};

/// Plays its particles from the start while held, and stops them on release.
class DragPlayParticle : public HeldEffect {
protected:
    void Begin() override { part->Play(); }
    void End() override { part->Stop(); }
};

/// Keeps its particles running and only gives them their rates while held; the trail waits a frame, so that the
/// jump to the finger leaves none.
class DragPlayEffect : public HeldEffect {
public:
    void Start() override;

protected:
    void Begin() override;
    void End() override;

private:
    float playRateOverTime = 0, playRateOverDistance = 0;
    RoutineHandle trail_;
};

/// Marks what has fur to brush.
class IFurry {
public:
    virtual ~IFurry() = default;
};

/// The fur of a soft toy.
class Plush : public Component, public IFurry {};

/// A brush: once its child "hit_Coll2D" has been over fur, its child "MaoFa" sheds fluff until it is let go.
class MaoShuaToy : public Toys {
public:
    void Check(Problems& problems) const override;
    void Start() override;
    void OnTouchDrag() override;

private:
    Ref<Particles> effect;
    Ref<Collider> hit_Coll2D;
    SoundHandle brushing_;
};
