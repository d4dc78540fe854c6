/*
 * Connects the splash and app-open adverts of AdmobExtension to the game. InitAndSplashAds adds
 * the listeners, shows the splash and caches an app-open advert, which OnFocus later shows on a
 * return from the background. Dotted versions are compared as lists of numbers, which
 * IsReviewed_IOS uses to set the store's version against the build's.
 */
#include "services/adverts/splash_open_ads.h"

#include <charconv>

#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "services/adverts/admob_extension.h"
#include "services/adverts/advert_volume.h"

REGISTER(AdMobSplashOpenAds, .role = Role::AddedAtRunTime);

using VexaAdExt::AdmobExtension;

namespace {

constexpr float kSplashTimeoutSeconds = 6;
constexpr float kOpenAdDelaySeconds = 0.2f;

std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // "1.10.0" is read as 1, 10 and 0, and the final zero is then dropped, leaving {1, 10}. The <=
    // lets an empty text yield one part, {0}. A part that does not begin with a number stays 0,
    // because from_chars leaves its target untouched on failure.
    for (size_t start = 0; start <= version.size();) {
        const size_t dot = std::min(version.find('.', start), version.size());
        int number = 0;
        std::from_chars(version.data() + start, version.data() + dot, number);
        numbers.push_back(number);
        start = dot + 1;
    }
    while (numbers.size() > 1 && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

bool VersionAtLeast(const std::string& version, const std::string& least) {
    // Vectors compare number by number, and a list that is the start of a longer one is the
    // smaller: {1, 2} comes before {1, 2, 1}.
    return VersionNumbers(version) >= VersionNumbers(least);
}

void AdMobSplashOpenAds::InitAndSplashAds(const CallBack<>& onSplashFinished) {
    object->KeepAcrossScenes();
    AdmobExtension& ads = AdmobExtension::Instance();
    // All listeners are in place before Init and ShowSplash, since the splash may report its end
    // during those calls.
    ads.SplashCompleteCallback.Add(this, [onSplashFinished] {
        onSplashFinished();
        LogDebug("Splash Complete");
    });
    ads.SplashFailedCallback.Add(this, [](const std::string& reason) { LogDebug("Splash failed {}", reason); });
    ads.OpenAdCompleteCallback.Add(this, [] {
        LogDebug("open ad complete");
        ChangeAudioVolume(1);
    });
    ads.OpenAdFailedCallback.Add(this, [](const std::string& reason) { LogDebug("open ad failed {}", reason); });
    ads.OpenAdShowedCallback.Add(this, [] {
        LogDebug("open ad showed");
        ChangeAudioVolume(0);
    });
    ads.OpenAdLoadedCallback.Add(this, [] { LogDebug("open ad loaded"); });

    ads.Init();
    const MyID ids = MyConst::MyGameId();
    LogDebug("init splash {}", ids.Ad_splash);
    ads.InitSplash(ids.Ad_splash);
    LogDebug("call show splash timeout 6f");
    ads.ShowSplash(kSplashTimeoutSeconds);
    LogDebug("call cache {}", ids.Ad_open);
    ads.CacheOpenAd(ids.Ad_open, 1);
}

void AdMobSplashOpenAds::ChangeAudioVolume(int volume) {
    SetGameVolume(volume);
}

bool AdMobSplashOpenAds::IsReviewed_IOS() {
    const std::string& store = Record().storeVersion_ios;
    LogDebug("{}   {}", store, MARIGOLD_VERSION);
    return VersionAtLeast(store, MARIGOLD_VERSION);
}

void AdMobSplashOpenAds::OnFocus(bool focused) {
    // Focus can return without the game having been in the background, and then no advert is due.
    if (!focused || !AdmobExtension::Instance().IsFromBackground()) return;
    LogDebug("try to show open ad");
    After(Seconds(kOpenAdDelaySeconds), [] { AdmobExtension::Instance().ShowOpenAd(); });
}
