/*
 * Plays a built-in video advert under a countdown and reports whether it was watched to the end.
 * ShowAds opens the panel and starts the countdown, whose ticks go to CdStep and whose end goes to
 * ShowFinishedPanel. Giving up and closing the last card both end in CloseAd, which resets
 * everything and answers the caller. canReward marks the end of the video, and from then on
 * pausing and skipping have no effect.
 */
#include "services/adverts/inside_reward_ad.h"

#include <cmath>
#include <limits>

#include "core/app/dont_destory.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "services/adverts/advert_volume.h"
#include "services/analytics/my_flurry.h"
#include "services/desktop/animation_video.h"
#include "services/native/vexa_utils.h"
#include "services/parents/parent_verify.h"

REGISTER(InsideRewardAd);

namespace {

/// Skipping is offered once fewer seconds are left than the clip's length less this.
constexpr float kSecondsBeforeSkip = 5;

/// A child of this name, or else the first one below it.
Ref<Object> Named(const Ref<Object>& parent, std::string_view name) {
    if (Ref<Object> child = parent->Child(name)) return child;
    return parent->Find(name);
}

std::string InLanguage(const std::string& zh, const std::string& en) {
    return DontDestory::Iszh() ? zh : en;
}

}  // namespace

void InsideAdApp::Describe(Fields& fields) {
    FIELDS(nameZh, nameEn, introZh, introEn, package);
}

void InsideRewardAd::Describe(Fields& fields) {
    FIELDS(videoPlayers, sprites, apps, downloadSpr_en, gate);
}

void InsideRewardAd::Check(Problems& problems) const {
    // ChooseApp uses one index for all three lists, so they must match in length and order.
    problems.Require(apps.size() == 2 && videoPlayers.size() == 2 && sprites.size() == 2,
                     "needs two games, each with a clip and an icon");
    problems.Require(bool(gate), "needs a parental gate");
    problems.RequireChildren({"ad_panel", "skipHint_panel", "finished_panel"});
    problems.RequireDescendants({"video", "downloadBtn", "skipBtn", "Text", "gameName", "gameIntro", "adHint", "title",
                                 "giveup", "continue", "icon", "closeBtn"});
}

void InsideRewardAd::Awake() {
    adPanel = Named(object, "ad_panel");
    skipHint = Named(object, "skipHint_panel");
    finishedPanel = Named(object, "finished_panel");
    video = Named(adPanel, "video")->Get<AnimationVideo>();
    skipBtn = Named(adPanel, "skipBtn")->Get<Button>();
    skipText = Named(skipBtn->object, "Text")->Get<UiText>();
    closeBtn = Named(finishedPanel, "closeBtn");
    // The first icon is searched for from the root and the second inside the last card; ChooseApp
    // gives both the same picture.
    icons = {Named(object, "icon")->Get<UiImage>(), Named(finishedPanel, "icon")->Get<UiImage>()};
    for (const Ref<Object>& panel : {adPanel, finishedPanel}) {
        downloadBtns.push_back(Named(panel, "downloadBtn")->Get<UiImage>());
        gameNames.push_back(Named(panel, "gameName")->Get<UiText>());
        gameIntros.push_back(Named(panel, "gameIntro")->Get<UiText>());
    }
}

void InsideRewardAd::Start() {
    ChooseApp(Random::Int(0, 2));
    cd.onSetTextValue.Add(this, &InsideRewardAd::CdStep);
    cd.onCDFin.Add(this, &InsideRewardAd::ShowFinishedPanel);

    for (const Ref<UiImage>& download : downloadBtns) {
        download->Get<Button>()->onClick.Add(this, &InsideRewardAd::OpenMarket);
    }
    skipBtn->onClick.Add(this, &InsideRewardAd::CloseBtnClick);
    Named(skipHint, "giveup")->Get<Button>()->onClick.Add(this, &InsideRewardAd::GiveUpReward);
    Named(skipHint, "continue")->Get<Button>()->onClick.Add(this, &InsideRewardAd::CloseSkipHint);
    closeBtn->Get<Button>()->onClick.Add(this, &InsideRewardAd::CloseAd);

    Named(adPanel, "adHint")->Get<UiText>()->text = InLanguage("广告", "AD");
    Named(skipHint, "title")->Get<UiText>()->text =
        InLanguage("观看完整版才能获得奖励", "Watch the full video to get the reward. ");
    Named(skipHint, "giveup")->Get<UiText>()->text = InLanguage("放弃奖励", "Give up");
    Named(skipHint, "continue")->Get<UiText>()->text = InLanguage("继续观看", "Continue");
    // The buttons keep the picture they were built with when the language is Chinese.
    if (!DontDestory::Iszh()) {
        for (const Ref<UiImage>& download : downloadBtns) download->sprite = downloadSpr_en;
    }
}

