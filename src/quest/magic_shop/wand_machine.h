#pragma once

#include <vector>

#include "core/sound/sound_type.h"
#include "engine/content/template.h"
#include "engine/graphics/sprite.h"
#include "interaction/toys.h"

class Particles;
class SpriteRenderer;
class Vessel;

/// The shop's wand machine: a wand element dropped into its funnel shows in its window, and the wand of the same
/// name rises out of its top.
class MS_CreateWand : public Component {
public:
    /// The model and place of the sparkle as a wand is made.
    Ref<Object> effect;
    Ref<Vessel> wandEleVessel;
    Ref<SpriteRenderer> hintWandEleSR;
    /// Each named like the element it is made from.
    std::vector<Template> wandObjs;
    std::vector<Sprite> wandEleSprs;
    SoundType makeSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void AddFin(Ref<Goods> item);
    void CreateWand(const Template& wandObj, CallBack<> onFin);

private:
    void GiveBack(Ref<Goods> element);

    Ref<Object> createPoint_, movePoint_;
};

/// A magic wand: it sparkles while it is held, and in a character's hand.
class MS_Wand : public Toys {
public:
    void Start() override;
    void MouseDown() override;
    void MouseUp() override;

private:
    Ref<Particles> sparkle_;
};
