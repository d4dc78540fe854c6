/*
 * Plays the game under different advert and consent settings and checks what the player meets: the
 * banner, rewarded adverts, interstitials and the consent form. A test launches with a setting
 * where it needs one, enters a room, asks for an advert and looks for objects on the screen by
 * name while time passes. The fixture is itself an Entity, so it can be named as the owner of the
 * callbacks it hands to the adverts, and it counts the rewards paid. Failures are brought about
 * through fields of DesktopServices.
 */
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "play/play_test.h"
#include "playtest/aim.h"
#include "services/adverts/advert_consent.h"
#include "services/adverts/interstitial_adverts.h"
#include "services/adverts/rewarded_adverts.h"
#include "services/analytics/my_flurry.h"
#include "services/desktop/desktop_services.h"

namespace {

class Adverts : public PlayTest, public Entity {
protected:
    void LaunchWith(std::string_view setting) {
        platform::HostOptions options;
        options.settings.Set(setting);
        Launch(options);
    }
    // The two frames give the advert, or the alert in its place, time to come up before the caller
    // looks at the screen.
    void AskForReward() {
        AdMobRewardedAds::Instance()->ShowAds({this, [this] { ++rewards; }});
        WaitFrames(2);
    }
    static float MusicVolume() { return AudioManager::Instance()->musicAudioSource->volume; }

