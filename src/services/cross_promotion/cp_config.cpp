/*
 * Turns the server's JSON reply into the lists the pages show, and holds what they share for the
 * run. Config::Parse reads the text into `config`, then ConfigData::Parse completes the icons and
 * picks the lists; only after both succeed is `isReady` set and OnReady raised. The CPNSData
 * functions hand out members of one per-run CrossPromotion, so callers meet on the same
 * configuration and events.
 */
#include "services/cross_promotion/cp_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/per_run.h"
#include "services/cross_promotion/cp_manager.h"

namespace {

struct CrossPromotion {
    Config config;
    Event<std::string> onLogEvent;
    Event<bool> onParentVerified;
};

Config::GameItem ReadGame(const nlohmann::json& json) {
    return {.icon = json.value("icon", ""), .link = json.value("link", "")};
}

/// Throws when a field is there but of another kind, so that a reply that is not ours is not half believed.
Config::ConfigData Read(const nlohmann::json& json) {
    Config::ConfigData data{
        .status = json.value("status", ""),
        .parentBtn = json.value("parentBtn", ""),
        .baseUrl = json.value("baseUrl", ""),
        .hoticon = json.value("hoticon", ""),
        .rec = ReadGame(json.value("rec", nlohmann::json::object())),
        .newGame = ReadGame(json.value("newGame", nlohmann::json::object())),
        .feature = ReadGame(json.value("feature", nlohmann::json::object())),
        .reclist = json.value("reclist", std::vector<int>{}),
        .list = json.value("list", std::vector<int>{}),
    };
    for (const nlohmann::json& game : json.value("games", nlohmann::json::array()))
        data.games.push_back(ReadGame(game));
    return data;
}

/// The games at `places`, in order; false when a place lies outside `games`.
bool Pick(const std::vector<Config::GameItem>& games, const std::vector<int>& places,
          std::vector<Config::GameItem>& picked) {
    picked.clear();
    for (const int place : places) {
        if (place < 0 || place >= int(games.size())) return false;
        picked.push_back(games[place]);
    }
    return true;
}

}  // namespace

bool Config::ConfigData::Parse() {
    // The addresses come before the lists, because Pick copies the games with their icons as they
    // are then. Running this twice on the same data would put `baseUrl` in front twice.
    for (GameItem* game : {&newGame, &feature, &rec}) game->icon = baseUrl + game->icon;
    if (!hoticon.empty()) hoticon = baseUrl + hoticon;
    for (GameItem& game : games) game.icon = baseUrl + game.icon;
    // With three games, a `reclist` of {2, 0} gives the third game and then the first; a 3 in it
    // fails the whole reply.
    if (!Pick(games, reclist, startPageList) || !Pick(games, list, detailList)) return false;
    if (const Ref<CPManager> manager = CPManager::Instance()) {
        manager->AppendIcon(rec.icon);
        if (!hoticon.empty()) manager->AppendIcon(hoticon);
    }
    return true;
}

void Config::Parse(const std::string& content) {
    if (content.empty()) return;
    // Text that is not JSON gives a discarded value instead of an exception; that is no object
    // either, so it ends in the same warning below.
    const nlohmann::json json = nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
    try {
        if (!json.is_object()) throw std::invalid_argument("no object");
        // Read finishes before the assignment, so a reply that throws leaves the earlier `config`
        // as it was.
        config = Read(json);
    } catch (const std::exception& fault) {
        LogWarning("the promotion's configuration cannot be read: {}", fault.what());
        return;
    }
    // From here on `config` holds the reply even if it is turned off or refused, so IsReady, not a
    // filled `config`, tells whether it can be used.
    if (config.status == "off") return;
    if (!config.Parse()) {
        LogWarning("the promotion's configuration lists a game it does not have");
        return;
    }
    isReady = true;
    OnReady();
}

Config& CPNSData::config() {
    return PerRun<CrossPromotion>().config;
}

Event<std::string>& CPNSData::OnLogEvent() {
    return PerRun<CrossPromotion>().onLogEvent;
}

Event<bool>& CPNSData::OnParentVerified() {
    return PerRun<CrossPromotion>().onParentVerified;
}

void CPNSData::LogEvent(std::string_view name) {
    if (OnLogEvent().HasListeners()) OnLogEvent()(std::string(name));
}
