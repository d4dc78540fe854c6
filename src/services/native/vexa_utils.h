#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"

/// What only the device can do: alerts, toasts, the spinner, and the way to the store.
struct VexaUtils {
    static void ShowLoading();
    static void HideLoading();
    /// `callback` gets the index of the tapped button.
    static void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                          const CallBack<int>& callback);
    static void ShowToast(const std::string& message, bool isLong);

    /// Asks for a review. On a yes, `onClose` runs and the store opens once a grown-up has answered the gate.
    static void ShowRateAlert(const CallBack<>& onClose);
    static void ShowUpdateHint();
    /// Our own store page, to review or to update, behind the parental gate.
    static void Jump2Rate();
    static void Jump2Update();

    static std::string StoreLink(const std::string& package) { return "market://details?id=" + package; }
    static void OpenInStore(const std::string& link) { OpenLink(link); }
    /// The one way out of the game to a web page or a store; a store's address on a desktop says so in a toast.
    static void OpenLink(const std::string& link);
    /// A desktop has one handler for every store.
    static void GotoHuaweiMarket(const std::string& url) { OpenInStore(url); }
    static void GotoHonorMarket(const std::string& url) { OpenInStore(url); }
    /// No device keeps photos for the game.
    static void SavePhoto(const std::string& /*imgUrl*/) {}
    static bool IsAppInstalled(const std::string& checkscheme);
};
