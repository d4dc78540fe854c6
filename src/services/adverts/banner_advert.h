#pragma once

#include "core/mono_singleton.h"
#include "platform/device.h"

/// The one banner, across the top of the main scene. The cameras hear of its height and make room for it.
class AdMobBannerAds : public MonoSingleton<AdMobBannerAds> {
public:
    bool isShow = false;

    float HeightInPixels() const;
    /// Makes the banner, hidden, and starts loading it.
    void LoadBanner();
    /// Shows it now, or as soon as it has loaded.
    void ShowBanner();
    void HideBanner();

    void Start() override { object->KeepAcrossScenes(); }
    void Update() override;

private:
    void Load();
    Routine ReportWhileTurning();

    bool hasBannerView = false;
    bool loaded = false;
    bool loadbanner = false;  ///< It was asked for before it had loaded.
    platform::Orientation curDeviceOrientation = platform::Orientation::landscapeLeft;
};
