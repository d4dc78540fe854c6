#include "platform/build_settings.h"

#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string BuildSettings::*> kTexts[] = {
    {"app_id", &BuildSettings::appId},
    {"banner_id", &BuildSettings::bannerId},
    {"interstitial_id", &BuildSettings::interstitialId},
    {"rewarded_id", &BuildSettings::rewardedId},
    {"promotion_host", &BuildSettings::promotionHost},
    {"poll_host", &BuildSettings::pollHost},
    {"identity_host", &BuildSettings::identityHost},
    {"country", &BuildSettings::country},
    {"recommended_package", &BuildSettings::recommendedPackage},
};

template <class T>
T Choose(std::string_view key, std::string_view value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (name == value) return choice;
        names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    }
    throw std::invalid_argument(fmt::format("setting '{}' must be one of {}, not '{}'", key, names, value));
}

}  // namespace

void BuildSettings::Set(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("a setting is written KEY=VALUE, not '{}'", assignment));
    }
    const std::string_view key = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);

    if (key == "adverts") {
        adverts = Choose<AdvertMode>(
            key, value, {{"local", AdvertMode::local}, {"demo", AdvertMode::demo}, {"none", AdvertMode::none}});
        return;
    }
    if (key == "consent") {
        consentRequired = Choose<bool>(key, value, {{"none", false}, {"required", true}});
        return;
    }
    for (const auto& [name, member] : kTexts) {
        if (name == key) {
            this->*member = value;
            return;
        }
    }
    throw std::invalid_argument(fmt::format("there is no setting '{}'; there are {}", key, Keys()));
}

std::string BuildSettings::Keys() {
    std::string keys = "adverts (local, demo, none), consent (none, required)";
    for (const auto& text : kTexts) keys += fmt::format(", {}", text.first);
    return keys;
}

}  // namespace platform
