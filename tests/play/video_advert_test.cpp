/*
 * Plays the gallery's video advert from the first tap to the reward or the give-up, on the real
 * panels and in real waiting time. Open launches the game, goes to the advert's tab and stores the
 * component in ad, which the other helpers and the tests read, so it has to come first. Watch then
 * starts a showing, and GiveUp or WatchThrough ends it. The checks go by what a player meets: the
 * countdown label, the panels, the sound volume and the result line, along with the logged events
 * and opened store pages.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>

#include "core/sound/audio_manager.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "play/play_test.h"
#include "services/adverts/inside_reward_ad.h"
#include "services/desktop/animation_video.h"
#include "services/parents/parent_verify.h"

namespace {

using testing::Contains;
using testing::EndsWith;

/// The video advert of our other games, as the gallery shows it.
class VideoAdvert : public PlayTest, public Entity {
protected:
    void Open(platform::Language language = platform::Language::english) {
        Launch({.language = language});
        OpenGallery();
        Tap("TabVideoAdvert");
        WaitFrames(1);
        ad = Find<InsideRewardAd>();
    }

    // Returns with the video still running; a further showing is refused until this one is closed.
    void Watch() {
        Tap("ShowVideo");
        WaitFrames(1);
    }

    /// Sees hidden panels too.
    template <class T>
    Ref<T> On(std::string_view panel, std::string_view name) const {
        return ad->object->Child(panel)->Find(name)->Get<T>();
    }
    std::string SkipText() const { return Find<UiText>("skipBtn/Text")->text; }
    std::string Result() const { return Find<UiText>("VideoResult")->text; }
    float Volume() const { return AudioManager::Instance()->GetSoundVolume(); }
    /// The whole seconds of the clip and one more.
    int FirstCount() const { return int(std::ceil(ad->VideoLength())) + 1; }

    // Needs a showing under way. The wait comes first because a tap on skipBtn before CanSkip
    // brings up no warning, and then there would be no giveup button to tap.
    void GiveUp() {
        WaitUntil([&] { return ad->CanSkip(); });
        Tap("skipBtn");
        WaitFrames(1);
        Tap("giveup");
        WaitFrames(1);
    }

    void WatchThrough() {
        WaitUntil([&] { return IsShown("finished_panel"); });
        Tap("closeBtn");
        WaitFrames(1);
    }

    // Set anew by each Open, since a launch builds the gallery again.
    Ref<InsideRewardAd> ad;
};

TEST_F(VideoAdvert, WatchedToTheEndItPaysOnceTheCountdownOfTheClipAndASecondIsOver) {
    Open();
    EXPECT_GT(ad->VideoLength(), 10);
    // A clip of 12.3 seconds gives 13 + 1 = 14.
    const int first = FirstCount();
    Watch();
    const double started = Time::Unscaled();
    EXPECT_EQ(SkipText(), fmt::format("{}s", first));
    EXPECT_EQ(Volume(), 0) << "the game is quiet while the video plays";
    EXPECT_TRUE(Heard(ad->VideoIndex() == 0 ? "adPuddles" : "adBakery"));
    // Empty means the callback never ran, which a plain bool could not tell from a refusal. No
    // frame passes before the check, so the refusal has to come within the call itself.
    std::optional<bool> second;
    ad->ShowAds(CallBack<bool>(this, [&](bool earned) { second = earned; }));
    EXPECT_EQ(second, false) << "a second showing is refused while one plays";

    Tap("skipBtn");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("skipHint_panel")) << "too early to skip";
    WaitUntil([&] { return ad->CanSkip(); });
    // For a clip of 12.3 seconds the label reads ceil(7.3) - 1 = 7, seven below the first count of
    // 14.
    EXPECT_EQ(SkipText(), fmt::format("{}s/Skip", int(std::ceil(ad->VideoLength() - 5)) - 1));

    WaitUntil([&] { return IsShown("finished_panel"); });
    EXPECT_NEAR(Time::Unscaled() - started, first, 0.1) << "a video that keeps up never moves the countdown";
    EXPECT_FALSE(IsShown("skipBtn"));
    // Called directly, because skipBtn is hidden by now and cannot be tapped.
    ad->CloseBtnClick();
    EXPECT_FALSE(IsShown("skipHint_panel")) << "nothing to give up once the reward is earned";
    EXPECT_TRUE(IsShown("ad_panel")) << "the panel stays until it is closed";
    Tap("closeBtn");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("ad_panel"));
    EXPECT_FALSE(IsShown("finished_panel"));
    EXPECT_EQ(Result(), "Rewards earned: 1    Given up: 0");
    EXPECT_EQ(Volume(), 1);
    // The match is exact in number and order, so an event logged by the refused showing or by the
    // early tap would fail here.
    EXPECT_THAT(Events(), testing::ElementsAre("播内置广告的次数", "内置广告-关闭广告"));
}

TEST_F(VideoAdvert, ItStaysAboveWhatIsAddedBesideItLater) {
    Open();
    Watch();
    // A child added later would normally come last among its siblings, so the advert has to move
    // itself behind it again.
    const Ref<Object> later = Object::Create("Later", ad->object->Parent());
    WaitFrames(2);
    EXPECT_GT(ad->object->SiblingIndex(), later->SiblingIndex());
}

TEST_F(VideoAdvert, TheWarningHoldsTheVideoAndGivingUpPaysNothing) {
    Open();
    Watch();
    WaitUntil([&] { return ad->CanSkip(); });
    Tap("skipBtn");
    WaitFrames(1);
    ASSERT_TRUE(IsShown("skipHint_panel"));
    EXPECT_EQ(Find<UiText>("skipHint_panel/title")->text, "Watch the full video to get the reward. ");
    const std::string held = SkipText();
    const float at = Find<AnimationVideo>()->Seconds();
    // Longer than one step of the countdown, so a label that still ran would have changed.
    Wait(3);
    EXPECT_EQ(SkipText(), held);
    EXPECT_EQ(Find<AnimationVideo>()->Seconds(), at);

    Tap("continue");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("skipHint_panel"));
    // Just over a second, so that the label passes at least one whole number.
    Wait(1.1f);
    EXPECT_NE(SkipText(), held);
    EXPECT_GT(Find<AnimationVideo>()->Seconds(), at);

    // No wait for CanSkip this time: the countdown was already past that point when the warning
    // held it.
    Tap("skipBtn");
    WaitFrames(1);
    Tap("giveup");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("ad_panel"));
    EXPECT_FALSE(IsShown("skipHint_panel"));
    EXPECT_EQ(Result(), "Rewards earned: 0    Given up: 1");
    EXPECT_EQ(Volume(), 1);
}

TEST_F(VideoAdvert, ThePlainCallbackRunsOnlyForAVideoWatchedThrough) {
    Open();
    for (const bool giveUp : {true, false}) {
        int paid = 0;
        // The callback holds a reference to this round's paid, so the showing has to end within
        // the round.
        ad->ShowAds(CallBack<>(this, [&] { ++paid; }));
        giveUp ? GiveUp() : WatchThrough();
        EXPECT_EQ(paid, giveUp ? 0 : 1) << (giveUp ? "given up" : "watched");
    }
}

TEST_F(VideoAdvert, AStalledVideoHoldsTheRewardBackUntilItHasEnded) {
    Open();
    Watch();
    const Ref<AnimationVideo> video = Find<AnimationVideo>();
    Wait(2);
    video->Pause();
    Wait(4);
    // With a clip of 20 seconds stopped at 2, at least floor(20 - 2 + 1) = 19 must be left. A
    // countdown that ignored the stall would be down to 21 - 6 = 15.
    EXPECT_GE(ad->Countdown().GetLeftCD(), std::floor(ad->VideoLength() - video->Seconds() + 1));
    video->Play();
    WaitUntil([&] { return IsShown("finished_panel"); });
    EXPECT_GE(video->Seconds(), ad->VideoLength() - 0.01f);
}

TEST_F(VideoAdvert, EachCloseMayBringTheOtherGameWithItsOwnLengthAndTexts) {
    Open();
    std::set<int> seen;
    for (int showing = 0; showing < 6; ++showing) {
        // Read before Watch: the game is settled when the previous showing closes, not when the
        // next one starts.
        const InsideAdApp& app = ad->apps[ad->VideoIndex()];
        seen.insert(ad->VideoIndex());
        Watch();
        EXPECT_EQ(SkipText(), fmt::format("{}s", FirstCount()));
        EXPECT_EQ(Find<UiText>("ad_panel/Bar/gameName")->text, app.nameEn);
        // The last card is not up yet, so its text is reached through On.
        EXPECT_EQ(On<UiText>("finished_panel", "gameIntro")->text, app.introEn);
        EXPECT_EQ(Find<UiImage>("ad_panel/Bar/icon")->sprite, ad->sprites[ad->VideoIndex()]);
        GiveUp();
    }
    // Repeats fall together in the set: indices 0, 0, 1, 0, 1, 1 leave a size of 2.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(VideoAdvert, BothDownloadButtonsAskAGrownUpBeforeTheGamesStorePageOpens) {
    Open();
    const InsideAdApp& app = ad->apps[ad->VideoIndex()];
    const std::string store = "market://details?id=" + app.package;
    const Ref<ParentVerify> gate = ad->gate;
    const auto answer = [&](bool right) {
        // The wrong choice is the one after the right one, wrapping round: with answerIndex 3 it
        // is (3 + 1) % 4 = 0, the button Answer1. The index is read at each call, so a new
        // question is answered correctly too.
        const int index = right ? gate->answerIndex : (gate->answerIndex + 1) % 4;
        Tap("InsideRewardAd/ParentVerify/Card/Options/Answer" + std::to_string(index + 1));
        WaitFrames(2);
    };
    Watch();
    Wait(2);
    Tap("ad_panel/Bar/downloadBtn");
    WaitFrames(1);
    ASSERT_TRUE(IsShown("InsideRewardAd/ParentVerify")) << "a grown-up is asked first";
    EXPECT_TRUE(Host().device.openedUrls->empty());
    const std::string held = SkipText();
    const float at = Find<AnimationVideo>()->Seconds();
    answer(false);
    Wait(3);
    EXPECT_TRUE(Host().device.openedUrls->empty()) << "a wrong answer opens nothing";
    EXPECT_EQ(SkipText(), held) << "the countdown waits for the grown-up";
    EXPECT_EQ(Find<AnimationVideo>()->Seconds(), at);

    // The gate has stayed up after the wrong answer, so it is answered again without another tap
    // on the download button.
    answer(true);
    EXPECT_FALSE(IsShown("InsideRewardAd/ParentVerify"));
    EXPECT_EQ(*Host().device.openedUrls, std::vector{store});
    EXPECT_TRUE(IsShown("Toast/Strip/Message")) << "a desktop has no store, and says so";
    Wait(1.1f);
    EXPECT_NE(SkipText(), held) << "the video goes on";

    WaitUntil([&] { return IsShown("finished_panel"); });
    Tap("finished_panel/downloadBtn");
    WaitFrames(1);
    ASSERT_TRUE(IsShown("InsideRewardAd/ParentVerify"));
    Tap("InsideRewardAd/ParentVerify/Card/btnBack");
    WaitFrames(2);
    EXPECT_EQ(Host().device.openedUrls->size(), 1u) << "the way back opens nothing";
    Tap("finished_panel/downloadBtn");
    WaitFrames(1);
    answer(true);
    EXPECT_EQ(*Host().device.openedUrls, (std::vector{store, store}));
    EXPECT_TRUE(IsShown("finished_panel")) << "the reward stays earned";
    // One event for each tap on a download button, counted whether or not the gate is passed:
    // three taps, but only two pages opened.
    EXPECT_THAT(Events(), Contains("点击广告-" + app.nameZh).Times(3));
}

TEST_F(VideoAdvert, WhileTheGateIsUpOverTheLastCardOnlyItsOwnCloseIsThere) {
    Open();
    Watch();
    WaitUntil([&] { return IsShown("finished_panel"); });
    Tap("finished_panel/downloadBtn");
    WaitFrames(1);
    ASSERT_TRUE(IsShown("InsideRewardAd/ParentVerify"));
    EXPECT_FALSE(IsShown("finished_panel/closeBtn")) << "the card's close is not to be had through the gate";

    Tap("InsideRewardAd/ParentVerify/Card/btnBack");
    WaitFrames(2);
    EXPECT_FALSE(IsShown("InsideRewardAd/ParentVerify"));
    EXPECT_TRUE(IsShown("finished_panel/closeBtn")) << "the gate's close leads back to the card, whole";
    Tap("finished_panel/closeBtn");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("ad_panel"));
    EXPECT_EQ(Result(), "Rewards earned: 1    Given up: 0");
    EXPECT_TRUE(Host().device.openedUrls->empty());
}

TEST_F(VideoAdvert, ItsWordsAndDownloadPicturesFollowTheLanguage) {
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        const bool zh = language == platform::Language::chinese;
        Open(language);
        // Taken after Open, since the launch replaces ad and everything reached through it.
        const InsideAdApp& app = ad->apps[ad->VideoIndex()];
        Watch();
        EXPECT_EQ(Find<UiText>("adHint")->text, zh ? "广告" : "AD");
        EXPECT_EQ(Find<UiText>("ad_panel/Bar/gameName")->text, zh ? app.nameZh : app.nameEn);
        EXPECT_EQ(On<UiText>("skipHint_panel", "continue")->text, zh ? "继续观看" : "Continue");
        // Both sides are truth values: the English picture must be there in English and must not
        // be there in Chinese.
        EXPECT_EQ(On<UiImage>("finished_panel", "downloadBtn")->sprite == ad->downloadSpr_en, !zh);
        WaitUntil([&] { return ad->CanSkip(); });
        // Only the ending is compared, as the number before it depends on the clip's length.
        EXPECT_THAT(SkipText(), EndsWith(zh ? "s/跳过" : "s/Skip"));
    }
}

}  // namespace
