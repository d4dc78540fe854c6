/*
 * Drives the notification module through its question for permission and checks where reminders
 * end up: in `pendingNotifications` while they wait, then in `settled`. `StartAnswered` plants the
 * player's answer and starts the module, and focus changes stand for the player leaving the game
 * and coming back. The last test goes through the gallery instead, with a test server for the
 * poll, and erases the saved game.
 */
#include <gmock/gmock.h>

#include "core/record/save_read_info.h"
#include "engine/ui/ui_text.h"
#include "play/play_test.h"
#include "services/notifications/qn_notification.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = QnNotification::PermissionStatus;

/// The notification module, with the player answering the question of the permission as a test pleases.
class Notifications : public PlayTest {
protected:
    bool ready = false;

    QnNotification& StartAnswered(std::optional<Status> answer) {
        // Set before `Start`, so that the answer is ready when the question comes. It is copied
        // into the handler, which outlives this call; with `nullopt` the status is left alone and
        // the question stays open.
        QnNotification::AnswerRequest() = [answer](const std::shared_ptr<QnNotification::PermissionRequest>& request) {
            if (answer) request->status = *answer;
        };
        QnNotification& module = QnNotification::Instance();
        module.Start([](const std::string&) {}, [this] { ready = true; });
        WaitFrames(2);
        return module;
    }
    static void Add(QnNotification& module, const std::string& id) {
        // Reminders differ in their id alone, so adding one twice repeats it exactly.
        module.AddNotification(id, "Marigold Hospital", "Come and play", 17, 30, 2);
    }
};

TEST_F(Notifications, WithThePermissionAReminderIsSettledOnceByItsId) {
    QnNotification& module = StartAnswered(Status::granted);
    EXPECT_TRUE(ready);
    Add(module, "a.notification1");
    Add(module, "a.notification1");
    Add(module, "a.notification2");
    EXPECT_THAT(module.settled, ElementsAre("a.notification1", "a.notification2"));
    EXPECT_THAT(module.pendingNotifications, IsEmpty());
}

TEST_F(Notifications, AReminderWaitsForThePermissionAndIsSettledWhenTheGameComesBack) {
    Add(QnNotification::Instance(), "before.start");
    QnNotification& module = StartAnswered(std::nullopt);
    EXPECT_FALSE(ready) << "it waits while the question is open";
    Add(module, "a.notification1");
    EXPECT_EQ(module.pendingNotifications.size(), 2u);

    // The late answer goes straight into the open request, as the planted handler gave none.
    module.req->status = Status::granted;
    WaitFrames(2);
    EXPECT_TRUE(ready);
    EXPECT_THAT(module.settled, IsEmpty()) << "not before the game has the focus again";
    SetFocus(false);
    SetFocus(true);
    WaitFrames(1);
    EXPECT_THAT(module.settled, ElementsAre("before.start", "a.notification1"));
    EXPECT_THAT(module.pendingNotifications, IsEmpty());
}

TEST_F(Notifications, WithThePermissionDeniedTheReadyHandlerRunsAndRemindersStayWaiting) {
    QnNotification& module = StartAnswered(Status::denied);
    EXPECT_TRUE(ready);
    Add(module, "a.notification1");
    // The same loss and return of focus that settles waiting reminders once permission is granted;
    // here it must change nothing.
    SetFocus(false);
    SetFocus(true);
    WaitFrames(1);
    EXPECT_EQ(module.pendingNotifications.size(), 1u);
    EXPECT_THAT(module.settled, IsEmpty());
}

TEST_F(Notifications, TheGalleryTriesTheModuleAndErasesTheSavedGameOnlyOnceConfirmed) {
    TestServer server;
    Launch({.settings = {.pollHost = server.Host()}});
    // Waits until the poll has left its key in the store, so that the erasing has something to
    // remove.
    PlayUntil([&] { return Host().store.HasKey("lm_vote"); });
    OpenGallery();
    Tap("TabReminders");
    WaitFrames(3);
    EXPECT_EQ(Find<UiText>("Reminders/ReminderLog")->text, "Start\nReady, add notification");
    EXPECT_THAT(QnNotification::Instance().settled, ElementsAre("org.marigold.hospital.notification1"));

    Tap("EraseSavedGame");
    ASSERT_TRUE(IsShown("Alert"));
    Tap("AlertNo");
    WaitFrames(2);
    EXPECT_TRUE(Host().store.HasKey("lm_vote"));

    // Saved as false first, so that finding it true after the erasing shows a fresh record.
    Record().wenJuanShow_2 = false;
    SaveRecord();
    Tap("EraseSavedGame");
    Tap("AlertYes");
    WaitFrames(2);
    EXPECT_FALSE(Host().store.HasKey("lm_vote"));
    EXPECT_FALSE(Host().store.HasKey("lm_vote_RESULT"));
    EXPECT_TRUE(Record().wenJuanShow_2) << "a new game begins";
    // Leaves time for a second query, which the new game must not send.
    Wait(1);
    EXPECT_EQ(server.PollQueries().size(), 1u) << "the poll module starts once a run";
}

}  // namespace
