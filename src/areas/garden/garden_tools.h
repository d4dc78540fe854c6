#pragma once

#include <vector>

#include "areas/garden/garden_plot.h"
#include "core/sound/sound.h"
#include "interaction/categories.h"
#include "interaction/toys.h"

class Collider;
class Topple;

/// A garden tool that is tipped over plots and plants: its `Topple` reports what stays under its spout, and the tool
/// acts on each. While it is held its own sound loops.
class GardenTool : public Toys {
public:
    SoundType dragPlaySound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    /// Let go on the face of a plot, it falls onto it from above, behind what grows there.
    void DropInGroundLine(Vec2 rayOrigin) override;

protected:
    /// Something of the kinds that its topple looks for has stayed under the spout.
    virtual void HitIn(Ref<Collider> target) = 0;

private:
    void StartSound();
    void StopSound();

    SoundHandle sourceItem;
};

/// A bag of seeds of one kind, which sows an empty plot, and on a sown one changes what will come up.
class Aut_Seed : public GardenTool {
public:
    FlowerType flowerType = FlowerType::qiu;

    void Describe(Fields& fields) override;

protected:
    void HitIn(Ref<Collider> target) override;
};

/// The yard's watering can, which makes a seedling grow.
class Aut_FlowerKettle : public GardenTool {
protected:
    void HitIn(Ref<Collider> target) override;
};

/// A sack of manure, which brings a growing plant to flower.
class Aut_Manure : public GardenTool {
protected:
    void HitIn(Ref<Collider> target) override;
};

/// The roof's watering can: on an empty plot it sows, on a plant it takes it one step on. After each step it rests a
/// moment, so a plant held under it grows one step at a time.
class UL_FlowerKettle : public GardenTool {
public:
    Ref<Topple> topple;
    /// What the topple looked for at first, which comes back after the rest.
    std::vector<FoodEnum> hitEnum;

    void Start() override;

protected:
    void HitIn(Ref<Collider> target) override;

private:
    Routine Rest();
};
