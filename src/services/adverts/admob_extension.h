#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace VexaAdExt {

/// The device's side of the splash and app-open adverts.
class IAdmobExtClient {
public:
    virtual ~IAdmobExtClient() = default;
    virtual void Init() = 0;
    virtual void InitSplash(const std::string& adId) = 0;
    virtual void ShowSplash(float timeoutInSeconds) = 0;
    virtual void CacheOpenAd(const std::string& adId, int count) = 0;
    virtual void ShowOpenAd() = 0;
    virtual bool IsAppBackground() = 0;
    virtual void AddTestDevice(const std::string& device) = 0;
    virtual bool IsFromBackground() = 0;
};

/// A desktop shows neither kind: a splash is over as soon as it is asked for.
class AdmobExtClientDefault : public IAdmobExtClient {
public:
    void Init() override {}
    void InitSplash(const std::string& /*adId*/) override {}
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string& /*adId*/, int /*count*/) override {}
    void ShowOpenAd() override {}
    bool IsAppBackground() override { return true; }
    void AddTestDevice(const std::string& /*device*/) override {}
    bool IsFromBackground() override { return true; }
};

/// The game's one way to the splash advert at launch and the app-open advert on coming back. It keeps what the
/// device reports in six events, each heard by its listeners in the order they were added.
class AdmobExtension {
public:
    /// Made on first use, with the client of this kind of device.
    static AdmobExtension& Instance();

    std::unique_ptr<IAdmobExtClient> client;
    bool inited = false;

    Event<> SplashCompleteCallback;
    Event<std::string> SplashFailedCallback;
    Event<> OpenAdLoadedCallback;
    Event<std::string> OpenAdFailedCallback;
    Event<> OpenAdShowedCallback;
    Event<> OpenAdCompleteCallback;

    // Until `Init`, none of these reaches the client, and a splash is over at once.
    void Init();
    void InitSplash(const std::string& adId);
    void ShowSplash(float timeoutInSeconds);
    void CacheOpenAd(const std::string& adId, int count);
    void ShowOpenAd();
    bool IsInBackground();
    void AddTestDevice(const std::string& device);
    bool IsFromBackground();

    // What the device reports.
    void OnSplashComplete() { SplashCompleteCallback(); }
    void OnSplashFailed(const std::string& reason);
    void OnOpenAdLoaded() { OpenAdLoadedCallback(); }
    void OnOpenAdFailed(const std::string& reason) { OpenAdFailedCallback(reason); }
    void OnOpenAdShowed() { OpenAdShowedCallback(); }
    void OnOpenAdComplete() { OpenAdCompleteCallback(); }
};

}  // namespace VexaAdExt
