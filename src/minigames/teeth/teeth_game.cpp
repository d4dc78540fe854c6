/*
 * Takes the patient from one tool to the next: a stain that has faded out or the last stone gone
 * offers the next one. The tools call in from their steps, and the return values tell them at once
 * whether they are done. Stars wait for a fade to complete, and so does the tool that follows a
 * stain.
 */
#include "minigames/teeth/teeth_game.h"

#include "core/sound/sounds/minigames.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "minigames/patient_look.h"

REGISTER(Yc_Game);

namespace {

constexpr float kStainStarHeight = 2.5f;
constexpr float kLeastRise = 1.4f, kMostRise = 2, kRiseSeconds = 1.5f;
constexpr float kShortestFade = 1.8f, kLongestFade = 3.2f;
constexpr float kWinSeconds = 1;

}  // namespace

void Yc_Game::Describe(Fields& fields) {
    TrayGame::Describe(fields);
    FIELDS(YaShua, YaGou, ShaLun, TuoPan, yellow, green2, green, stones);
}

float Yc_Game::FadeStain(Ref<SpriteRenderer> stain, float value, void (Yc_Game::*whenGone)()) {
    // The clamp makes the last step land on exactly 0, which the tools test for: 0.1 less a step
    // of 0.15 gives 0, not -0.05.
    const float alpha = std::max(stain->color.a - value, 0.f);
    const Tween fade = Fade(stain, alpha, kStepSeconds);
    // It tickles.
    Get<PatientLook>()->Giggle();
    if (alpha > 0) return alpha;

    fade.OnComplete(this, [this, stain, whenGone] {
        ShowEffect(stain->object, kStainStarHeight);
        stain->Get<Collider>()->SetEnabled(false);
        // The last stain passes null, because the sprayer itself goes on to ShowFlavour.
        if (whenGone) (this->*whenGone)();
    });
    return 0;
}

bool Yc_Game::IsStone(const std::string& name) const {
    return std::ranges::any_of(stones, [&](const Ref<Object>& stone) { return stone->name == name; });
}

bool Yc_Game::StoneHide(Ref<Object> stone) {
    PlaySound(Sound::setpEffectSound);
    // This turns the stone's collider off at once, so the same stone is not counted twice while it
    // fades.
    RemovePiece(stone).OnComplete(this, [this, stone] { ShowEffect(stone); });
    // With three stones the answers are false, false, true.
    if (++stoneCount < Count(stones)) return false;
    ShowTuoPan();
    return true;
}

void Yc_Game::CloseTuoPanChildBox(const std::string& name) const {
    for (const Ref<Object>& sprayer : TuoPan->ChildList()) {
        if (sprayer->name != name) sprayer->Get<Collider>()->SetEnabled(false);
    }
}

void Yc_Game::ShowFlavour(const std::string& name) {
    LogDebug("name---->{}", name);
    // The sprayer of the same name joined the game's children after the effect.
    const Ref<Object> effect = Child(name);
    effect->SetActive(true);
    for (const Ref<Object>& bit : effect->ChildList()) {
        MoveLocalY(bit, bit->LocalPosition().y + Random::Real(kLeastRise, kMostRise), kRiseSeconds);
        Fade(bit, 0, Random::Real(kShortestFade, kLongestFade));
    }
    // The win comes after 1 second, before even the shortest fade of 1.8 seconds has ended, so the
    // bits are still floating.
    After(kWinSeconds, [this] { GameEnd(); });
}
