#include "services/prompts/store_prompts.h"

#include <gmock/gmock.h>

#include "play/play_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StorePrompts = PlayTest;

TEST_F(StorePrompts, TheAlertsReplyNamesTheStore) {
    Launch({.settings = {.appId = "org.marigold.hospital", .storeHost = "apps.example"}});
    for (const int code : {1, -2, -3, 0}) GetHighPraise::OpenAppStore(code);
    EXPECT_THAT(*Host().device.openedUrls,
                ElementsAre("itms-apps://apps.example/us/app/idorg.marigold.hospital?mt=8&action=write-review",
                            "market://details?id=org.marigold.hospital&showAllReviews=true"));

    // Without a store host, there is no page of the other store to open.
    Launch();
    GetHighPraise::OpenAppStore(1);
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
}

TEST_F(StorePrompts, TheRatingAlertsRateButtonOpensTheReviewPage) {
    Wait(8);
    GetHighPraise::HighPraise();
    WaitFrames(2);
    EXPECT_TRUE(IsShown("Alert"));
    Tap("AlertNo");
    WaitFrames(2);
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
    GetHighPraise::HighPraise();
    WaitFrames(2);
    Tap("AlertYes");
    WaitFrames(2);
    EXPECT_THAT(*Host().device.openedUrls,
                ElementsAre("market://details?id=org.marigold.hospital&showAllReviews=true"));
}

}  // namespace
