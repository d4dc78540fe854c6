/*
 * Runs the fortune-telling table as a cycle. ShowTarotVessel lays out a spread, and each card that
 * lands makes its place call DecidePutFin; once every place is filled the cards turn over, the
 * projection appears and the cards are sent back. A tap on the projection closes it and lays out
 * another spread, and a candle can choose a spread at any time. Most steps are delayed callbacks,
 * so tarotPar and tarotVessels may change between a step and its follow-up.
 */
#include "quest/dark_magic/tarot_table.h"

#include <algorithm>

#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/sound/sound.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/tween/colours.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/tap_target.h"

REGISTER(DM_TarotProjection);
REGISTER(DM_TarotVessel);

namespace {

constexpr float kResetStep = 0.2f, kFadeInSeconds = 1, kLongestFadeDelay = 0.5f;
// The slowest card waits 1 second and turns in two halves of 0.2, ending at 1.4 seconds, before
// the fortune comes at 2.
constexpr float kLongestFlipDelay = 1, kTurnSeconds = 0.2f;
constexpr float kFortuneAfter = 2, kResetAfterFortune = 0.5f;
constexpr float kLightSeconds = 1, kPictureAfter = 0.5f, kTapAfter = 1.2f, kNewSpreadAfter = 2;
constexpr int kFortunes = 11;

/// The cards lying in a place, hidden ones too.
std::vector<Ref<Goods>> CardsIn(const DM_TarotVessel& place, Hidden hidden) {
    return place.object->GetAllInChildren<Goods>(hidden);
}

}  // namespace

void DM_TarotProjection::Describe(Fields& fields) {
    FIELDS(tarotVesselPar, tarotSprs_f, tarotSpr_b, projEffect, candleBtns, candleFire, collBtn, projectionSound);
}

void DM_TarotProjection::Check(Problems& problems) const {
    REQUIRE_FIELDS(projEffect, collBtn, tarotSpr_b);
    problems.Require(!tarotVesselPar.empty(), "needs at least one spread");
    problems.Require(!tarotSprs_f.empty(), "needs card faces");
    // The candle's index is used directly as the spread's index, so the two lists must match one
    // to one.
    problems.Require(candleBtns.size() == tarotVesselPar.size(), "needs one candle for each spread");
    problems.Require(projEffect->Child("light") != nullptr, "its projection needs a child \"light\"");
    const Ref<Rig> rig = object->GetInChildren<Rig>(Hidden::Include);
    problems.Require(rig != nullptr, "needs the projection's animation among its children");
    if (rig) {
        std::vector<std::string> clips;
        clips.reserve(kFortunes);
        // The names run from "dj0" to "dj10"; ShowProjection builds its clip name in the same way.
        for (int i = 0; i < kFortunes; ++i) clips.push_back("dj" + std::to_string(i));
        rig->RequireClips(problems, clips);
    }
}

void DM_TarotProjection::Start() {
    anim_ = object->GetInChildren<Rig>(Hidden::Include);
    magicEffectObj = object->Find("magicEffect");
    projParticles_ = projEffect->GetInChildren<Particles>(Hidden::Include);
    if (const Ref<Object> light = projEffect->Child("light")) light_ = light->Get<SpriteRenderer>();

    // The table takes taps only while a fortune is up; ShowProjection switches this on after a
    // delay.
    collBtn->canClick = false;
    collBtn->OnMouseClick.Add(this, [this] { ShowProjection(false, true); });
    for (int i = 0; i < Count(candleBtns); ++i) {
        candleBtns[size_t(i)]->OnMouseClick.Add(this, [this, i] { ShowTarotVessel(i); });
    }
    // When a scene starts loading, an open projection is closed and a new spread laid out at once,
    // without waiting for a tap.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (isShowProjection) ShowTarotVessel();
    });
    ShowTarotVessel();
}

void DM_TarotProjection::ShowTarotVessel(std::optional<int> index) {
    if (isShowProjection) ShowProjection(false, false);
    // Must run while tarotVessels still names the old spread and before the spreads are hidden,
    // because ResetTarotVessel gathers only cards that are not hidden. Places return their cards
    // 0.2 seconds apart.
    for (int i = 0; i < Count(tarotVessels); ++i) tarotVessels[size_t(i)]->ResetTarotVessel(float(i) * kResetStep);
    for (const Ref<Object>& spread : tarotVesselPar) spread->SetActive(false);

    if (!index) {
        const Ref<Object> next = tarotVesselPar_Random.Next(tarotVesselPar);
        // The bag yields an object, but the candle flame below needs its index, so it is looked
        // up.
        index = int(std::ranges::find(tarotVesselPar, next) - tarotVesselPar.begin());
    }
    // An index outside the list leaves all spreads hidden.
    if (*index < 0 || *index >= Count(tarotVesselPar)) return;
    if (candleFire && *index < Count(candleBtns)) {
        candleFire->SetPosition(candleBtns[size_t(*index)]->object->Position());
    }

    tarotPar = tarotVesselPar[size_t(*index)];
    tarotPar->SetActive(true);
    tarotVessels = tarotPar->GetAllInChildren<DM_TarotVessel>(Hidden::Include);
    for (const Ref<DM_TarotVessel>& place : tarotVessels) {
        // The places are given their table here; until then a card landing in one has no one to
        // report to.
        place->tarotProjection = this;
        place->FadeIn(Random::Real(0, kLongestFadeDelay));
    }
}

