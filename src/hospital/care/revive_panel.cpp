/*
 * Wakes ghosts in exchange for a potion or adverts. Show remembers the name it was given, and
 * Ghost() turns the current choice into a character for the picture, the potion and the single
 * advert. The potion stock and the count of adverts watched toward waking everyone live in the
 * saved record, so that progress outlasts the panel.
 */
#include "hospital/care/revive_panel.h"

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/ui/ui.h"
#include "services/adverts/rewarded_adverts.h"
#include "services/analytics/my_flurry.h"

REGISTER(FuHuoPanel);

namespace {

constexpr int kAdvertsToWakeAll = 3;

void WakeTheTray() {
    for (const Ref<Object>& inTray : BanShi::Instance()->CharaParentTrans->Children()) {
        // Children without a Character, and characters already awake, are passed over.
        if (const auto character = inTray->Get<Character>(); character && character->IsGhost())
            character->ChangeFuHuo();
    }
}

}  // namespace

void FuHuoPanel::Describe(Fields& fields) {
    OfferPanel::Describe(fields);
    FIELDS(YaoShui, AdAll_Btn, WatchAdText, watchedMarks, Adc, AdE, BoyObj, GirlObj);
}

void FuHuoPanel::Check(Problems& problems) const {
    OfferPanel::Check(problems);
    REQUIRE_FIELDS(YaoShui, AdAll_Btn, WatchAdText, Adc, AdE, BoyObj, GirlObj);
}

void FuHuoPanel::Init() {
    OfferPanel::Init();
    Adc->SetActive(DontDestory::Iszh());
    AdE->SetActive(!DontDestory::Iszh());
    AdAll_Btn->onClick.Add(this, [this] { AdMobRewardedAds::Instance()->ShowAds({this, &FuHuoPanel::WatchAdThree}); });
}

void FuHuoPanel::Show(const PanelArgs& args) {
    OfferPanel::Show(args);
    if (args.size() == 1) charaName = std::any_cast<std::string>(args[0]);
    if (const Ref<Character> ghost = Ghost()) {
        BoyObj->SetActive(ghost->isBoy);
        GirlObj->SetActive(!ghost->isBoy);
    }
    UpdatePotionCount();
    UpdateWatchAdCout();
}

Ref<Character> FuHuoPanel::Ghost() const {
    // The character in MyGlobal wins; the name is searched for in the tray only when there is
    // none. The result may be null.
    if (const Ref<Character> tapped = MyGlobal::Instance()->character) return tapped;
    const Ref<Object> inTray = BanShi::Instance()->Find(charaName);
    return inTray ? inTray->Get<Character>() : nullptr;
}

void FuHuoPanel::UseStock() {
    if (Record().FuHuoPotion <= 0) return;
    --Record().FuHuoPotion;
    SaveRecord();
    Close();
    Ghost()->ChangeFuHuo();
    MyFlurry::LogEvent("使用药水复活的人数");
}

CallBack<> FuHuoPanel::AdvertReward() {
    const Ref<Character> ghost = Ghost();
    // The callback is bound to the ghost and holds it, so it neither needs the panel nor looks the
    // ghost up again later.
    return {ghost, [ghost] { WatchAdOne(ghost); }};
}

void FuHuoPanel::WatchAdOne(Ref<Character> ghost) {
    MyFlurry::LogEvent("看激励视频复活的人数");
    ghost->ChangeFuHuo();
}

void FuHuoPanel::WatchAdThree() {
    MyDataInfo::Increase(Record().watchAdCount);
    if (Record().watchAdCount >= kAdvertsToWakeAll) {
        MyFlurry::LogEvent("看三个激励视频复活所有人的人数");
        WakeTheTray();
        Record().watchAdCount = 0;
        Close();
    }
    // Saved after the branch, so that a reset to 0 is stored as well as a plain step.
    SaveRecord();
    UpdateWatchAdCout();
}

void FuHuoPanel::UpdatePotionCount() const {
    ShowStock(Record().FuHuoPotion);
}

void FuHuoPanel::UpdateWatchAdCout() const {
    const int watched = Record().watchAdCount;
    const std::string n = std::to_string(watched);
    WatchAdText->text = DontDestory::Iszh() ? "看" + n + "/3个广告唤醒所有人" : "Watch " + n + "/3 Videos to Wake All";
    // With 2 watched, marks 0 and 1 are lit and mark 2 is dark.
    for (int i = 0; i < std::ssize(watchedMarks); ++i) watchedMarks[i]->SetActive(i < watched);
}
