#pragma once

#include <optional>
#include <vector>

#include "core/sound/sound_type.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "interaction/vessel.h"
#include "quest/shuffle_bag.h"

class DM_TarotVessel;
class MyCollButton;
class Particles;
class Rig;

/// The fortune-telling table: one spread of card places at a time. Fill every place with a card and the cards turn
/// over one by one, then a picture of the future shines above the table and the cards go back to the deck. Each
/// candle lays out its own spread; a tap on the table after a fortune lays out a new one at random.
class DM_TarotProjection : public Component {
public:
    /// The spreads, each the parent of its card places. Spread i belongs to candle i.
    std::vector<Ref<Object>> tarotVesselPar;
    std::vector<Sprite> tarotSprs_f;
    Sprite tarotSpr_b;
    /// Holds the sparkles somewhere below it and a child "light".
    Ref<Object> projEffect;
    std::vector<Ref<MyCollButton>> candleBtns;
    Ref<Object> candleFire;
    Ref<MyCollButton> collBtn;
    /// Heard as the fortune shines.
    SoundType projectionSound = kNoSound;

    Ref<Object> tarotPar;
    std::vector<Ref<DM_TarotVessel>> tarotVessels;
    bool isShowProjection = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Lays out spread `index`, or the next one from the shuffled bag of spreads.
    void ShowTarotVessel(std::optional<int> index = std::nullopt);
    void ShowProjection(bool isShow, bool isCreatNew);
    /// A card has landed in a place of the spread.
    void DecidePutFin();
    Sprite RandomTarSpr() { return tarotSprs_f_Ran.Next(tarotSprs_f); }

private:
    ShuffleBag<Sprite> tarotSprs_f_Ran;
    ShuffleBag<Ref<Object>> tarotVesselPar_Random;
    Ref<Rig> anim_;
    Ref<Object> magicEffectObj;
    Ref<Particles> projParticles_;
    Ref<SpriteRenderer> light_;
};

/// One card place of a spread.
class DM_TarotVessel : public Vessel {
public:
    Ref<DM_TarotProjection> tarotProjection;
    Tween fadeTween;

    void Start() override;
    void SetVesselCanUse(bool canUse) override;

    /// The place's picture fades in after `delay`.
    void FadeIn(float delay);
    /// Turns the card over to a face after `delay`.
    void ReverTarot(float delay);
    /// Sends the cards back to the deck, face down, after `delay`.
    void ResetTarotVessel(float delay);
    bool HoldsCard() const;

private:
    /// The turn of the card lying here.
    Tween cardTurn_;
    float ownAlpha_ = -1;
};
