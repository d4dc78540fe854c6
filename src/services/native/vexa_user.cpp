/*
 * Keeps one user-centre client per run and forwards the static `VexaUser` calls to it. Before
 * `DoInit` there is no client, and most calls then do nothing. The client records requests in
 * `asked`; a passed parental check travels from `OnParentVerified` through the delegate's `Hand`
 * to its `Update`, which runs the callback.
 */
#include "services/native/vexa_user.h"

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

REGISTER(VexaUserDelegate, .role = Role::AddedAtRunTime);
REGISTER(VexaUCBtn);

namespace {

struct Connection {
    bool inited = false;
    std::unique_ptr<VexaUserClient> client;
};

Connection& Connected() {
    return PerRun<Connection>();
}

}  // namespace

// May be called from any thread; the lock keeps the callback and its flag in step.
void VexaUserDelegate::Hand(std::function<void()> callback) {
    const std::scoped_lock lock(mutex_);
    callback_ = std::move(callback);
    needAction_ = true;
}

void VexaUserDelegate::Update() {
    std::function<void()> callback;
    {
        const std::scoped_lock lock(mutex_);
        // The flag is cleared under the same lock that takes the callback, so a hand-over arriving
        // later waits for the next `Update`.
        if (!std::exchange(needAction_, false)) return;
        callback = std::exchange(callback_, {});
    }
    // Runs after the lock is released: a callback that calls `Hand` again would otherwise block on
    // a mutex its own thread holds.
    if (callback) callback();
}

VexaUserClient::VexaUserClient() {
    const Ref<Object> relay = Object::Create("vexauserdelegate");
    // The client lives for the whole run, so its relay must outlast a scene change.
    relay->KeepAcrossScenes();
    delegateObj_ = relay->Add<VexaUserDelegate>();
    asked = {"changeActivity", "start"};
}

void VexaUserClient::ShowParentVerify(std::function<void()> callback) {
    // Only the latest callback is kept; a second request before the check is passed replaces the
    // first.
    parentVerifyRequestCallback_ = std::move(callback);
    asked.emplace_back("needParentVerify");
}

// Notes the question and answers no every time.
bool VexaUserClient::IsLogined() {
    asked.emplace_back("needLogin");
    return false;
}

void VexaUserClient::LogEvent(const std::string& eventName) {
    asked.push_back("logEvent " + eventName);
}

void VexaUserClient::LogEvent(const std::string& eventName, const std::string& propertyName, const Value& value) {
    const std::string shown = std::visit(
        [](const auto& held) {
            // A string is used as it is and other types are formatted, so event "buy" with
            // property "count" and value 3 is noted as "logEvent buy count 3".
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
    asked.push_back(fmt::format("logEvent {} {} {}", eventName, propertyName, shown));
}

void VexaUserClient::OnParentVerified() {
    // Hands over a copy, so the stored callback stays and another call would deliver it again.
    if (delegateObj_) delegateObj_->Hand(parentVerifyRequestCallback_);
}

void VexaUser::DoInit() {
    if (std::exchange(Connected().inited, true)) return;
    Connected().client = std::make_unique<VexaUserClient>();
}

VexaUserClient* VexaUser::Client() {
    return Connected().client.get();
}

void VexaUser::ShowUC() {
    if (Client()) Client()->ShowUC();
}

void VexaUser::ShowPrivacy() {
    if (Client()) Client()->ShowPrivacy();
}

void VexaUser::ShowProtocol() {
    if (Client()) Client()->ShowProtocol();
}

// Without a client the callback is dropped, unlike in `ShowPrivacyAtFirst`.
void VexaUser::ShowParentVerify(std::function<void()> callback) {
    if (Client()) Client()->ShowParentVerify(std::move(callback));
}

void VexaUser::ShowPrivacyAtFirst(const std::function<void()>& callback) {
    if (Client()) {
        Client()->ShowPrivacyAtFirst(callback);
    } else {
        // The callback runs even without a client, so whatever the caller put in it still happens.
        callback();
    }
}

// No client counts as not logged in.
bool VexaUser::IsLogined() {
    return Client() && Client()->IsLogined();
}

void VexaUser::ShowFirstParentSetting() {
    if (Client()) Client()->ShowFirstParentSetting();
}

void VexaUser::LogEvent(const std::string& eventName) {
    if (Client()) Client()->LogEvent(eventName);
}

void VexaUser::LogEvent(const std::string& eventName, const std::string& propertyName,
                        const IVexaUserClient::Value& value) {
    if (Client()) Client()->LogEvent(eventName, propertyName, value);
}

void VexaUCBtn::Start() {
    Get<Button>()->onClick.Add(this, [] { VexaUser::ShowUC(); });
}
