/*
 * Gives a special visitor a random treatment need, shows its icon, and waits a while after it has
 * been met before the next. Start plans the first RandNeed; a won game reaches StateSetting
 * through ResumeState, which plans another, so the cycle runs on.
 */
#include "hospital/care/special_need.h"

#include "characters/cast_member.h"
#include "core/record/save_read_info.h"
#include "engine/base/random.h"
#include "minigames/host.h"

REGISTER(SpecialNeed);

namespace {

/// The game that serves each icon's need.
constexpr std::array kServingGames = {MiniGameCtrl::kTeeth, MiniGameCtrl::kLeg, MiniGameCtrl::kArm};
constexpr int kContentSeconds = 120, kLatestFirstNeedSeconds = 180;

}  // namespace

void SpecialNeed::Check(Problems& problems) const {
    const Ref<Object> display = Child("Show");
    // Icons and kServingGames share one index, so their counts must match.
    problems.Require(display && display->ChildCount() == Count(kServingGames), "needs a child 'Show' with three icons");
}

void SpecialNeed::Awake() {
    nameEnum = ParseEnum<CharaNameEnum>(Parent()->name).value();
    ShowObj = Child("Show");
    NeedObjs = ShowObj->Children();
}

void SpecialNeed::Start() {
    // Without this flag in the record, Start plans no need.
    if (!Record().SpecialCharaLock[nameEnum]) return;
    After(Random::Int(kContentSeconds, kLatestFirstNeedSeconds), [this] { RandNeed(); });
}

void SpecialNeed::RandNeed() {
    // The upper bound is exclusive, hence the + 1 that lets surgery be drawn.
    CurNeedId = Random::Int(CharaNeed::kDentistry, CharaNeed::kSurgery + 1);
    SetActive(LastNeedObj, false);
    LastNeedObj = NeedObjs[CurNeedId - CharaNeed::kDentistry];
    LastNeedObj->SetActive(true);
    ShowObj->SetActive(true);
}

void SpecialNeed::ResumeState() {
    if (CurNeedId == CharaNeed::kNone) return;
    // Winning a game that serves another need leaves this one standing.
    if (MiniGameCtrl::Instance()->GameIndex == kServingGames[CurNeedId - CharaNeed::kDentistry]) StateSetting();
}

void SpecialNeed::StateSetting() {
    CurNeedId = CharaNeed::kNone;
    ShowObj->SetActive(false);
    GetInParent<CastMember>()->ChangeFace(CharacterFace::moren);
    After(kContentSeconds, [this] { RandNeed(); });
}
