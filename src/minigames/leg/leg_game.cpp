/*
 * Leads the leg's treatment, in which each finished step offers the tool for the next. The
 * patient's name picks the leg, which glides in before the ice is offered; ice and spray then
 * shrink the same bump in turn, the ointment removes the graze, and the bandage ends the game. The
 * tools call in here and learn from the returned flag when they are done.
 */
#include "minigames/leg/leg_game.h"

#include "core/sound/sounds/minigames.h"
#include "engine/physics/collider.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/shaped_scales.h"

REGISTER(Jz_Game);

namespace {

constexpr float kLegY = -3.02f, kLegSeconds = 2;
/// The ice gets the bump below this scale; the rest is the spray's.
constexpr float kCooledScale = 0.5f;
/// However small the bump gets, it stays this wide to the touch.
constexpr float kBumpTouchSize = 2.6f, kSmallestBump = 0.01f;
constexpr float kWinSeconds = 2;

}  // namespace

void Jz_Game::Describe(Fields& fields) {
    TrayGame::Describe(fields);
    FIELDS(bingkuai, penwu, yaogao, bengdai, huangtui, baitui, WaiXingRenTui, XueRenTui, HuangTuiCharaName);
}

Ref<Object> Jz_Game::PatientsLeg() const {
    // The list is asked first, so a name in it wins over the two special legs; whoever matches
    // nothing gets `baitui`.
    if (Contains(HuangTuiCharaName, CurCharaName)) return huangtui;
    if (CurCharaName == WaiXingRenName) return WaiXingRenTui;
    return CurCharaName == XueRenName ? XueRenTui : baitui;
}

Routine Jz_Game::ShowFirst() {
    leg_ = PatientsLeg();
    bump_ = leg_->Child("zhong");
    leg_->SetActive(true);
    co_await MoveLocalY(leg_, kLegY, kLegSeconds);
    Offer(bingkuai, kFirstOfferSeconds);
}

float Jz_Game::ShrinkBump(float value) {
    const float scale = bump_->LocalScale().x - value;
    // Only the picture stops at zero. The raw scale is returned, because `ZhongScaleDelete` waits
    // for it to fall below zero: 0.1 less 0.15 gives -0.05 and ends the step, while exactly 0 does
    // not.
    const float shown = std::max(scale, 0.f);
    Scale(bump_, Vec2(shown, shown), kStepSeconds);
    // The collider scales with the bump, so its size grows as the bump shrinks: at 0.5 it is 5.2,
    // which is again 2.6 wide. The smallest bump keeps the division from meeting zero.
    bump_->Get<Collider>()->size = Vec2(1, 1) * (kBumpTouchSize / std::max(shown, kSmallestBump));
    return scale;
}

bool Jz_Game::ZhongScale(float value) {
    if (ShrinkBump(value) >= kCooledScale) return false;
    ShowEffect(bump_);
    ShowPenWu();
    return true;
}

bool Jz_Game::ZhongScaleDelete(float value) {
    if (ShrinkBump(value) >= 0) return false;
    ShowEffect(bump_);
    ShowYaoGao();
    return true;
}

void Jz_Game::RedScaleDelete() {
    const Ref<Object> graze = leg_->Child("red");
    ShowEffect(graze);
    graze->SetActive(false);
    PlaySound(Sound::setpEffectSound);
    ShowBengdai();
}

void Jz_Game::ShowLegBengDai() {
    ShowEffect(object);
    leg_->Child("bengdai")->Get<SpriteRenderer>()->SetEnabled(true);
    PlaySound(Sound::setpEffectSound);
    After(kWinSeconds, [this] { GameEnd(); });
}
