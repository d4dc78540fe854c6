/*
 * Checks every five seconds whether the internet is reachable and shows an alert if it is not.
 * Awake starts the loop only if the build names a web host, and isCall holds back further alerts
 * until callBackFunc clears it.
 */
#include "core/app/connection_watchdog.h"

#include "core/app/dont_destory.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "services/native/my_alert.h"

REGISTER(ConnectedInternet);

namespace {

constexpr float kCheckSeconds = 5;

bool HasWebHost() {
    const platform::BuildSettings& settings = Engine::Host().settings;
    return !(settings.promotionHost + settings.pollHost + settings.identityHost).empty();
}

std::vector<std::string> OfflineAlert() {
    if (DontDestory::Iszh()) return {"网络异常", "啊哦！网络不太好，稍等再试试吧！", "确定"};
    return {" ", "You need to stay connected to the internet for a better experience~ Please check your network!",
            "OK"};
}

}  // namespace

bool ConnectedInternet::IsConnectedInternet() {
    return Engine::Host().device.internetReachable;
}

void ConnectedInternet::Awake() {
    object->KeepAcrossScenes();
    if (HasWebHost()) RunEvenHidden(DetectConnectedInternet());
}

Routine ConnectedInternet::DetectConnectedInternet() {
    while (true) {
        co_await Seconds(kCheckSeconds);
        // While online, the exchange is not evaluated and isCall stays as it was. The first
        // offline check finds false, sets it to true and goes on to the alert; later ones find
        // true and skip it.
        if (IsConnectedInternet() || std::exchange(isCall, true)) continue;
        MyAlert::CallBack().AddOnce(this, &ConnectedInternet::callBackFunc);
        MyAlert::Instance()->ShowAlertDialog(OfflineAlert());
    }
}

void ConnectedInternet::callBackFunc(int result) {
    LogDebug("---result->{}", result);
    if (result == MyAlert::kOnlyButton) isCall = false;
}
