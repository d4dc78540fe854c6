/*
 * Carries a patient through illness to a cure or a ghost. `CatchIllness`, or `ShowSavedIllness`
 * for a saved one, shows `ShowObj`; that enables the dial, which calls back into `RandNeed` for a
 * need and, when time runs out, into `LongSleep`. The pill that matches the need leads to
 * `ResumeNormalStarte`, which drops a reward. Both ends plan the next patient after a delay, and a
 * ghost's button opens the revival panel. `JiQiBall` makes the rewarded ball drop.
 */
#include "hospital/care/need.h"

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/game_object_pool.h"
#include "core/interface/game_ui.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "hospital/care/dial.h"
#include "interaction/tap_target.h"
#include "services/analytics/my_flurry.h"

REGISTER(CharaNeed);
REGISTER(JiQiBall);

namespace {

const std::string LoadPath = "Need/Need_";
constexpr int kFirstSicknessPill = 10;
/// Lets the tray plan its own patients first, and shuffles the saved ones.
constexpr float kLeastStartUpSeconds = 1, kMostStartUpSeconds = 5;
constexpr Vec2 kRewardOffset{-1.5f, 0};

}  // namespace

void CharaNeed::Check(Problems& problems) const {
    problems.RequireChildren({"Show/rotate", "Show/Need"});
    problems.Require(ChildCount() > 1 && Child(1)->Get<MyCollButton>(), "its second child must be the ghost's button");
}

void CharaNeed::Awake() {
    nameEnum = Patient()->NameEnum();
    YouLing = Child(1);
    ShowObj = Child("Show");
    NeedParentTrans = ShowObj->Child("Need");
}

void CharaNeed::Start() {
    YouLing->Get<MyCollButton>()->OnMouseClick.Add(this, [this] { OfferRevival(); });
    if (Patient()->IsGhost()) {
        Patient()->InitIsYouLing();
        YouLing->SetActive(true);
    } else if (Patient()->State() == CharaState::sick) {
        RunEvenHidden(ShowSavedIllness());
    }
}

Ref<Character> CharaNeed::Patient() const {
    return Parent()->Get<Character>();
}

Routine CharaNeed::ShowSavedIllness() {
    co_await Seconds(Random::Real(kLeastStartUpSeconds, kMostStartUpSeconds));
    if (!Record().RecordSixSick) MyFlurry::LogEvent("生病的人数");
    co_await Seconds(MyConst::Get().NextSpawnDelay());
    // A treatment game may have cured it meanwhile.
    if (Patient()->State() == CharaState::sick) ShowObj->SetActive(true);
}

void CharaNeed::RandNeed() {
    CurNeedId = Random::Pick(MyConst::Get().CharaState);
    // The parent's own picture gives way to the bubble; `ResumeNeedState` turns it back on.
    NeedParentTrans->Get<Renderer>()->SetEnabled(false);
    CurNeedObj = Instantiate(Template::Load(LoadPath + std::to_string(CurNeedId)), NeedParentTrans);
    Patient()->ChangeFace(CharacterFace::bukaixin);
}

void CharaNeed::EatYaoWan(const std::string& yaowanName) {
    // `std::stoi` throws on a name that does not begin with a number.
    const int pill = std::stoi(yaowanName);
    // A pill numbered 10 or more makes a healthy taker ill. Below that the number is compared with
    // the need: against need 3, pill 3 cures and pill 5 gives back time.
    if (pill >= kFirstSicknessPill) return CatchIllness();
    // `CurNeedId` is still `kNone` while a saved patient waits for its display, so these pills do
    // nothing then.
    if (Patient()->State() != CharaState::sick || CurNeedId == kNone) return;

    if (pill == CurNeedId) {
        ResumeNormalStarte();
    } else {
        ShowObj->Child("rotate")->Get<WheelRotate>()->RestCount();
    }
}

void CharaNeed::CatchIllness() {
    if (Patient()->State() != CharaState::normal) return;
    MyFlurry::LogEvent("生病的人数");
    Patient()->SetState(CharaState::sick);
    ShowObj->SetActive(true);
}

void CharaNeed::ResumeNormalStarte() {
    MyFlurry::LogEvent("生病治愈的人数");
    Patient()->SetState(CharaState::normal);
    // Hides the display, whose dial then puts `DefaultFace` back as it is disabled.
    ResumeNeedState(kNone);
    if (Patient()->GetNowFace() == CharacterFace::bukaixin) Patient()->ChangeFace(CharacterFace::moren);
    DropReward();
    PlanNextPatient();
}

void CharaNeed::DropReward() const {
    const Ref<Object> room = MyGlobal::Instance()->ActiveScene_Tf();
    // An object at (4, 2) leaves its reward at (2.5, 2), with z set to 0.
    const Vec3 place{object->XY() + kRewardOffset, 0};
    const std::string ball = JiQiBall::NameOf(Random::Int(1, JiQiBall::kKinds + 1));
    // The tag must be on before the ball's `Start` runs, since an untagged ball does not drop.
    Spawn(Template::Load("ElementBall/" + ball), place, room)->tag = JiQiBall::kTag;
    Spawn(MyGlobal::UnlockStarEffect(), place, room);
}

void CharaNeed::LongSleep() {
    MyFlurry::LogEvent("生病挂掉的人数");
    Patient()->SetState(CharaState::sleep);
    // The bubble and `CurNeedId` stay behind the hidden display until `Revive` clears them.
    ShowObj->SetActive(false);
    Patient()->ChangeYouLing();
    PlanNextPatient();
}

void CharaNeed::PlanNextPatient() {
    After(MyConst::Get().TakeSpawnTime(), [this] { BanShi::Instance()->SpawnSickChara(nameEnum); });
}

void CharaNeed::Revive() {
    YouLing->SetActive(false);
    ResumeNeedState(kNone);
}

void CharaNeed::ResumeNeedState(int val) {
    CurNeedId = val;
    for (const Ref<Object>& bubble : NeedParentTrans->Children()) bubble->Destroy();
    NeedParentTrans->Get<Renderer>()->SetEnabled(true);
    ShowObj->SetActive(false);
}

void CharaNeed::OfferRevival() const {
    MyGlobal::Instance()->character = Patient();
    // Two fingers may lift from two ghosts at once.
    GameUI::Instance()->HideUI(UIPanelEnum::UI_FuHuoPanel);
    GameUI::Instance()->ShowUI(UIPanelEnum::UI_FuHuoPanel, {Patient()->Name()});
}

void JiQiBall::Start() {
    if (object->tag == kTag) Get<Goods>()->HitVessel();
}
