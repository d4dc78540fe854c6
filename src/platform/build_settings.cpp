/*
 * Turns KEY=VALUE texts into the fields of BuildSettings. Set tests a value before it stores it,
 * so a refused one leaves the settings as they were. Two settings are choices from a fixed list;
 * the others are rows of kTexts, which name the field, its test and the words for the error. Host
 * and Keys read the same table, so a new row serves all three.
 */
#include "platform/build_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr size_t kLongest = 100;

bool IsWordCharacter(char c) {
    // The cast matters: isalnum is undefined for a negative char, which a byte from 0x80 up can
    // be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Words of letters, digits and '_' that begin with a letter, joined by dots: "org.marigold.hospital".
bool IsPackage(std::string_view text) {
    // With dots at the ends and double dots ruled out, no word can be empty.
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != text.npos) return false;
    // At least two words: "hospital" alone is refused, "org.hospital" is accepted.
    if (text.find('.') == text.npos) return false;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool begins = at == 0 || text[at - 1] == '.';
        // Only the first character of a word must be a letter: "org.go2" passes, "org.2go" does
        // not.
        if (begins && !std::isalpha(static_cast<unsigned char>(text[at]))) return false;
        if (!IsWordCharacter(text[at]) && text[at] != '.') return false;
    }
    return true;
}

bool IsPackageOrNothing(std::string_view text) {
    return text.empty() || IsPackage(text);
}

bool IsAdvertUnit(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return IsWordCharacter(c) || std::string_view("-./:").find(c) != std::string_view::npos;
    });
}

/// "example.org", "127.0.0.1:8080", or nothing.
bool IsHostOrNothing(std::string_view text) {
    const size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    // Without a colon there is no port to test, so "1" is used to pass the tests below.
    // "example.org:" has an empty port and is refused.
    const std::string_view port = colon == text.npos ? "1" : text.substr(colon + 1);
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; };
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return text.empty() || (!name.empty() && std::ranges::all_of(name, isName) && !port.empty() && port.size() <= 5 &&
                            std::ranges::all_of(port, isDigit));
}

bool IsProductName(std::string_view text) {
    // Refuses control characters such as a line break. The parameter is unsigned so that the bytes
    // of UTF-8 letters count as 0x80 and up, not as negative numbers below the space.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c != 0x7f; });
}

bool IsCountry(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// One setting that is free text. `wants` ends the sentence "setting '...' wants ...", so it must
// read well there.
struct Text {
    std::string_view key;
    std::string BuildSettings::*member;
    bool (*fits)(std::string_view);
    std::string_view wants;
};

constexpr std::string_view kPackage = "a package name such as org.marigold.hospital";
constexpr std::string_view kUnit = "letters, digits and - . / : _";
constexpr std::string_view kHost = "a host such as example.org or 127.0.0.1:8080, or nothing";

// Host finds its rows by the ending "_host", so a key for a host must keep it.
const Text kTexts[] = {
    {"app_id", &BuildSettings::appId, IsPackage, kPackage},
    {"banner_id", &BuildSettings::bannerId, IsAdvertUnit, kUnit},
    {"interstitial_id", &BuildSettings::interstitialId, IsAdvertUnit, kUnit},
    {"rewarded_id", &BuildSettings::rewardedId, IsAdvertUnit, kUnit},
    {"promotion_host", &BuildSettings::promotionHost, IsHostOrNothing, kHost},
    {"poll_host", &BuildSettings::pollHost, IsHostOrNothing, kHost},
    {"identity_host", &BuildSettings::identityHost, IsHostOrNothing, kHost},
    {"app_info_host", &BuildSettings::appInfoHost, IsHostOrNothing, kHost},
    {"cross_promo_host", &BuildSettings::crossPromoHost, IsHostOrNothing, kHost},
    {"vote_host", &BuildSettings::voteHost, IsHostOrNothing, kHost},
    {"privacy_host", &BuildSettings::privacyHost, IsHostOrNothing, kHost},
    {"store_host", &BuildSettings::storeHost, IsHostOrNothing, kHost},
    {"product_name", &BuildSettings::productName, IsProductName, "a name of printable characters"},
    {"country", &BuildSettings::country, IsCountry, "two capital letters such as US"},
    {"recommended_package", &BuildSettings::recommendedPackage, IsPackageOrNothing, "a package name, or nothing"},
};

/// The value as it may be shown on one line of a message.
std::string Shown(std::string_view value) {
    constexpr size_t kShown = 40;
    std::string shown;
    // A line break or other unprintable byte becomes '?'. The cut counts bytes: 41 of them show as
    // 40 and "...".
    for (const char c : value.substr(0, kShown)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return value.size() > kShown ? shown + "..." : shown;
}

// Callers must name T, as it cannot be deduced from nested braces.
template <class T>
T Choose(std::string_view key, std::string_view value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (name == value) return choice;
        // Gathers the names in passing, so that after a loop without a match the message can list
        // them all, as in "local, demo, none".
        names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    }
    throw std::invalid_argument(fmt::format("setting '{}' must be one of {}, not '{}'", key, names, Shown(value)));
}

}  // namespace

void BuildSettings::Set(std::string_view assignment) {
    // Only the first '=' divides: "a=b=c" is the key "a" with the value "b=c". Nothing after it is
    // an empty value, so "poll_host=" clears that host.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("a setting is written KEY=VALUE, not '{}'", Shown(assignment)));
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
    for (const Text& text : kTexts) {
        if (text.key != key) continue;
        // Tested before the setting's own rule, so an overlong value is reported by its length and
        // is not repeated in the message.
        if (value.size() > kLongest) {
            throw std::invalid_argument(fmt::format("setting '{}' is at most {} characters long", key, kLongest));
        }
        if (!text.fits(value)) {
            throw std::invalid_argument(fmt::format("setting '{}' wants {}, not '{}'", key, text.wants, Shown(value)));
        }
        // The row's member pointer picks the field, so this one line stores every text setting.
        this->*text.member = value;
        return;
    }
    throw std::invalid_argument(fmt::format("there is no setting '{}'; there are {}", Shown(key), Keys()));
}

const std::string& BuildSettings::Host(std::string_view name) const {
    // Static, because the caller gets a reference that must outlast this call. A reference to a
    // real host lasts as long as these settings.
    static const std::string kNone;
    for (const Text& text : kTexts) {
        // The 5 is the length of "_host": "app_info_host" is found as "app_info", while "app_id"
        // has no such ending and is passed over.
        if (text.key.ends_with("_host") && text.key.substr(0, text.key.size() - 5) == name) return this->*text.member;
    }
    return kNone;
}

std::string BuildSettings::Keys() {
    // These two are not in the table, so this text must be kept in step with the choices in Set.
    std::string keys = "adverts (local, demo, none), consent (none, required)";
    for (const Text& text : kTexts) keys += fmt::format(", {}", text.key);
    return keys;
}

}  // namespace platform
