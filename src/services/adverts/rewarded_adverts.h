#pragma once

#include "core/mono_singleton.h"
#include "services/adverts/advert_pool.h"

/// Shows an advert that pays for being watched. An interstitial stands in when none is ready.
class AdMobRewardedAds : public MonoSingleton<AdMobRewardedAds> {
public:
    void InitRewardAds(int adCount);

    /// `call` runs when the advert has gone, and only if it earned the reward. With none ready, an alert shows.
    void ShowAds(const CallBack<>& call);
    /// The same, but `call` also hears of an advert that was closed early or failed.
    void ShowAds_Report(const CallBack<bool>& call);

    void Update() override { rewardedAds.RunFinished(); }

private:
    AdvertPool rewardedAds{platform::AdvertKind::rewarded,
                           {.loading = "start load RewardedAd",
                            .loadFailed = "激励视频加载失败 with error : ",
                            .opened = "激励视频显示",
                            .closed = "激励视频关闭",
                            .showFailed = "激励视频没显示出来 with error : "}};
};
