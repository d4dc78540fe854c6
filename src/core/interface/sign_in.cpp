/*
 * Runs a calendar of rewards whose progress lives in two entries of the settings store: how many
 * days are claimed, and when the last claim was made. Init compares that date with today and, if a
 * reward is due, marks the board and opens it through ShowWhenFree. Accepting pays the reward,
 * advances the count, stores both entries and sets the board to close itself. Init does nothing
 * until canStart is set, by Start on the title or from outside through SetCanStart.
 */
#include "core/interface/sign_in.h"

#include "core/app/loading.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "engine/runtime.h"
#include "engine/tween/colours.h"
#include "engine/tween/scales.h"
#include "engine/ui/button.h"
#include "platform/host.h"
#include "services/analytics/my_flurry.h"

REGISTER(LayerDaily);

namespace {

struct Reward {
    int potions;
    std::string_view picture;
};

constexpr int kDays = 7;
// Indexed by the number of days already claimed. A full round pays 1 + 1 + 1 + 2 + 2 + 3 + 5 = 15
// potions. The picture is the name of a child of RewardTip.
constexpr Reward kRewards[kDays] = {{1, "One"}, {1, "One"},   {1, "One"}, {2, "Two"},
                                    {2, "Two"}, {3, "Three"}, {5, "Five"}};

constexpr float kOpenDelaySeconds = 2, kAutoCloseSeconds = 5;
constexpr float kShadowAlpha = 0.3f, kShadowSeconds = 0.3f, kBoardSeconds = 0.5f;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 1;

platform::SettingsStore& Store() {
    return Engine::Host().store;
}

}  // namespace

int LayerDaily::GetSignNum() {
    // The clamp keeps a stray stored number from reaching outside the table. Seven itself has no
    // reward: it means a finished round, which Init resets before use.
    return std::clamp(Store().GetInt("signNum"), 0, kDays);
}
void LayerDaily::SetSignNum(int num) {
    Store().SetInt("signNum", num);
}
std::optional<DateTime> LayerDaily::GetSignData() {
    return platform::ParseLocalTime(Store().GetString("signData"));
}
void LayerDaily::SetSignData(DateTime data) {
    Store().SetString("signData", platform::FormatLocalTime(data));
}
bool LayerDaily::NeedClean() {
    return GetSignNum() == kDays;
}

bool LayerDaily::IsOneDay(DateTime t1, DateTime t2) {
    // Compares day numbers, not the time elapsed: one second before midnight and midnight itself
    // are different days.
    return t1 / TimeTool::kSecondsPerDay == t2 / TimeTool::kSecondsPerDay;
}

void LayerDaily::Describe(Fields& fields) {
    FIELDS(Root, Shadow, Bg, Days, CloseBtn, AcceptBtn, RewardTip);
}

void LayerDaily::Check(Problems& problems) const {
    problems.Require(Count(Days) == kDays, "needs seven Days");
}

void LayerDaily::Start() {
    CloseBtn->onClick.Add(this, &LayerDaily::Close);
    AcceptBtn->onClick.Add(this, &LayerDaily::OnBtnGetRewordClick);
    if (Record().OpenGameTimes > 0 && Scene::Name() == "Start") canStart = true;
    Init();
}

void LayerDaily::Init() {
    if (!canStart) return;
    today = TimeTool::GetNowTime();
    const std::optional<DateTime> signData = GetSignData();
    if (signData && IsOneDay(*signData, today)) return;

    // The seventh claim leaves the count at 7. It goes back to 0 only here, on another day, so the
    // new round begins with the first reward.
    if (NeedClean()) SetSignNum(0);
    signNum = GetSignNum();
    MarkDays(true);
    AcceptBtnTween.Replace(Scale(AcceptBtn, kPulseScale, kPulseSeconds).Loops(kForever, Yoyo));
    After(kOpenDelaySeconds, [this] { ShowWhenFree(); });
}

// The title's calendar opens over the title. The main scene's opens over the floor map: a child who has gone on into
// a room meanwhile is not stopped there, and meets it a moment after coming back to the map.
void LayerDaily::ShowWhenFree() {
    if (Scene::Name() == "Start" ||
        (MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::SelectRoom && !Loading::IsShowing())) {
        return ShowBg();
    }
    // Waits for one loading screen to close, then asks again after the delay, since that screen
    // may have led into yet another room.
    MyEvent::Instance()->CloseLoading.AddOnce(this, [this] { After(kOpenDelaySeconds, [this] { ShowWhenFree(); }); });
}

void LayerDaily::MarkDays(bool todayIsDue) {
    for (int day = 0; day < kDays; ++day) {
        // With signNum 2 and a reward due, days 0 and 1 show as received and day 2 as current.
        // After a claim nothing is current.
        const bool isCurrent = todayIsDue && day == signNum;
        Days[day]->Child("received")->SetActive(day < signNum);
        Days[day]->Child("current")->SetActive(isCurrent);
        Days[day]->Child("bg")->SetActive(!isCurrent);
    }
}

void LayerDaily::ShowBg() {
    Root->SetActive(true);
    Fade(Shadow, kShadowAlpha, kShadowSeconds);
    Scale(Bg, 1, kBoardSeconds);
}

void LayerDaily::OnBtnGetRewordClick() {
    PlaySound(Sound::qiandao);
    AcceptBtnTween.Kill();
    AcceptBtn->object->SetLocalScale(1);
    // A second press would pay the next day's reward at once.
    AcceptBtn->interactable = false;
    for (const Ref<Renderer>& picture : AcceptBtn->GetAllInChildren<Renderer>()) picture->look.shade = Shade::Grey;

    // Must come before the count goes up, because it picks the reward by signNum: with two days
    // claimed, index 2 is the third day's.
    RewardDaily();
    ++signNum;
    MarkDays(false);
    if (signNum >= 2) MyFlurry::LogEvent(fmt::format("每日登录第{}天领取的人数", signNum));
    // Stores the time Init took, not the time of the press. A board prepared before midnight and
    // accepted after it counts for the earlier day.
    SetSignData(today);
    SetSignNum(signNum);
    CloseCor = After(kAutoCloseSeconds, [this] { Close(); });
}

void LayerDaily::RewardDaily() {
    const Reward& reward = kRewards[signNum];
    RewardTip->Child(reward.picture)->SetActive(true);
    RewardTip->SetActive(true);
    MyDataInfo::Increase(Record().FuHuoPotion, reward.potions);
    SaveRecord();
}

void LayerDaily::Close() {
    // Closing by hand cancels the automatic close, which would otherwise run the animation a
    // second time.
    CloseCor.Stop();
    Fade(Shadow, 0, kShadowSeconds);
    // Root goes off only when the board has shrunk, or the animation would not be seen.
    Scale(Bg, 0, kBoardSeconds).OnComplete(this, [this] { Root->SetActive(false); });
}
