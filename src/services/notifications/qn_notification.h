#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Weekly reminders for the device's notifications. It asks for the permission to notify and records each reminder
/// by id; it schedules nothing with the device.
class QnNotification {
public:
    /// One weekly reminder.
    struct NotificationData {
        std::string id, title, content;
        int hour = 0, minute = 0;
        int week = 0;  ///< Sunday 0 to Saturday 6.
    };

    /// The status values of the device's notification service.
    enum class PermissionStatus { pending = 0, granted = 1, denied = 2 };
    /// A question to the player, answered by the device in its own time.
    struct PermissionRequest {
        PermissionStatus status = PermissionStatus::pending;
    };

    /// Sits on the module's own object "NotificationHelper", which outlives every scene.
    class HelperObj : public Component {
    public:
        void OnFocus(bool focused) override;
        /// Sets the channel up, asks, waits for the answer and calls the ready handler, granted or not.
        Routine AskPermission();
    };

    /// Made on first use, with its object.
    static QnNotification& Instance();

    /// Keeps both handlers, and starts asking for the permission on the module's object.
    void Start(std::function<void(const std::string&)> logEventAction, std::function<void()> readyAction);
    /// Records a weekly reminder: taken over at once with the permission granted, else kept until it is.
    void AddNotification(const std::string& id, const std::string& title, const std::string& content, int hour,
                         int minute, int dayOfWeek);
    /// Takes a reminder over: its id is listed once among the settled.
    void AddNotification(const NotificationData& data);
    /// With the permission granted, takes every waiting reminder over in order.
    void CheckNotification();
    /// A notification that arrives while the game runs needs nothing.
    void OnNotificationReceived(const NotificationData&) {}

    bool Granted() const { return req && req->status == PermissionStatus::granted; }

    std::vector<NotificationData> pendingNotifications;
    std::vector<std::string> settled;
    std::shared_ptr<PermissionRequest> req;
    Ref<HelperObj> helper;
    std::function<void()> OnReadyCallback;
    std::function<void(const std::string&)> LogEventAction;

    /// How this device answers a request for the permission; a desktop grants it in the next frame.
    static std::function<void(std::shared_ptr<PermissionRequest>)>& AnswerRequest();
};
