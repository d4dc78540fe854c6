/*
 * Passes alerts, toasts and the spinner to the dialog service, and sends links to the device. The
 * rating and update prompts share `Ask`, which picks the language and acts only on a yes. Their
 * store links go through the parental gate, whereas `OpenLink` itself opens an address directly.
 */
#include "services/native/vexa_utils.h"

#include "core/app/dont_destory.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/services.h"

namespace {

struct AlertData {
    const char *title, *message, *btnYes, *btnNo;
};

constexpr AlertData rateUsZh{
    "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评", "稍后提醒"};
constexpr AlertData rateUsEn{"Rate this game",
                             "Rate this game please! We appreciate your comments as they means a lot to us!",
                             "Rate it Now", "Remind Me Later"};
constexpr AlertData newVersionZh{"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
constexpr AlertData newVersionEn{"New Version Available", "A new version is available.Please update now.", "Update",
                                 "Later"};

// Shows the Chinese text when the device's language is Chinese and the English one otherwise.
void Ask(const AlertData& chinese, const AlertData& english, const std::function<void()>& onYes) {
    constexpr int kYes = 1;
    const AlertData& data = Engine::Host().device.language == platform::Language::chinese ? chinese : english;
    // The button order fixes the indices: `btnNo` is 0 and `btnYes` is 1, which `kYes` must match.
    // `onYes` is captured by copy because the answer may come after this function has returned.
    Services::Dialogs().ShowAlert({data.title, data.message, {data.btnNo, data.btnYes}, [onYes](int index) {
                                       if (index == kYes) onYes();
                                   }});
}

}  // namespace

void VexaUtils::ShowLoading() {
    Services::Dialogs().SetSpinnerShown(true);
}

void VexaUtils::HideLoading() {
    Services::Dialogs().SetSpinnerShown(false);
}

void VexaUtils::ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                          const CallBack<int>& callback) {
    Services::Dialogs().ShowAlert({title, message, btns, callback});
}

void VexaUtils::ShowToast(const std::string& message, bool isLong) {
    Services::Dialogs().ShowToast(message, isLong);
}

void VexaUtils::ShowRateAlert(const CallBack<>& onClose) {
    // `onClose` runs before the gate is shown, so it says nothing about whether the store was
    // opened. The later button runs neither step.
    Ask(rateUsZh, rateUsEn, [onClose] {
        onClose();
        Jump2Rate();
    });
}

void VexaUtils::ShowUpdateHint() {
    Ask(newVersionZh, newVersionEn, Jump2Update);
}

// The store leaves the game, so both wait for a grown-up's answer to the parental gate.
void VexaUtils::Jump2Rate() {
    OpenAfterTheGate(StoreLink(Engine::Host().settings.appId) + "&showAllReviews=true");
}

void VexaUtils::Jump2Update() {
    OpenAfterTheGate(StoreLink(Engine::Host().settings.appId));
}

void VexaUtils::OpenLink(const std::string& link) {
    platform::Device& device = Engine::Host().device;
    if (device.OpenUrl(link)) return;
    // Reached only when the device refused the link. The toast is for a store address on a device
    // without a store; any other failure is just logged.
    if (platform::Device::IsStoreAddress(link) && !device.hasStore) {
        return ShowToast(DontDestory::Iszh() ? "请在手机或平板上打开应用商店" : "The store opens on a phone or tablet",
                         false);
    }
    LogWarning("Cannot open {}", link);
}

// Looks for an exact entry in the device's list, so `checkscheme` must be written as it is there.
bool VexaUtils::IsAppInstalled(const std::string& checkscheme) {
    return Contains(Engine::Host().device.installedApps, checkscheme);
}
