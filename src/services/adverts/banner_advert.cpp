/*
 * Drives a single banner view through the advert service and tells MyEvent listeners how much
 * height it takes. LoadBanner creates it hidden; ShowBanner reveals it, or sets loadbanner so that
 * the load's reply calls ShowBanner again. While it is shown, Update watches for a change of
 * orientation and starts a routine that keeps reporting the height.
 */
#include "services/adverts/banner_advert.h"

#include "core/my_event.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "services/analytics/my_flurry.h"
#include "services/services.h"

REGISTER(AdMobBannerAds, .role = Role::AddedAtRunTime);

namespace {

constexpr float kTurningSeconds = 1.5f;

bool PlanHasBanner() {
    const auto plan = MyFlurry::Instance()->GetConfig(MyFlurry::planTestKey);
    // A plan that is not configured comes back as nullopt, which differs from both strings, so the
    // banner is allowed.
    return plan != "C" && plan != "D";
}

}  // namespace

float AdMobBannerAds::HeightInPixels() const {
    return hasBannerView ? Services::Adverts().BannerHeightInPixels() : 0;
}

void AdMobBannerAds::LoadBanner() {
    if (!PlanHasBanner() || hasBannerView) return;
    hasBannerView = true;
    Load();
    HideBanner();
}

void AdMobBannerAds::Load() {
    const auto onReply = [this](const platform::Failure& failure) {
        loaded = !failure;
        if (failure) return LogDebug("Banner view failed to load an ad with error : {}", *failure);
        LogDebug("Handle Admob Banner Loaded");
        if (loadbanner) ShowBanner();
    };
    Services::Adverts().LoadBanner(Engine::Host().settings.bannerId, CallBack<platform::Failure>(this, onReply));
}

void AdMobBannerAds::ShowBanner() {
    if (!PlanHasBanner() || Scene::Name() == "Start" || !hasBannerView) return;
    if (!loaded) {
        loadbanner = true;
        return Load();
    }
    LogDebug("show banner----real");
    isShow = true;
    Services::Adverts().SetBannerShown(true);
    MyEvent::Instance()->BannerHeightInPixel(HeightInPixels());
}

void AdMobBannerAds::HideBanner() {
    if (!hasBannerView) return;
    isShow = false;
    Services::Adverts().SetBannerShown(false);
    // HeightInPixels does not look at isShow and would still give the hidden banner's height, so
    // zero is sent outright.
    MyEvent::Instance()->BannerHeightInPixel(0);
}

void AdMobBannerAds::Update() {
    if (isShow && Engine::Host().device.orientation != curDeviceOrientation) Run(ReportWhileTurning());
}

Routine AdMobBannerAds::ReportWhileTurning() {
    for (float elapsed = 0; elapsed < kTurningSeconds && isShow; elapsed += Time::Delta()) {
        // Storing the new orientation ends the mismatch that Update tests for; otherwise Update
        // would start another routine every frame.
        curDeviceOrientation = Engine::Host().device.orientation;
        MyEvent::Instance()->BannerHeightInPixel(HeightInPixels());
        co_await NextFrame();
    }
}