    int rewards = 0;
};

TEST_F(Adverts, ByDefaultNothingInterruptsTheGame) {
    Launch({.language = platform::Language::chinese});
    Enter("SelectRoom");
    EXPECT_FALSE(Within(60, [&] { return IsShown("Alert") || IsShown("ConsentForm") || IsShown("Banner"); }));
    EXPECT_EQ(Camera::Main()->viewport.Height(), 1);

    bool wentOn = false;
    AdMobInterstitialAds::Instance()->ShowAds({this, [&] { wentOn = true; }});
    // With no advert to show, the callback has run by the time ShowAds returns, so the game is not
    // held up even for a frame.
    EXPECT_TRUE(wentOn);
}

TEST_F(Adverts, TheBannerKeepsOffTheTitleAndTapsStillHitBelowIt) {
    LaunchWith("adverts=demo");
    Wait(4);
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_EQ(Camera::Main()->viewport.Height(), 1);

    Enter("SelectRoom");
    EXPECT_TRUE(IsShown("Banner"));
    // The banner takes an eighth of the height, 135 of 1080 pixels, and the room is drawn in the
    // seven eighths below it.
    EXPECT_FLOAT_EQ(Camera::Main()->viewport.Height(), 0.875f);
    Tap("ChangingRoom");
    WaitForRoom("GengYiShi");
    // Screen positions grow upwards: the button's centre must lie under 1080 - 135 = 945, with 50
    // more to spare for its upper half.
    EXPECT_LT(Ui::ScreenPosition(Find("BackBtn")).y, 1080 - 135 - 50);
}

// The calendar comes up over the map while the banner shows across the screen's top: its board and both its buttons
// stand clear of the banner, and take a finger.
TEST_F(Adverts, TheCalendarStandsClearOfTheBanner) {
    LaunchWith("adverts=demo");
    Enter("MagicStation");
    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    Wait(2.5f);
    ASSERT_TRUE(IsShown("Banner"));
    ASSERT_TRUE(IsShown("LayerDaily/Root"));
    const std::optional<Rect> banner = Aim::VisibleArea(Find("Banner"));
    ASSERT_TRUE(banner);
    for (const char* part : {"LayerDaily/Root/Bg", "AcceptBtn", "CloseBtn"}) {
        const std::optional<Rect> area = Aim::VisibleArea(Find(part));
        ASSERT_TRUE(area) << part;
        EXPECT_FALSE(area->Overlaps(*banner))
            << part << " reaches up to " << area->max.y << ", the banner down to " << banner->min.y;
    }
    Tap("AcceptBtn");
    EXPECT_EQ(Record().FuHuoPotion, 1);
    Tap("CloseBtn");
    Wait(1);
    EXPECT_FALSE(IsShown("LayerDaily/Root"));
}

TEST_F(Adverts, ARewardIsPaidOnlyForWatchingThroughAndTheGameWaitsMeanwhile) {
    Enter("DarkMagic");
    // This finger is still down when the advert opens; the game must have let go of it by the
    // check below.
    Down(Target::Pixel{{900, 900}}, 1);
    AskForReward();
    // Wait goes on counting during an advert while the game's own clock stands still, which is
    // what the comparison after it shows.
    const double frozenAt = Time::Now();
    Wait(3);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_THROW(Tap("BackBtn"), PlayError);
    // Closed after about three seconds, the advert pays nothing, while the second one, left alone
    // for 5.2 seconds, pays once and closes by itself.
    Tap("CloseAdvert");
    Wait(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_GT(MusicVolume(), 0);
    EXPECT_GT(Time::Now(), frozenAt + 5);

    AskForReward();
    Wait(5.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsShown("AdvertCard"));
    EXPECT_TRUE(Reported("播放激励视频的次数"));
}

TEST_F(Adverts, WithNoneToBeHadAnAlertShowsAndTheVolumeIsUntouched) {
    LaunchWith("adverts=none");
    Enter("SelectRoom");
    Wait(2);
    const float volume = MusicVolume();
    AskForReward();
    EXPECT_EQ(Find<UiText>("Alert/Card/Title")->text, "Connect Error");
    EXPECT_EQ(MusicVolume(), volume);
    EXPECT_EQ(AudioManager::Instance()->GetSoundVolume(), 1);
    Tap("AlertYes");
    EXPECT_FALSE(IsShown("Alert"));
    EXPECT_EQ(rewards, 0);
}

TEST_F(Adverts, AnInterstitialStandsInForARewardedAdvertThatFailed) {
    LaunchWith("adverts=demo");
    Enter("SelectRoom");
    // The failed showing must pay nothing and give the music back. The next request gets the
    // interstitial, although showing works again by then, and closing that one does pay.
    DesktopServices::Get().adverts.showFailure = "broken";
    AskForReward();
    EXPECT_EQ(rewards, 0);
    EXPECT_GT(MusicVolume(), 0);

    DesktopServices::Get().adverts.showFailure.reset();
    AskForReward();
    Tap("CloseAdvert");
    WaitFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Reported("激励视频播放出插屏的次数"));
}

TEST_F(Adverts, InterstitialsKeepTheirGap) {
    LaunchWith("adverts=demo");
    Enter("SelectRoom");
    MyFlurry::Instance()->firebaseDemo("0");
    // Tells whether an advert was shown: the callback runs at once if the gap is not over, and
    // later if an advert comes first. Waiting for it means the next request starts with no advert
    // open.
    const auto shows = [&] {
        bool wentOn = false;
        AdMobInterstitialAds::Instance()->ShowAds({this, [&] { wentOn = true; }});
        const bool waited = !wentOn;
        WaitUntil([&] { return wentOn; });
        return waited;
    };
    // The gap that follows the first advert was read before the setting changed; each later one reads it anew.
    EXPECT_TRUE(shows());
    Wait(0.1f);
    EXPECT_TRUE(shows());
    // 29 seconds are too few, and two more are enough, so the refused request in between does not
    // start the gap afresh.
    Wait(29);
    EXPECT_FALSE(shows());
    Wait(2);
    EXPECT_TRUE(shows());
}

TEST_F(Adverts, ALoadFindsItsSlotAfterAnEarlierOneWasRemoved) {
    AdvertPool pool(platform::AdvertKind::rewarded, {"", "", "", "", ""});
    platform::Failure& loadFailure = DesktopServices::Get().adverts.loadFailure;
    loadFailure = "only the first";
    pool.Fill(1);
    // The reset takes its place in the queue of replies between the two fills, so that the failure
    // meets the first load and not the later ones.
    Host().replies.Post([&] { loadFailure.reset(); });
    pool.Fill(2);
    WaitFrames(2);

    // Three adverts must be ready in a row. Each round plays one to its end and then lets the pool
    // clear it away.
    for (int shown = 0; shown < 3; ++shown) {
        ASSERT_TRUE(pool.Show({}));
        Wait(5.2f);
        pool.RunFinished();
    }
}

TEST_F(Adverts, ConsentIsAskedOnceAndLoadsWaitForIt) {
    LaunchWith("consent=required");
    WaitFor("ConsentForm");
    Enter("SelectRoom");
    // The form is still open in the new room, and until it is answered the advert library must not
    // have started.
    EXPECT_FALSE(AdMobInterstitialAds::isInitMobileAdsSDK());
    Tap("AlertYes");
    WaitFrames(3);
    EXPECT_TRUE(UMPController::Instance()->PrivacyOptionRequired());
    AskForReward();
    EXPECT_TRUE(IsShown("AdvertCard"));

    Restart();
    // The consent outlives the restart: loads may begin at once and the form stays away.
    EXPECT_TRUE(AdMobInterstitialAds::isInitMobileAdsSDK());
    EXPECT_FALSE(Within(1, [&] { return IsShown("ConsentForm"); }));
}

TEST_F(Adverts, ARefusalIsHonoured) {
    LaunchWith("consent=required");
    WaitFor("ConsentForm");
    Tap("AlertNo");
    Restart();
    // One condition covers both ways to break the refusal, asking again and starting the advert
    // library regardless.
    EXPECT_FALSE(Within(1, [&] { return IsShown("ConsentForm") || AdMobInterstitialAds::isInitMobileAdsSDK(); }));
}

}  // namespace
