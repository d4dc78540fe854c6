#pragma once

#include <vector>

#include "core/sound/sound_type.h"
#include "core/util/random_round.h"
#include "engine/content/template.h"
#include "engine/graphics/sprite.h"

class Goods;
class HintBubble;
class Rig;
class SpriteRenderer;
class Vessel;

/// The owl on the shop's books: its bubble shows what it fancies, whatever it is fed shrinks away, and it hands back
/// a little present of its own, each once before any comes again.
class MS_BookOwl : public Component {
public:
    /// The bubble's pictures, shuffled once.
    std::vector<Sprite> OrcCharaSprs;
    Ref<Vessel> owlVessel;
    Ref<HintBubble> hintBubble;
    /// Its presents.
    std::vector<Template> foodObjs;
    /// What it sounds like munching.
    SoundType feedSound = kNoSound;
    int nowBubbleHintSprIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SwitchBubbleHintSpr();
    /// Bubble back and pulsing at once, and ready to be fed.
    void ResetThis();

private:
    void Feed(Ref<Goods> food);
    void HandOver(Ref<Goods> present);

    Ref<Object> foodPoint_;
    Ref<SpriteRenderer> hintSR_;
    Ref<Rig> rig_;
    Random_Round<Template> presents_;
};
