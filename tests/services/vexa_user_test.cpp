/*
 * Checks that the user centre's client notes its requests without opening a page, and that the
 * parental check's answer passes from a device thread to the main thread. ShowParentVerify sets
 * the callback, OnParentVerified hands it over, and a later frame runs it.
 */
#include "services/native/vexa_user.h"

#include <gmock/gmock.h>

#include <thread>

#include "play/play_test.h"

namespace {

using testing::ElementsAre;

using UserCentre = PlayTest;

TEST_F(UserCentre, NotesWhatItIsAskedAndOpensNothing) {
    VexaUser::ShowUC();
    VexaUser::ShowPrivacy();
    VexaUser::LogEvent("open", "room", 3);
    EXPECT_FALSE(VexaUser::IsLogined());
    EXPECT_THAT(VexaUser::Client()->asked,
                ElementsAre("changeActivity", "start", "showUC", "showPrivacy", "logEvent open room 3", "needLogin"));
    EXPECT_TRUE(Host().device.openedUrls->empty());

    bool called = false;
    VexaUser::ShowPrivacyAtFirst([&] { called = true; });
    // Unlike the parental check, this callback runs within the call, with no frame in between.
    EXPECT_TRUE(called);
}

TEST_F(UserCentre, TheParentalCheckAnswersOnceOnTheMainThreadInTheNextFrame) {
    std::vector<int> heard;
    // The device answers on a thread of its own, each time before the frame.
    const auto deviceAnswers = [](int times) {
        std::thread device([times] {
            for (int time = 0; time < times; ++time) VexaUser::Client()->OnParentVerified();
        });
        // The join makes sure that every answer is in before the test lets a frame pass.
        device.join();
    };
    VexaUser::ShowParentVerify([&] { heard.push_back(1); });
    VexaUser::ShowParentVerify([&] { heard.push_back(2); });
    deviceAnswers(2);
    EXPECT_TRUE(heard.empty());
    WaitFrames(2);
    // The second request replaced the first one's callback, and two answers still ran it just
    // once.
    EXPECT_THAT(heard, ElementsAre(2));

    // The relay holds one: a second hand-over before the frame replaces the first.
    heard.clear();
    VexaUser::ShowParentVerify([&] { heard.push_back(3); });
    deviceAnswers(1);
    VexaUser::ShowParentVerify([&] { heard.push_back(4); });
    deviceAnswers(1);
    WaitFrames(2);
    EXPECT_THAT(heard, ElementsAre(4));
}

}  // namespace
