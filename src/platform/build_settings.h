#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Which adverts there are to be had.
enum class AdvertMode {
    local,  ///< Rewarded adverts only, so that a ghost can always be revived and a machine repaired.
    demo,   ///< Banners and interstitials as well.
    none,   ///< Every load fails.
};

/// The settings of this build. Change a default here, or one run with `--set KEY=VALUE`.
/// As they stand, the game is whole, offline and private.
struct BuildSettings {
    std::string appId = "org.marigold.hospital";
    std::string bannerId = "banner";
    std::string interstitialId = "interstitial";
    std::string rewardedId = "rewarded";
    std::string promotionHost;
    std::string pollHost;  ///< The vote service: the poll and the questionnaire.
    std::string identityHost;
    std::string appInfoHost;     ///< Tells whether a newer version is out.
    std::string crossPromoHost;  ///< Our other games, for the promotion pages.
    std::string voteHost;        ///< Where a rating is sent.
    std::string privacyHost;     ///< Serves the privacy policy; without one the game shows its own.
    std::string storeHost;       ///< The store's web pages for a game.
    std::string productName = "Marigold Hospital";
    std::string country = "US";
    std::string recommendedPackage;  ///< Another game to recommend on the title screen.
    AdvertMode adverts = AdvertMode::local;
    bool consentRequired = false;

    /// Applies one "KEY=VALUE". Throws std::invalid_argument, naming what would have been right.
    void Set(std::string_view assignment);

    /// The host of that name: "privacy" for `privacyHost`, and so on; empty for a name that is none.
    const std::string& Host(std::string_view name) const;

    /// The keys that `Set` knows, for help texts.
    static std::string Keys();
};

}  // namespace platform
