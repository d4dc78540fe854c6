/*
 * Shows rewarded adverts from its own AdvertPool and turns each outcome into a yes or no for the
 * caller. When the pool refuses, it falls back on a loaded interstitial, and failing that on an
 * alert.
 */
#include "services/adverts/rewarded_adverts.h"

#include "engine/engine.h"
#include "services/adverts/interstitial_adverts.h"
#include "services/analytics/my_flurry.h"

REGISTER(AdMobRewardedAds, .role = Role::AddedAtRunTime);

void AdMobRewardedAds::InitRewardAds(int adCount) {
    object->KeepAcrossScenes();
    rewardedAds.Fill(adCount);
}

void AdMobRewardedAds::ShowAds(const CallBack<>& call) {
    ShowAds_Report({this, [call](bool earned) {
                        if (earned) call();
                    }});
}

void AdMobRewardedAds::ShowAds_Report(const CallBack<bool>& call) {
    // Even a refused Show is useful, since it orders new adverts if the pool has run empty. The
    // event below counts showings started, not rewards earned.
    if (rewardedAds.Show({this, [call](AdvertPool::Outcome outcome) { call(outcome.isReward); }})) {
        MyFlurry::LogEvent("播放激励视频的次数");
    } else if (AdMobInterstitialAds::Instance()->HaveLoadedAds()) {
        MyFlurry::LogEvent("激励视频播放出插屏的次数");
        AdMobInterstitialAds::Instance()->ShowAds_FakeReward({this, [call] { call(true); }});
    } else {
        AdvertPool::ShowConnectError();
    }
}
