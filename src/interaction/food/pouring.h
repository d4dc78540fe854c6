#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/categories.h"

class Particles;

/// Pours while the item beside it is held, on whatever stays under its stream from one look to the next.
class Pourer : public Component {
public:
    void Check(Problems& problems) const override;
    void Start() override;

protected:
    /// Set by the subclass before `Start`.
    Ref<Collider> stream;
    Ref<Object> effect;

    virtual void SetTilted(bool tilted) = 0;
    virtual void PourOn(Ref<Collider> target) = 0;

    /// What it pours on, how it sounds, and the seconds between two looks.
    std::vector<FoodEnum> kinds = {FoodEnum::water};
    SoundType sound = kNoSound;
    float holdDuration = 0.5f;

private:
    void SetPouring(bool pouring);
    Routine AddWater();

    SoundHandle sourceItem;
    RoutineHandle pouring_;
};

/// Fills the empty cups under its child "WaterColl". A tween on it or a child tips it, and "Waterdrops" shows.
class Kettle : public Pourer {
public:
    std::string waterName = "water";

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void SetTilted(bool tilted) override;
    void PourOn(Ref<Collider> target) override;
};

/// A watering can, which tells its listeners what is under its child "HitColl". While it pours, that stream falls from
/// the spout, its first particle effect, straight down through the floor, so that it reaches whatever the spout is
/// held over, however high; and the drops fall as far as the highest thing of its kinds in it.
class Topple : public Pourer {
public:
    /// The part that tilts, and by how many degrees.
    Ref<Object> dragRotateTf;
    float DragRotate_Z = 45;
    Event<Ref<Collider>> onHitIn;

    /// The kinds that it tells of. Emptied, it tells of nothing more, from the next target on.
    const std::vector<FoodEnum>& Targets() const { return kinds; }
    void SetTargets(std::vector<FoodEnum> targets) { kinds = std::move(targets); }

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;

private:
    void SetTilted(bool tilted) override;
    void PourOn(Ref<Collider> target) override { onHitIn(target); }
    /// Seconds that a drop takes to fall so far from the spout.
    float FallSeconds(float height) const;

    TweenSlot rotate_Tween;
    Ref<Particles> drops_;
    /// How far the stream of the template reaches, for a room without a floor.
    float streamLength_ = 0;
};
