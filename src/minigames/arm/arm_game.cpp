/*
 * Leads a patient's arm through three tools in turn. ShowFirst picks the arm's picture, slides it
 * in and offers the tweezers; then each Hide method removes a piece and counts it, and the last of
 * its kind brings the next tool or ends the game.
 */
#include "minigames/arm/arm_game.h"

#include "core/sound/sounds/minigames.h"
#include "engine/tween/moves.h"

REGISTER(Wk_Game);

namespace {

constexpr float kArmSeconds = 1;

}  // namespace

void Wk_Game::Describe(Fields& fields) {
    TrayGame::Describe(fields);
    FIELDS(tuopan, niezi, mianqian, jiguang, CurArm, armInView, firstTrayX, ArmSprites, HuangTuiCharaName,
           FenTuiCharaName, HeiTuiCharaName, treePieces, wuziSpots, ganpiScabs);
}

void Wk_Game::Check(Problems& problems) const {
    problems.Require(Count(ArmSprites) == kArmCount, "there are five arm pictures");
    // An empty list would leave no last piece to bring on the next step.
    problems.Require(!treePieces.empty() && !wuziSpots.empty() && !ganpiScabs.empty(),
                     "needs `treePieces`, `wuziSpots` and `ganpiScabs`, something for each tool");
}

bool Wk_Game::IsOneOf(const std::vector<Ref<Object>>& pieces, const std::string& name) {
    return std::ranges::any_of(pieces, [&](const Ref<Object>& piece) { return piece->name == name; });
}

std::optional<Wk_Game::Arm> Wk_Game::PatientsArm() const {
    // Paws are tested first, so a name that is also in FenTuiCharaName still gets the paw.
    if (Contains(HuangTuiCharaName, CurCharaName) || Contains(HeiTuiCharaName, CurCharaName)) return kPaw;
    if (Contains(FenTuiCharaName, CurCharaName)) return kHand;
    if (CurCharaName == WaiXingRenName) return kAlien;
    if (CurCharaName == XueRenName) return kSnowman;
    return {};
}

void Wk_Game::SetArmSprite() const {
    if (const std::optional<Arm> arm = PatientsArm()) CurArm->sprite = ArmSprites.at(*arm);
}

Routine Wk_Game::ShowFirst() {
    SetArmSprite();
    // The tray waits here until the arm has arrived, after 1 s.
    co_await MoveLocal(CurArm, Vec3(armInView, 0), kArmSeconds);
    tuopan->SetActive(true);
    Offer(niezi, kOfferSeconds, firstTrayX);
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
    PlaySound(piece->name == "shuzhi" ? Sound::baCi : Sound::jiaZouLeaf);
    Remove(piece);
    // With three pieces, the counts 1 and 2 return false and 3 brings the swab. A piece passed in
    // twice would count twice.
    if (++treeCount < Count(treePieces)) return false;
    ShowMianQian();
    return true;
}

bool Wk_Game::wuziHide(Ref<Object> piece) {
    Remove(piece);
    if (++wuziCount < Count(wuziSpots)) return false;
    ShowJiGuang();
    return true;
}

bool Wk_Game::ganpiHide(Ref<Object> piece) {
    PlaySound(Sound::dianLiao);
    Remove(piece);
    if (++ganpiCount < Count(ganpiScabs)) return false;
    GameEnd();
    return true;
}
