#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "platform/http.h"

/// One of our other apps as the promotion views show it.
struct PromoItemData {
    std::string iconUri;  ///< The whole address of its icon.
    std::string link;     ///< Its store page.
    std::string name;
    std::string packageName;  ///< Only for the loading page's apps.
};

/// One app of the more-apps list, as served.
struct PromoJsonGameItem {
    std::string icon;  ///< Under the reply's `baseUrl`.
    std::string link;
    std::string name;
};

/// One brand's share of the loading page: the positions it fills, and the apps it may fill them with.
struct PromoBrandInfo {
    std::vector<int> slot;            ///< In the order its picks are placed.
    std::vector<std::string> high;    ///< Favoured: one of them always comes first.
    std::vector<std::string> random;  ///< The others.

    /// A fresh draw of keys, one for each slot: one favoured key first when there are any, the rest shuffled.
    /// Fewer when the brand has fewer candidates than slots.
    std::vector<std::string> Get() const;
};

/// The loading page's promotion, as served, with the apps its `info` lines describe.
struct PromoLoadingData {
    std::string base_url;
    std::vector<std::string> info;  ///< "key#ignored#package#name", one line for each candidate.
    PromoBrandInfo lm, qn;
    std::map<std::string, PromoItemData, std::less<>> items;  ///< By key, read from `info`.

    /// Reads `info` and strikes our own app off every list. False on a line of fewer than four fields, or a key
    /// that two lines give.
    bool Parse(std::string_view ownPackage);
    /// One app for each position, drawn afresh. A position that the data leaves empty, gives twice, or fills with a
    /// key it does not describe, holds nothing.
    std::vector<std::optional<PromoItemData>> GetList() const;
};

/// The promotion service's whole reply.
struct PromoJsonData {
    std::string baseUrl;
    std::vector<PromoJsonGameItem> apps;
    PromoLoadingData loading;
    std::vector<PromoItemData> games;  ///< One for each of `apps`, with its whole icon address.

    const std::vector<PromoItemData>& Games() const { return games; }
    void Parse();
};

/// Asks the promotion service, once a run, which of our other apps to show, and hands the lists to the views that
/// show them. A build without a promotion host asks nothing, and the views stay hidden.
class PromoIconManager {
public:
    static PromoIconManager& Instance();
    ~PromoIconManager();

    /// Raised once for each whole reply.
    Event<> OnReady;
    /// Hears the views' analytics events.
    Event<std::string> AnalyticsListener;

    /// Asks the service anew, when the build names one. Each call sends a request of its own.
    void DoInit();
    /// A whole reply has been read.
    bool Ready() const { return ready; }
    /// Every app, in the order they are shown.
    const std::vector<PromoItemData>& GetMoreApps() const { return jsonData.Games(); }
    /// A fresh draw for the loading page: one app for each position, or nothing where the data has none.
    std::vector<std::optional<PromoItemData>> GetLoadingPromo() const { return loadingData.GetList(); }
    void LogEvent(const std::string& eventName);

    /// Reads a reply aside: only a whole one replaces what was read before. False when it cannot be read.
    bool Read(const std::string& reply);

private:
    bool ready = false;
    PromoJsonData jsonData;
    PromoLoadingData loadingData;
    std::vector<platform::HttpTicket> asking;
};
