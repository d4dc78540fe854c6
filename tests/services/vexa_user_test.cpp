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
    EXPECT_TRUE(called);
}

TEST_F(UserCentre, TheParentalCheckAnswersOnceOnTheMainThreadInTheNextFrame) {
    std::vector<int> heard;
    VexaUser::ShowParentVerify([&] { heard.push_back(1); });
    VexaUser::ShowParentVerify([&] { heard.push_back(2); });
    // The device answers on a thread of its own, twice before the frame.
    std::thread device([] {
        VexaUser::Client()->OnParentVerified();
        VexaUser::Client()->OnParentVerified();
    });
    device.join();
    EXPECT_TRUE(heard.empty());
    WaitFrames(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

}  // namespace
