#pragma once

#include "core/mono_singleton.h"
#include "services/adverts/advert_pool.h"

/// Shows a full-screen advert at a pause in the game, when one is ready and the last was long enough ago.
class AdMobInterstitialAds : public MonoSingleton<AdMobInterstitialAds> {
public:
    /// Starts the consent flow, and the advert service as soon as consent allows.
    static void InitMobileAds(bool attGranted);
    static bool isInitMobileAdsSDK();

    void InitInterstitialAds(int adCount);
    bool HaveLoadedAds() const { return interstitialAds.HasReady(); }

    /// `call` runs when the advert has gone, or at once when none is shown.
    void ShowAds(const CallBack<>& call);
    /// Shows one whatever the gap; `call` runs only if it opened. With none ready, an alert shows.
    void ShowAds_FakeReward(const CallBack<>& call);
    /// The same, but `call` also hears of an advert that failed to open.
    void ShowAds_FakeReward_Report(const CallBack<bool>& call);

    void Awake() override;
    void Update() override { interstitialAds.RunFinished(); }
    void FixedUpdate() override;

private:
    static void InitAdmob(bool attGranted);

    AdvertPool interstitialAds{platform::AdvertKind::interstitial,
                               {.loading = "start load InterstitialAd",
                                .loadFailed = "---插屏加载失败 with error : ",
                                .opened = "插屏显示",
                                .closed = "插屏关闭",
                                .showFailed = "---插屏没显示出来 with error : "}};
    /// The last advert was long enough ago.
    bool timeupAd = true;
    /// The gap is being counted down.
    bool startTimer = false;
    int totalTime = 0;  ///< Fixed steps left of the gap.
};
