/*
 * Fetches the promotion data, checks it and draws the loading screen's apps from it. DoInit sends
 * the request; Read turns the reply into a PromoJsonData, runs both Parse steps and only then
 * replaces the stored data, sets `ready` and fires OnReady. PromoLoadingData::GetList has both
 * brands pick at random and lays the picks out by slot number. Requests under way are kept in
 * `asking`, so that the destructor can cancel them.
 */
#include "services/promotion/promo_icon_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "platform/host.h"

namespace {

constexpr double kPatienceSeconds = 20;
constexpr int kInfoFields = 4;

using nlohmann::json;

PromoBrandInfo ReadBrand(const json& brand) {
    // Missing fields become empty lists, and a brand without slots adds no positions to the row.
    return {.slot = brand.value("slot", std::vector<int>{}),
            .high = brand.value("high", std::vector<std::string>{}),
            .random = brand.value("random", std::vector<std::string>{})};
}

/// Throws when a field is there but of another kind, so that a reply that is not ours is not half believed.
PromoJsonData ReadReply(const json& reply) {
    if (!reply.is_object()) throw std::invalid_argument("it is no object");
    PromoJsonData data{.baseUrl = reply.value("baseUrl", "")};
    for (const json& app : reply.value("apps", json::array())) {
        data.apps.push_back(
            {.icon = app.value("icon", ""), .link = app.value("link", ""), .name = app.value("name", "")});
    }
    const json loading = reply.value("loading", json::object());
    data.loading = {.base_url = loading.value("base_url", ""),
                    .info = loading.value("info", std::vector<std::string>{}),
                    .lm = ReadBrand(loading.value("lm", json::object())),
                    .qn = ReadBrand(loading.value("qn", json::object()))};
    return data;
}

/// Every field of a "#"-separated line, empty ones too.
std::vector<std::string_view> SplitFields(std::string_view line) {
    // The fields are views into the caller's text, which must outlive them. "a##b" gives "a", ""
    // and "b", and an empty line gives one empty field.
    std::vector<std::string_view> fields;
    for (size_t at = line.find('#'); at != line.npos; at = line.find('#')) {
        fields.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    fields.push_back(line);
    return fields;
}

void Strike(std::vector<std::string>& keys, const std::string& key) {
    std::erase(keys, key);
}

}  // namespace

std::vector<std::string> PromoBrandInfo::Get() const {
    std::vector<std::string> picks;
    std::vector<std::string> pool = random;
    if (!high.empty()) {
        // The first pick comes from `high` whenever it holds anything. With three slots, `high`
        // {a, b} and `random` {c, d}, a first pick of a leaves c, d and b to be shuffled for the
        // other two.
        picks.push_back(high[Random::Int(0, int(high.size()))]);
        pool.insert(pool.end(), high.begin(), high.end());
        // The search cannot miss, because `high` has just been added to the pool.
        pool.erase(std::ranges::find(pool, picks.front()));
    }
    Random::Shuffle(pool);
    for (const std::string& key : pool) {
        if (picks.size() >= slot.size()) break;
        picks.push_back(key);
    }
    // Needed for a brand without slots, whose pick from `high` is made before the slots are
    // counted.
    if (picks.size() > slot.size()) picks.resize(slot.size());
    return picks;
}

bool PromoLoadingData::Parse(std::string_view ownPackage) {
    items.clear();
    std::vector<std::string> ownKeys;
    // A line "k1##com.example.app#Name" gives the icon address `base_url` + "k1.png", a store link
    // to com.example.app and the name "Name". The second field is not used, nor are fields after
    // the fourth. One short line or repeated key fails the whole parse and leaves `items` half
    // filled, so the result counts only when this returns true.
    for (const std::string& line : info) {
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() < kInfoFields) return false;
        const std::string key(fields[0]);
        if (fields[2] == ownPackage) ownKeys.push_back(key);
        const bool added = items
                               .emplace(key, PromoItemData{.iconUri = base_url + key + ".png",
                                                           .link = "market://details?id=" + std::string(fields[2]),
                                                           .name = std::string(fields[3]),
                                                           .packageName = std::string(fields[2])})
                               .second;
        if (!added) return false;
    }
    // We never advertise ourselves, however often, and under whichever key, the lists name us.
    for (const std::string& key : ownKeys) {
        // Our own entry stays in `items` but is out of reach, since GetList looks up only keys
        // drawn from these lists.
        for (PromoBrandInfo* brand : {&lm, &qn}) {
            Strike(brand->high, key);
            Strike(brand->random, key);
        }
    }
    return true;
}

