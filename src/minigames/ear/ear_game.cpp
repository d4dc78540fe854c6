/*
 * Runs the ear game as a chain in which finishing one stage brings on the next. ShowFirst offers
 * the swab, the last piece of wax offers the drops, the last drop releases the beetles, the last
 * beetle offers the ointment, and enough ointment ends the game. ShowFirst has to choose CurZhong
 * before the drops and the ointment work on it.
 */
#include "minigames/ear/ear_game.h"

#include "core/cast_names.h"
#include "engine/base/random.h"
#include "engine/tween/colours.h"
#include "engine/tween/wobbles.h"
#include "minigames/patient_look.h"

REGISTER(Wg_Game);

namespace {

constexpr int ErGouCountTotal = 4, YaoShuiCountTotal = 15, ChongCountTotal = 5;
constexpr float kFirstToolDelay = 0.7f, kLongestBeetleGap = 0.5f;
constexpr float kSoothedAlpha = 0.1f;
/// Each drop makes the sore spot wobble and the patient giggle, though it takes fifteen to bring out the beetles.
constexpr Vec2 kDropWobble{0.12f, -0.1f};
constexpr float kDropWobbleSeconds = 0.2f;

}  // namespace

void Wg_Game::Describe(Fields& fields) {
    TrayGame::Describe(fields);
    FIELDS(mianqian, yaoshui, yaogao, Color_SkinSp, Color_EarSp, Color_Skin, Color_Ear, NormalZhong,
           Special_XueRenZhong, Special_XiaoJingLingZhong, Chongs);
}

void Wg_Game::Check(Problems& problems) const {
    RequireOneEach(problems, Color_Skin);
    RequireOneEach(problems, Color_Ear);
    // SetChongCount waits for exactly this total, so with fewer beetles the ointment would never
    // be offered.
    problems.Require(Count(Chongs) == ChongCountTotal, "there are five beetles");
}

Ref<SpriteRenderer> Wg_Game::PatientsSwelling() const {
    if (CurCharaName == CharaNameEnum::Special_XiaoJingLing) return Special_XiaoJingLingZhong;
    return CurCharaName == CharaNameEnum::Special_XueRen ? Special_XueRenZhong : NormalZhong;
}

Routine Wg_Game::ShowFirst() {
    Color_SkinSp->sprite = ForPatient(Color_Skin);
    Color_EarSp->sprite = ForPatient(Color_Ear);
    CurZhong = PatientsSwelling();
    CurZhong->object->SetActive(true);
    co_await Seconds(kFirstToolDelay);
    Offer(mianqian, kFirstOfferSeconds);
}

bool Wg_Game::ErGouHide(Ref<Object> wax) {
    RemovePiece(wax);
    ShowEffect(wax);
    if (++ErGouCount < ErGouCountTotal) return false;
    ShowYaoShui();
    return true;
}

bool Wg_Game::DiYaoShui() {
    PunchScale(CurZhong, kDropWobble, kDropWobbleSeconds, 2);
    Get<PatientLook>()->Giggle();
    if (++YaoShuiCount < YaoShuiCountTotal) return false;
    Run(ShowChong());
    return true;
}

Routine Wg_Game::ShowChong() {
    for (const Ref<Object>& beetle : Chongs) {
        // The wait is repeated before each beetle, so the gaps add up: the fifth comes out after
        // about 2.5 seconds at the latest.
        co_await Seconds(Random::Real(0, kLongestBeetleGap));
        beetle->SetActive(true);
    }
}

void Wg_Game::SetChongCount(int val) {
    ChongCount += val;
    if (ChongCount == ChongCountTotal) ShowYaoGao();
}

bool Wg_Game::YaoGaoXiaoZhong(float value) {
    // The test below uses the alpha that the fade aims at, not the one now on screen. With a step
    // of 0.05, an alpha of 0.2 aims at 0.15 and returns false, while 0.14 aims at 0.09, under the
    // limit of 0.1, and ends the game.
    const float alpha = CurZhong->color.a - value;
    Fade(CurZhong, alpha, kStepSeconds);
    if (alpha >= kSoothedAlpha) return false;
    ShowEffect(CurZhong->object);
    GameEnd();
    return true;
}
