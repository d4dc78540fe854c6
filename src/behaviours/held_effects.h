#pragma once

#include "core/sound/sound.h"
#include "engine/particles/particles.h"
#include "interaction/toys.h"

/// Particles and a sound that run only while the item beside it is held.
class DragPlayEffect : public Component {
public:
    Ref<Particles> part;
    SoundType playSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Begin();
    void End();

    float playRateOverTime = 0, playRateOverDistance = 0;
    SoundHandle sourceItem;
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
