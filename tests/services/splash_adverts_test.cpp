/*
 * Checks the launch splash and the app-open advert: which calls reach the ad client and in what
 * order, when listeners run, when the game is muted, and what coming back to the game shows. The
 * tests work through the AdmobExtension singleton and put a CountingClient in it where they need
 * to see the calls. InitAndSplashAds starts it all; before it, InitSplash and CacheOpenAd do not
 * get through to the client, and a return to the game shows no advert.
 */
#include "services/adverts/splash_open_ads.h"

#include <gmock/gmock.h>

#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/ui_text.h"
#include "play/play_test.h"
#include "services/adverts/admob_extension.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using VexaAdExt::AdmobExtension;

/// A desktop client that writes down what it is asked, and counts the app-open adverts it is asked to show.
struct CountingClient : VexaAdExt::AdmobExtClientDefault {
    int openAdsShown = 0;
    std::vector<std::string> asked;
    void Init() override { asked.push_back("Init"); }
    void InitSplash(const std::string& adId) override { asked.push_back("InitSplash " + adId); }
    void ShowSplash(float timeoutInSeconds) override {
        asked.push_back(fmt::format("ShowSplash {}", timeoutInSeconds));
        // Passed on so that the default client's own handling still runs; the other overrides only
        // take notes.
        AdmobExtClientDefault::ShowSplash(timeoutInSeconds);
    }
    void CacheOpenAd(const std::string& adId, int count) override {
        asked.push_back(fmt::format("CacheOpenAd {} {}", adId, count));
    }
    void ShowOpenAd() override { ++openAdsShown; }
};

class SplashAdverts : public PlayTest, public Entity {
protected:
    AdmobExtension& Ads() { return AdmobExtension::Instance(); }
    float Volume() const { return AudioManager::Instance()->musicAudioSource->volume; }
};

TEST_F(SplashAdverts, TheSplashIsOverAtOnceAndEachCallAddsItsListenersAgain) {
    int before = 0;
    Ads().SplashCompleteCallback.Add(this, [&] { ++before; });
    Ads().ShowSplash(6);
    EXPECT_EQ(before, 1) << "without Init a splash is over at once";
    EXPECT_FALSE(Ads().IsFromBackground());
    EXPECT_FALSE(Ads().IsInBackground());

    int first = 0, second = 0;
    AdMobSplashOpenAds::Instance()->InitAndSplashAds({this, [&] { ++first; }});
    EXPECT_EQ(first, 1) << "no splash unit, so it finished within the call";
    AdMobSplashOpenAds::Instance()->InitAndSplashAds({this, [&] { ++second; }});
    // The first listener is still attached, so the second call runs both.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    // One from the direct ShowSplash and one from each of the two launches, as this listener is
    // never taken off.
    EXPECT_EQ(before, 3);
}

TEST_F(SplashAdverts, TheLaunchAsksForASplashOfSixSecondsThenCachesOneAppOpenAdvert) {
    auto counting = std::make_unique<CountingClient>();
    // The reference is taken before the move, since the pointer is empty afterwards and the client
    // then belongs to Ads.
    const CountingClient& client = *counting;
    Ads().client = std::move(counting);
    // Both calls are dropped, not queued: "early" does not turn up in the list after the launch
    // either.
    Ads().InitSplash("early");
    Ads().CacheOpenAd("early", 1);
    EXPECT_THAT(client.asked, testing::IsEmpty()) << "nothing reaches the device before Init";

    AdMobSplashOpenAds::Instance()->InitAndSplashAds({});
    const MyID ids = MyConst::MyGameId();
    EXPECT_THAT(client.asked, testing::ElementsAre("Init", "InitSplash " + ids.Ad_splash, "ShowSplash 6",
                                                   fmt::format("CacheOpenAd {} 1", ids.Ad_open)));
}

TEST_F(SplashAdverts, TheAppOpenAdvertMutesTheGameWhileItIsShown) {
    AdMobSplashOpenAds::Instance()->InitAndSplashAds({});
    Ads().OnOpenAdShowed();
    // Music and sound are muted apart, so both are checked: one on its audio source, the other
    // through the manager.
    EXPECT_EQ(Volume(), 0);
    EXPECT_EQ(AudioManager::Instance()->GetSoundVolume(), 0);
    Ads().OnOpenAdComplete();
    EXPECT_EQ(Volume(), 1);
    EXPECT_EQ(AudioManager::Instance()->GetSoundVolume(), 1);
}

TEST_F(SplashAdverts, ComingBackShowsTheAppOpenAdvertOnlyOnceStarted) {
    auto counting = std::make_unique<CountingClient>();
    const CountingClient& client = *counting;
    Ads().client = std::move(counting);
    // Fetching the instance does not start it, so the loss and return of focus below must show
    // nothing, even after a full second.
    AdMobSplashOpenAds::Instance();
    SetFocus(false);
    SetFocus(true);
    Wait(1);
    EXPECT_EQ(client.openAdsShown, 0);

    AdMobSplashOpenAds::Instance()->InitAndSplashAds({});
    SetFocus(false);
    SetFocus(true);
    Wait(0.1f);
    // Nothing by 0.1 seconds and one advert by 0.3, so the delay lies between the two.
    EXPECT_EQ(client.openAdsShown, 0) << "it waits a moment";
    Wait(0.2f);
    EXPECT_EQ(client.openAdsShown, 1);
}

TEST_F(SplashAdverts, VersionsCompareAsDottedNumbers) {
    struct Case {
        const char *version, *least;
        bool atLeast;
    };
    // Compared as text, 1.10 would come before 1.9; as numbers, 10 is above 9. An empty version
    // counts as lower than 1.0.
    for (const Case& c : {Case{"1.0", "1", true}, Case{"1.10", "1.9", true}, Case{"1.9", "1.10", false},
                          Case{"0.0.1", "1.0", false}, Case{"1.0.1", "1.0", true}, Case{"", "1.0", false}}) {
        EXPECT_EQ(VersionAtLeast(c.version, c.least), c.atLeast) << c.version << " against " << c.least;
    }
    EXPECT_FALSE(AdMobSplashOpenAds::IsReviewed_IOS()) << "a new record holds 0.0.1";
    Record().storeVersion_ios = "1.0";
    EXPECT_TRUE(AdMobSplashOpenAds::IsReviewed_IOS());
}

TEST_F(SplashAdverts, TheGalleryWritesEachStepAndReport) {
    OpenGallery();
    Tap("TabSplash");
    WaitFrames(1);
    const Ref<UiText> log = Find<UiText>("SplashLog");
    // Matching across the line breaks checks the order too: the splash is shown, then complete,
    // and only then does the cache call follow.
    EXPECT_THAT(log->text, HasSubstr("call show splash timeout 6f\nSplash Complete\ncall cache "));
    Tap("RunSplash");
    WaitFrames(1);
    EXPECT_THAT(log->text, EndsWith("Splash Complete\nthe title comes next"));
}

}  // namespace