void InsideRewardAd::ChooseApp(int index) {
    Videoindex = index;
    video->SetClip(videoPlayers[index]);
    // The length belongs to the clip just set, so it is read after SetClip. The countdown and the
    // skip threshold both depend on it.
    videoLenth = video->Length();
    const InsideAdApp& app = apps[index];
    for (const Ref<UiImage>& icon : icons) icon->sprite = sprites[index];
    for (const Ref<UiText>& name : gameNames) name->text = InLanguage(app.nameZh, app.nameEn);
    for (const Ref<UiText>& intro : gameIntros) intro->text = InLanguage(app.introZh, app.introEn);
}

void InsideRewardAd::ShowAds(CallBack<bool> reward) {
    // An active panel means that a showing is under way. Refusing here keeps the first caller's
    // onReward from being overwritten.
    if (adPanel->IsActive()) return reward(false);
    MyFlurry::LogEvent("播内置广告的次数");
    onReward = std::move(reward);
    ChangeAudioVolume(0);
    adPanel->SetActive(true);
    LogDebug("----videoLenth->{}; extraSecond->{}", videoLenth, extraSecond);
    // The countdown is rounded up to whole seconds and outlasts the clip: 14.5 seconds plus the
    // extra one gives 15.5, so it starts at 16.
    cd.StartCD(std::ceil(videoLenth + extraSecond));
}

void InsideRewardAd::ShowAds(const CallBack<>& reward) {
    // A refusal also arrives as false, so callers of this overload hear nothing in that case.
    ShowAds(CallBack<bool>(this, [reward](bool earned) {
        if (earned) reward();
    }));
}

void InsideRewardAd::ChangeAudioVolume(int volume) {
    SetGameVolume(volume);
}

void InsideRewardAd::CdStep(TimeSpan leftTime) {
    // A video that has fallen behind pushes the countdown back, so that the reward never comes before its end.
    const float lag = videoLenth - video->Seconds();
    // With a 15-second clip stalled at second 4, lag is 11; at leftTime 11 that exceeds 10, so the
    // countdown goes back to 12. The first test lets the countdown finish when the clip stops just
    // short of its length: with lag 0.3 and leftTime 1, it would otherwise be set to 1 again and
    // again.
    if (lag > 1 && lag > leftTime - 1) cd.SetLeftCD(std::floor(lag + 1));

    std::string suffix = "s";
    // For a 15-second clip the countdown starts at 16, and skipping opens once it falls below 10.
    // canSkip then stays set until CloseAd.
    if (leftTime < videoLenth - kSecondsBeforeSkip) {
        canSkip = true;
        suffix = InLanguage("s/跳过", "s/Skip");
    }
    skipText->text = fmt::format("{}{}", int(leftTime), suffix);
}

void InsideRewardAd::ShowFinishedPanel() {
    // This is the one place where the reward is earned. CloseAd reads the flag later, when the
    // player leaves the last card.
    canReward = true;
    finishedPanel->SetActive(true);
    skipBtn->object->SetActive(false);
}

void InsideRewardAd::CloseBtnClick() {
    if (!canSkip || canReward) return;
    skipHint->SetActive(true);
    Hold(true);
}

void InsideRewardAd::CloseSkipHint() {
    skipHint->SetActive(false);
    Hold(false);
}

void InsideRewardAd::Hold(bool held) {
    // The last card has a download button too. Without this test, returning from the gate there
    // would start the finished clip again.
    if (canReward) return;
    cd.PauseCD(held);
    held ? video->Pause() : video->Play();
}

void InsideRewardAd::OpenMarket() {
    const InsideAdApp& app = apps[Videoindex];
    MyFlurry::LogEvent("点击广告-" + app.nameZh);
    Hold(true);
    // The gate stands in front of the last card, and its own close is the only way back to be had meanwhile: the
    // card's, beneath it, is put away until the gate has gone.
    closeBtn->SetActive(false);
    // The link is worked out now and kept in the callback, so it belongs to the game on show when
    // the button was pressed. A failed gate still brings back the close button and resumes the
    // video.
    gate->Show({this, [this, link = VexaUtils::StoreLink(app.package)](bool passed) {
                    closeBtn->SetActive(true);
                    Hold(false);
                    if (passed) VexaUtils::OpenLink(link);
                }});
}

void InsideRewardAd::CloseAd() {
    // The next showing's game is chosen here, so its clip and videoLenth are ready before ShowAds
    // computes the countdown.
    ChooseApp(Random::Int(0, 2));
    MyFlurry::LogEvent("内置广告-关闭广告");
    for (const Ref<Object>& panel : {adPanel, skipHint, finishedPanel}) panel->SetActive(false);
    video->Stop();
    cd.StopCD();
    ChangeAudioVolume(1);

    // The caller may show the next video at once, so the showing is over before it hears.
    const CallBack<bool> reward = std::exchange(onReward, {});
    // The flag is copied before it is cleared: true after the last card, false after giving up
    // midway.
    const bool earned = canReward;
    canSkip = canReward = false;
    skipBtn->object->SetActive(true);
    reward(earned);
}

void InsideRewardAd::FixedUpdate() {
    // Repeated each fixed step, so that the object returns to last place even when siblings are
    // added after it.
    object->SetSiblingIndex(std::numeric_limits<int>::max());
}
