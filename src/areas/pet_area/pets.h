#pragma once

#include "behaviours/held_effects.h"
#include "interaction/goods.h"

class Rig;
class Vessel;

/// The kinds of pet. Each cries in its own way when touched, and only the cat bats at the teaser.
NAMED_ENUM(AnimalType, Mao, Gou, Tu, YinWu);

/// A pet of the pet area, to carry about, tap, feed and play with. It cries at every touch, answers a tap with a sweet
/// pose or a hop, and eats whatever is put into its child "mouthVes"; its first child marks its mouth. Its rig has the
/// slots "yifu", "toushi" and "quan" for a coat, a hat and a collar.
class Animal_Ctrl : public Goods, public IFurry {
public:
    /// How long a teased or happy reaction holds the pet, whatever the length of its clip.
    static constexpr float kReactionSeconds = 2;

    /// Before it begins to idle.
    float delayTime = 0;
    AnimalType animalType = AnimalType::Mao;
    Ref<Rig> Ska;
    /// Taps are taken only while true.
    bool canClick = true;
    Ref<Vessel> mouthVes;
    /// A teased or a happy reaction is running.
    bool doumao = false, kaixin = false;
    /// The sheet that its clothes are drawn in, to fit it.
    std::string wardrobe;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// A tap: a sweet pose or a hop, and no more taps until it has ended.
    void ClickFunc();
    /// Back to idling, and to taking taps.
    void CompleteFunc();
    /// Something to eat has been put into its mouth: it munches, and the food flies in and shrinks away.
    void EatFood(Ref<Goods> inGoods);
    /// The teaser over a cat.
    void DouMao();
    /// A toy over any pet, or the teaser over any but a cat.
    void Animal_Happy();
    /// Colours the slot "yifu", "toushi" or "quan"; any other name changes nothing.
    void ChangeYiFuSlot(std::string_view slotName, Color color);
    /// Dresses it: the slot shows the picture `attName` of its wardrobe, in its own colours (pet_dressing.cpp).
    void ChangeCloth(std::string_view slotName, std::string_view attName);

private:
    void Cry();
    /// Plays `clip` once and holds the pet in it for `kReactionSeconds`, unless `flag` says it is already so held.
    void React(bool Animal_Ctrl::*flag, const char* clip);
    void Idle();
};
