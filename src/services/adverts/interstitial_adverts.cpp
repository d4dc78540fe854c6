/*
 * Starts the advert service once consent permits and shows interstitials from one AdvertPool.
 * ShowAds respects a gap between adverts, kept in timeupAd, startTimer and totalTime: the end of
 * an advert starts the count and FixedUpdate runs it down. The FakeReward methods use the same
 * pool but neither check nor start the gap.
 */
#include "services/adverts/interstitial_adverts.h"

#include "engine/engine.h"
#include "services/adverts/advert_consent.h"
#include "services/analytics/my_flurry.h"
#include "services/services.h"

REGISTER(AdMobInterstitialAds, .role = Role::AddedAtRunTime);

namespace {

constexpr int kLongGapSteps = 1500;

struct AdvertService {
    bool started = false;
};

/// The gap after an advert, read when the advert service is made and again whenever a gap ends.
int GapSteps() {
    // Only the configured text "0" gives the long gap. Any other value, or none, gives 0, and the
    // gap then ends on the first fixed step after the advert.
    return MyFlurry::Instance()->GetConfig(MyFlurry::ad_interval) == "0" ? kLongGapSteps : 0;
}

}  // namespace

bool AdMobInterstitialAds::isInitMobileAdsSDK() {
    return PerRun<AdvertService>().started;
}

void AdMobInterstitialAds::InitMobileAds(bool attGranted) {
    const Ref<UMPController> consent = UMPController::Instance();
    // The listener is added before the consent flow starts, so an early completion is not missed.
    // InitAdmob is also tried directly below, and its started flag makes the later attempt do
    // nothing.
    consent->OnConsentCompleteEvent.Add(consent, [attGranted] { InitAdmob(attGranted); });
    if (attGranted) consent->Start("");
    InitAdmob(attGranted);
}

void AdMobInterstitialAds::InitAdmob(bool attGranted) {
    if (isInitMobileAdsSDK() || (attGranted && !Services::Consent().CanRequestAdverts())) return;
    PerRun<AdvertService>().started = true;
    Services::Adverts().Start();
}

void AdMobInterstitialAds::InitInterstitialAds(int adCount) {
    object->KeepAcrossScenes();
    interstitialAds.Fill(adCount);
}

void AdMobInterstitialAds::ShowAds(const CallBack<>& call) {
    const auto afterAdvert = [this, call] {
        call();
        timeupAd = false;
        startTimer = true;
    };
    // While the gap runs, the pool is not even asked. The gap begins in afterAdvert, so a call
    // that shows nothing does not prolong it.
    if (!timeupAd || !interstitialAds.Show({this, afterAdvert})) call();
}

void AdMobInterstitialAds::ShowAds_FakeReward_Report(const CallBack<bool>& call) {
    const auto report = [call](AdvertPool::Outcome outcome) { call(outcome.isContentOpened); };
    if (!interstitialAds.Show({this, report})) AdvertPool::ShowConnectError();
}

void AdMobInterstitialAds::ShowAds_FakeReward(const CallBack<>& call) {
    ShowAds_FakeReward_Report({this, [call](bool opened) {
                                   if (opened) call();
                               }});
}

void AdMobInterstitialAds::Awake() {
    totalTime = GapSteps();
}

void AdMobInterstitialAds::FixedUpdate() {
    if (!startTimer || --totalTime > 0) return;
    startTimer = false;
    timeupAd = true;
    totalTime = GapSteps();
}
