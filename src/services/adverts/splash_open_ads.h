#pragma once

#include "core/mono_singleton.h"

/// The splash advert at launch and the app-open advert when the game comes back from the background. The app-open
/// advert mutes the game while it is shown.
class AdMobSplashOpenAds : public MonoSingleton<AdMobSplashOpenAds> {
public:
    /// `onSplashFinished` runs when the splash reports that it is over, which without a splash unit is at once.
    /// Each call adds its listeners again.
    void InitAndSplashAds(const CallBack<>& onSplashFinished);
    static void ChangeAudioVolume(int volume);
    /// Whether the store already has this version.
    static bool IsReviewed_IOS();

    void OnFocus(bool focused) override;
};

/// Whether the dotted version `version` is `least` or later: "1.10" is after "1.9", and "1.0" is "1".
bool VersionAtLeast(const std::string& version, const std::string& least);
