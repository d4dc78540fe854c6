/*
 * Asks for the permission to notify through a request object shared with whoever answers it, and
 * keeps reminders in two lists: those that wait for the permission, and the ids already taken
 * over. Start sets a routine going on the helper, which waits until the status leaves pending and
 * then calls the ready handler. A reminder added without the permission waits until the game gains
 * focus with it granted.
 */
#include "services/notifications/qn_notification.h"

#include <algorithm>

#include "engine/runtime.h"
#include "platform/host.h"

using HelperObj = QnNotification::HelperObj;
REGISTER(HelperObj, .role = Role::AddedAtRunTime);

namespace {

/// The channel that the reminders go out on.
struct Channel {
    std::string_view id, name, description;
};
constexpr Channel kChannel{"notifications", "Notifications", "Game notifications"};

struct Module {
    std::unique_ptr<QnNotification> instance;
    std::function<void(std::shared_ptr<QnNotification::PermissionRequest>)> answer =
        [](const std::shared_ptr<QnNotification::PermissionRequest>& request) {
            // The closure holds its own share of the request, which therefore still exists when
            // the reply runs.
            Engine::Host().replies.Post([request] { request->status = QnNotification::PermissionStatus::granted; });
        };
};

}  // namespace

QnNotification& QnNotification::Instance() {
    std::unique_ptr<QnNotification>& instance = PerRun<Module>().instance;
    if (!instance) {
        // The instance is in place before its helper is added, so that a call to Instance() from
        // the helper finds it and makes no second one.
        instance = std::make_unique<QnNotification>();
        const Ref<Object> holder = Object::Create("NotificationHelper");
        holder->KeepAcrossScenes();
        instance->helper = holder->Add<HelperObj>();
    }
    return *instance;
}

std::function<void(std::shared_ptr<QnNotification::PermissionRequest>)>& QnNotification::AnswerRequest() {
    return PerRun<Module>().answer;
}

void QnNotification::Start(std::function<void(const std::string&)> logEventAction, std::function<void()> readyAction) {
    LogEventAction = std::move(logEventAction);
    OnReadyCallback = std::move(readyAction);
    helper->RunEvenHidden(helper->AskPermission());
}

Routine QnNotification::HelperObj::AskPermission() {
    QnNotification& module = Instance();
    LogDebug("notification channel {} ({}: {})", kChannel.id, kChannel.name, kChannel.description);
    // Each call asks with a fresh request, so Granted() is false from here until the new answer
    // arrives.
    module.req = std::make_shared<PermissionRequest>();
    AnswerRequest()(module.req);
    co_await Until([request = module.req.get()] { return request->status != PermissionStatus::pending; });
    if (module.OnReadyCallback) module.OnReadyCallback();
}

void QnNotification::AddNotification(const std::string& id, const std::string& title, const std::string& content,
                                     int hour, int minute, int dayOfWeek) {
    const NotificationData data{
        .id = id, .title = title, .content = content, .hour = hour, .minute = minute, .week = dayOfWeek};
    if (Granted()) return AddNotification(data);
    pendingNotifications.push_back(data);
}

void QnNotification::AddNotification(const NotificationData& data) {
    // Only the id is kept: adding a known id again changes nothing, even with another title or
    // time.
    if (std::ranges::find(settled, data.id) == settled.end()) settled.push_back(data.id);
}

void QnNotification::CheckNotification() {
    if (pendingNotifications.empty() || !Granted()) return;
    // The list is emptied before the loop walks over what it held, so the next gain of focus does
    // not take the same reminders over again.
    for (const NotificationData& data : std::exchange(pendingNotifications, {})) AddNotification(data);
}

void QnNotification::HelperObj::OnFocus(bool focused) {
    if (focused) QnNotification::Instance().CheckNotification();
}
