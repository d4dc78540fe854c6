/*
 * Two components for trying services out: one starts the notification module and writes to a text
 * when its handlers run, the other wipes the store, rereads the save and sets the polls up a frame
 * later.
 */
#include "services/notifications/diagnostics.h"

#include "core/record/save_read_info.h"
#include "engine/runtime.h"
#include "engine/ui/ui_text.h"
#include "platform/host.h"
#include "services/notifications/qn_notification.h"
#include "services/polls/vote_manager.h"

REGISTER(QnNotificationTest);
REGISTER(TestScript);

namespace {

/// The sample reminder: Wednesday at 16:55.
constexpr int kSampleDay = 3, kSampleHour = 16, kSampleMinute = 55;

}  // namespace

void QnNotificationTest::Describe(Fields& fields) {
    FIELDS(text);
}

void QnNotificationTest::Start() {
    text->text = "Start";
    // The module keeps both handlers after this screen is gone, so they hold the text, not this
    // component, and check it before writing.
    QnNotification::Instance().Start(
        [text = text](const std::string& name) {
            if (text) text->text += "\nLogEvent " + name;
        },
        [text = text] {
            if (text) text->text += "\nReady, add notification";
            // The ready handler also runs after a refusal; the reminder then waits in the module's
            // pending list.
            QnNotification::Instance().AddNotification(Engine::Host().settings.appId + ".notification1",
                                                       Engine::Host().settings.productName, "Your patients miss you!",
                                                       kSampleHour, kSampleMinute, kSampleDay);
        });
}

void TestScript::Start() {
    Run(EraseAndPoll());
}

Routine TestScript::EraseAndPoll() {
    Engine::Host().store.DeleteAll();
    // The record in memory goes too, so that nothing writes the old one back: the game begins again as new.
    SaveReadInfo::Instance()->ReadJson();
    co_await EndOfFrame();
    LumoWorldVote::VoteManager::Instance().Init();
}
