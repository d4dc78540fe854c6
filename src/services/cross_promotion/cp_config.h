#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

/// The promotion of our other games, as its server describes it: which apps the start page and the detail page show.
class Config {
public:
    /// One of our apps: its icon and its store link.
    struct GameItem {
        std::string icon;  ///< A path under `baseUrl` as served; the whole address once read.
        std::string link;
    };

    /// The configuration as served, with the lists the pages show.
    struct ConfigData {
        std::string status;     ///< "off" turns the promotion off.
        std::string parentBtn;  ///< Carried, not read.
        std::string baseUrl;
        std::string hoticon;  ///< The picture of the start page's button to the detail page; may be empty.
        GameItem rec, newGame, feature;
        std::vector<int> reclist, list;  ///< Places in `games`.
        std::vector<GameItem> games;
        std::vector<GameItem> startPageList, detailList;

        /// Makes the icons whole addresses and the pages' lists; false when a list points outside `games`. Then
        /// the icons the start page shows first are queued, so that they are there before it asks.
        bool Parse();
    };

    ConfigData config;
    Event<> OnReady;

    bool IsReady() const { return isReady; }
    /// Reads a reply. A usable one, read once, makes the configuration ready for the rest of the run.
    void Parse(const std::string& content);

private:
    bool isReady = false;
};

/// What the promotion pages and the settings menu share for the run.
struct CPNSData {
    /// The one configuration, empty until the server has answered.
    static Config& config();
    /// The pages' analytics: every tap they count is raised here.
    static Event<std::string>& OnLogEvent();
    /// Kept for the parental gate's answer; nothing raises it.
    static Event<bool>& OnParentVerified();
    static constexpr bool IsZh = false;

    /// Raises `name` on `OnLogEvent`, if anyone listens.
    static void LogEvent(std::string_view name);
};
