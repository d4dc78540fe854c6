/*
 * Forwards advert calls to one client once `Init` has run, and passes on what it reports as
 * events. Before that the questions answer false, and `ShowSplash` raises `SplashCompleteCallback`
 * itself, so that a launch waiting for the splash can go on.
 */
#include "services/adverts/admob_extension.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace VexaAdExt {

void AdmobExtClientDefault::ShowSplash(float /*timeoutInSeconds*/) {
    AdmobExtension::Instance().SplashCompleteCallback();
}

AdmobExtension& AdmobExtension::Instance() {
    AdmobExtension& instance = PerRun<AdmobExtension>();
    // Filled whenever it is found empty, so the methods below use `client` without a check.
    if (!instance.client) instance.client = std::make_unique<AdmobExtClientDefault>();
    return instance;
}

void AdmobExtension::Init() {
    // Set first, so that calls made from within the client's own `Init` already get through.
    inited = true;
    client->Init();
}

void AdmobExtension::InitSplash(const std::string& adId) {
    if (inited) client->InitSplash(adId);
}

void AdmobExtension::ShowSplash(float timeoutInSeconds) {
    if (inited) {
        client->ShowSplash(timeoutInSeconds);
    } else {
        SplashCompleteCallback();
    }
}

void AdmobExtension::CacheOpenAd(const std::string& adId, int count) {
    if (inited) client->CacheOpenAd(adId, count);
}

void AdmobExtension::ShowOpenAd() {
    if (inited) client->ShowOpenAd();
}

bool AdmobExtension::IsInBackground() {
    // False before `Init`, even though the default client would answer true.
    return inited && client->IsAppBackground();
}

void AdmobExtension::AddTestDevice(const std::string& device) {
    if (inited) client->AddTestDevice(device);
}

bool AdmobExtension::IsFromBackground() {
    return inited && client->IsFromBackground();
}

void AdmobExtension::OnSplashFailed(const std::string& reason) {
    LogDebug("splash failed {}", reason);
    SplashFailedCallback(reason);
}

}  // namespace VexaAdExt
