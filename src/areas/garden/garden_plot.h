#pragma once

#include "core/sound/sound_type.h"
#include "engine/engine.h"

/// How far the plant on a plot has come.
NAMED_ENUM(FlowerStates, nothing, seeding, growing, grown);
/// The kinds of flower. Their names are those of the plant templates.
NAMED_ENUM(FlowerType, nothing, qiu, aa, bb, cc);

class Flower;

/// A garden plot that holds one plant at a time, from seed to flower. Pouring tools find it by its `FoodTitle`.
/// The two gardens are each a variant of it, which choose the kind that is sown and the sounds of a step.
class FlowerLand : public Component {
public:
    FlowerStates nowStates = FlowerStates::nothing;
    FlowerType createFlowerType = FlowerType::nothing;
    /// The plant that stands on it now.
    Ref<Object> createdFlower;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    /// One step of growth: sowing on an empty plot, watering a seedling, bringing a growing plant to flower. Any other
    /// step changes nothing.
    void CreatFlower(FlowerStates nextStates);
    /// Empty again, whatever may still stand on it.
    void ResetLand();

    /// Where something let go at `point` falls from: off the face of a plot, from just above it. Plots stand a little
    /// in front of the floor's back edge, so what falls onto one from above stands behind it and what grows there.
    static Vec2 FallOnto(Vec2 point);

    /// The plant template of a state and a kind.
    static Template PlantTemplate(FlowerStates state, FlowerType type);

protected:
    /// This variant's plant component on a plant object.
    virtual Ref<Flower> OwnPlant(Ref<Object> plant) const = 0;
    /// Just before a sowing, which may choose what is sown.
    virtual void WillSow() {}
    /// A step has been taken; the plot is now in `reached`.
    virtual void Stepped(FlowerStates reached) = 0;
    /// A step was asked for that could not be taken.
    virtual void Refused() {}
};

/// A plot of the yard's garden, where a seed bag decides what grows.
class Aut_FlowerLand : public FlowerLand {
protected:
    Ref<Flower> OwnPlant(Ref<Object> plant) const override;
    void Stepped(FlowerStates reached) override;
};

/// A plot of the roof garden, where one watering can sows, waters and brings to flower, and the kinds come in turn.
class UL_FlowerLand : public FlowerLand {
public:
    /// The next kind to sow on any plot of the roof, for as long as the game runs.
    static int& nowFlowerIndex();

protected:
    Ref<Flower> OwnPlant(Ref<Object> plant) const override;
    void WillSow() override;
    void Stepped(FlowerStates reached) override;
    void Refused() override;
};