void DM_TarotProjection::DecidePutFin() {
    if (!std::ranges::all_of(tarotVessels, &DM_TarotVessel::HoldsCard)) return;
    for (const Ref<DM_TarotVessel>& place : tarotVessels) place->ReverTarot(Random::Real(0, kLongestFlipDelay));
    const Ref<Object> spread = tarotPar;
    // A candle may replace tarotPar and tarotVessels within the two seconds, so the callback works
    // on copies and finishes the spread that was actually filled.
    const std::vector<Ref<DM_TarotVessel>> places = tarotVessels;
    After(kFortuneAfter, [this, spread, places] {
        ShowProjection(true, true);
        for (int i = 0; i < Count(places); ++i) {
            // With three places, the cards come back 0.5, 0.7 and 0.9 seconds after the fortune
            // appears.
            places[size_t(i)]->ResetTarotVessel(kResetAfterFortune + float(i) * kResetStep);
        }
        spread->SetActive(false);
    });
}

// Opens or closes the projection. isCreatNew matters only when closing: with it a new spread
// follows after 2 seconds, without it the caller lays out the spread itself.
void DM_TarotProjection::ShowProjection(bool isShow, bool isCreatNew) {
    // Taps are refused at once in both directions, so one fortune cannot be closed twice by quick
    // tapping.
    collBtn->canClick = false;
    if (isShow) {
        isShowProjection = true;
        if (projParticles_) {
            projParticles_->object->Parent()->SetActive(true);
            projParticles_->Play();
        }
        if (light_) {
            // The light starts from clear each time, whatever an earlier fade left behind.
            light_->color.a = 0;
            Fade(light_, 1, kLightSeconds);
        }
        if (magicEffectObj) {
            GameObjectPool::Instance()->CreateObject(magicEffectObj, magicEffectObj->Position(), object);
        }
        PlaySound(projectionSound);
        After(kPictureAfter, [this] {
            if (!anim_) return;
            anim_->object->SetActive(true);
            anim_->Play("dj" + std::to_string(Random::Int(0, kFortunes)));
        });
        After(kTapAfter, [this] { collBtn->canClick = true; });
        return;
    }
    if (projParticles_) projParticles_->Stop();
    if (light_) Fade(light_, 0, kLightSeconds);
    // The picture stays for half a second while the light begins to fade.
    After(kPictureAfter, [this] {
        if (anim_) anim_->object->SetActive(false);
    });
    if (isCreatNew) {
        After(kNewSpreadAfter, [this] {
            // Cleared first, because ShowTarotVessel would otherwise close the projection again.
            isShowProjection = false;
            ShowTarotVessel();
        });
    }
}

void DM_TarotVessel::Start() {
    onChildAddedFin.Add(this, [this](Ref<Goods>) {
        if (tarotProjection) tarotProjection->DecidePutFin();
    });
}

void DM_TarotVessel::SetVesselCanUse(bool canUse) {
    Vessel::SetVesselCanUse(canUse);
    // The cards follow the place's lock, hidden ones included, so a card cannot be pulled out of a
    // locked place.
    for (const Ref<Goods>& card : CardsIn(*this, Hidden::Include)) card->SetCanDrag(canUse);
}

bool DM_TarotVessel::HoldsCard() const {
    return !Contents().empty();
}

void DM_TarotVessel::FadeIn(float delay) {
    const Ref<SpriteRenderer> picture = Get<SpriteRenderer>();
    if (!picture) return;
    // A negative ownAlpha_ means not read yet. The picture's own alpha is taken once, before the
    // first fade sets it to 0; later it would be a value from the middle of a fade.
    if (ownAlpha_ < 0) ownAlpha_ = picture->color.a;
    // The last fade is finished first so that it cannot go on writing the alpha against the new
    // one.
    fadeTween.Complete();
    picture->color.a = 0;
    fadeTween = Fade(picture, ownAlpha_, kFadeInSeconds).Ease(Linear).Delay(delay);
}

void DM_TarotVessel::ReverTarot(float delay) {
    const std::vector<Ref<Goods>> cards = CardsIn(*this, Hidden::Include);
    if (cards.empty()) return;
    // Only the first card found is turned; an empty place has already returned.
    const Ref<Goods> card = cards.front();
    SetVesselCanUse(false);
    card->SetCanDrag(false);
    cardTurn_.Kill();
    // A card has no depth to turn through: it narrows to its edge, changes face, and widens again.
    const float width = card->object->LocalScale().x;
    cardTurn_ = Sequence(card)
                    .Wait(delay)
                    .Append(ScaleX(card, 0, kTurnSeconds))
                    .Call([this, card] { card->Get<SpriteRenderer>()->sprite = tarotProjection->RandomTarSpr(); })
                    .Append(ScaleX(card, width, kTurnSeconds).Ease(InQuad));
}

// The cards leave the place and are hidden at once; only their return waits for the delay. An
// empty place is just unlocked.
void DM_TarotVessel::ResetTarotVessel(float delay) {
    SetVesselCanUse(true);
    std::vector<Ref<Goods>> cards = CardsIn(*this, Hidden::Skip);
    for (const Ref<Goods>& card : cards) {
        card->OutVessel(true);
        Uncount(card);
        // The turn is completed before the back is put on, so the card does not stay narrowed and
        // the turn cannot show a face afterwards.
        cardTurn_.Complete();
        card->Get<SpriteRenderer>()->sprite = tarotProjection->tarotSpr_b;
        card->object->SetActive(false);
    }
    After(delay, [cards] {
        for (const Ref<Goods>& card : cards) {
            // A card may have been destroyed during the delay.
            if (!card) continue;
            card->object->SetActive(true);
            card->RebuildAndInVessel();
        }
    });
}
