#include "minigames/arm/arm_game.h"

REGISTER(Wk_Game);

namespace {

constexpr Vec3 kArmInView{-6.82f, -4.85f, 0};
constexpr float kArmSeconds = 1, kFirstTrayX = 9.9f;
constexpr int kHedgePieces = 4, kMudSpots = 4, kScabs = 3;

}  // namespace

void Wk_Game::Describe(Fields& fields) {
    TrayGame::Describe(fields);
    FIELDS(tuopan, niezi, mianqian, jiguang, CurArm, ArmSprites, HuangTuiCharaName, HeiTuiCharaName);
}

void Wk_Game::Check(Problems& problems) const {
    problems.Require(Count(ArmSprites) == kArmCount, "there are five arm pictures");
}

Wk_Game::Arm Wk_Game::PatientsArm() const {
    if (Contains(HuangTuiCharaName, CurCharaName) || Contains(HeiTuiCharaName, CurCharaName)) return kPaw;
    if (CurCharaName == CharaNameEnum::Special_WaiXingRen) return kAlien;
    return CurCharaName == CharaNameEnum::Special_XueRen ? kSnowman : kHand;
}

Routine Wk_Game::ShowFirst() {
    SetArmSprite();
    co_await MoveLocal(CurArm, kArmInView, kArmSeconds);
    tuopan->SetActive(true);
    Offer(niezi, kOfferSeconds, kFirstTrayX);
}

void Wk_Game::ResumeHand() {
    tuopan->SetActive(false);
    TrayGame::ResumeHand();
}

void Wk_Game::Remove(Ref<Object> piece) const {
    RemovePiece(piece);
    ShowEffect(piece);
}

bool Wk_Game::TreeHide(Ref<Object> piece) {
    PlaySound(piece->name == "shuzhi" ? SoundType::baCi : SoundType::jiaZouLeaf);
    Remove(piece);
    if (++treeCount < kHedgePieces) return false;
    ShowMianQian();
    return true;
}

bool Wk_Game::wuziHide(Ref<Object> piece) {
    Remove(piece);
    if (++wuziCount < kMudSpots) return false;
    ShowJiGuang();
    return true;
}

bool Wk_Game::ganpiHide(Ref<Object> piece) {
    PlaySound(SoundType::dianLiao);
    Remove(piece);
    if (++ganpiCount < kScabs) return false;
    GameEnd();
    return true;
}
