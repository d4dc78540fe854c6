#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "interaction/tap_target.h"

class Button;

/// One of our games and its two store pages.
struct AppDetail {
    std::string appName;
    std::string link_ios;
    std::string link_google;
};

/// The table of our games' store pages, read once from "AppDetails/appDetails".
class AppDetailsCtrl : public MonoSingleton<AppDetailsCtrl> {
public:
    static constexpr std::string_view kResource = "AppDetails/appDetails.csv";

    /// Read on first use.
    const std::vector<AppDetail>& AllAppDetails();
    /// The first row of that name, or none.
    const AppDetail* GetAppDetail(const std::string& appName);
    /// That row's page in this device's store; empty without one.
    std::string GetNowPlatformLink(const std::string& appName);

    /// The rows of a table whose first line names its columns; "name", "ios" and "android" are needed, in any order.
    static std::vector<AppDetail> Read(std::string_view text);

private:
    std::vector<AppDetail> _allAppDetails;
};

/// Two buttons of the loading screen, each showing the picture of one of our games, named as in the details table;
/// a tap opens that game's store page.
class LoadingButton : public Component {
public:
    Ref<Button> m_btn1, m_btn2;

    void Start() override;
    void OpenUrl(const std::string& appName);
    static void OpenMarket_Link(const std::string& link);

private:
    void Hook(const Ref<Button>& button);
};

/// A sign in a room that opens a store page, and then rests a moment before it takes another tap.
class GoToStore : public MyCollButton {
public:
    static constexpr float kRestSeconds = 0.4f;

    std::string googleLink;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Clicked();
};

/// A button that opens a web or store address, with the game's own name after it when asked.
class OpenLinkBtn : public Component {
public:
    std::string link;
    bool containAppName = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