std::vector<std::optional<PromoItemData>> PromoLoadingData::GetList() const {
    // Slots number the positions of one row shared by both brands: {0, 2} and {1} fill three
    // positions. A slot outside the row is skipped.
    const int positions = int(lm.slot.size() + qn.slot.size());
    std::vector<std::optional<PromoItemData>> list(positions);
    std::vector<int> given(positions);
    for (const PromoBrandInfo* brand : {&lm, &qn}) {
        const std::vector<std::string> picks = brand->Get();
        for (size_t i = 0; i < brand->slot.size(); ++i) {
            const int position = brand->slot[i];
            if (position < 0 || position >= positions) continue;
            ++given[position];
            // A brand with fewer picks than slots, or a key that no info line describes, leaves
            // its position empty.
            const auto item = i < picks.size() ? items.find(picks[i]) : items.end();
            if (item != items.end()) list[position] = item->second;
        }
    }
    for (int position = 0; position < positions; ++position) {
        // A position claimed more than once stays empty, so neither claim wins. Slots {0, 1} and
        // {1} make three positions, of which only the first can show an app.
        if (given[position] > 1) list[position].reset();
    }
    return list;
}

void PromoJsonData::Parse() {
    games.clear();
    for (const PromoJsonGameItem& app : apps) {
        games.push_back({.iconUri = baseUrl + app.icon, .link = app.link, .name = app.name});
    }
}

PromoIconManager& PromoIconManager::Instance() {
    return PerRun<PromoIconManager>();
}

PromoIconManager::~PromoIconManager() {
    // The response handlers hold `this`, so none may run after the manager is gone.
    for (const platform::HttpTicket ticket : asking) Engine::Host().http.Cancel(ticket);
}

void PromoIconManager::DoInit() {
    const platform::BuildSettings& settings = Engine::Host().settings;
    // Without a host nothing is sent, and `ready` does not change.
    if (settings.promotionHost.empty()) return;
    const std::string address = platform::ServiceUrl(
        settings.promotionHost, fmt::format("/bcp/getUnityInfo?app_id={}&platform=android&ver=2&cache={:f}",
                                            settings.appId, Random::Real(0, 1)));
    LogDebug("{}", address);
    // The answer comes in a later frame, so the ticket is known by then.
    const auto ticket = std::make_shared<platform::HttpTicket>();
    *ticket = Engine::Host().http.Send({.url = address, .timeoutSeconds = kPatienceSeconds},
                                       [this, ticket](const platform::HttpResponse& response) {
                                           // The ticket leaves the list whether the request
                                           // succeeded or not, so only requests under way remain
                                           // to be cancelled.
                                           std::erase(asking, *ticket);
                                           if (response.ok) Read(response.bytes);
                                       });
    asking.push_back(*ticket);
}

bool PromoIconManager::Read(const std::string& reply) {
    LogDebug("{}", reply);
    PromoJsonData read;
    try {
        read = ReadReply(json::parse(reply));
    } catch (const std::exception& fault) {
        LogWarning("the promotion data cannot be read: {}", fault.what());
        return false;
    }
    // Works on the local copy, so a reply that fails here or above leaves the earlier data and
    // `ready` as they were.
    read.Parse();
    if (!read.loading.Parse(Engine::Host().settings.appId)) {
        LogWarning("the promotion data describes an app badly, or twice");
        return false;
    }
    jsonData = std::move(read);
    loadingData = jsonData.loading;
    // Set before OnReady, so that listeners already find the new data in place.
    ready = true;
    OnReady();
    LogDebug("成功获取到数据");
    return true;
}

void PromoIconManager::LogEvent(const std::string& eventName) {
    // Without a listener the event is dropped and an error logged; it is not kept for later.
    if (!AnalyticsListener.HasListeners()) {
        LogError("Error! 需要监听 PromoIconManager.Instance.AnalyticsListener");
        return;
    }
    AnalyticsListener(eventName);
}
