/*
 * Checks the services around the game by their effects: what is on the screen, which events were
 * logged, which addresses the host was asked to open. The tests launch or restart the app with
 * chosen settings where a service depends on them, then tap and wait. Handlers write into locals
 * of the test, which are compared once the service has had time to report.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/ui/button.h"
#include "platform/host.h"
#include "play/play_test.h"
#include "services/analytics/my_flurry.h"
#include "services/desktop/animation_video.h"
#include "services/logo/logo_video.h"
#include "services/native/my_alert.h"
#include "services/native/vexa_utils.h"
#include "services/parents/parent_verify.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Also an Entity, so that a test can hand itself to Add together with its handler.
class Services : public PlayTest, public Entity {};

TEST_F(Services, TheLogoEndsOnceWhetherWatchedOrSkipped) {
    for (const bool skip : {false, true}) {
        Launch();
        int ends = 0;
        RuzuredorAnim::Instance()->onAnimFin.Add(this, [&] { ++ends; });
        if (skip) Tap("Logo/bg");
        Wait(1.5f);
        EXPECT_EQ(IsShown("Logo"), !skip);
        // Long enough for the unskipped clip to run out. In the skipped pass, it gives a second
        // report time to appear and push the count to 2.
        Wait(4);
        EXPECT_EQ(ends, 1);
        Tap("StartBtn");
        WaitForRoom("SelectRoom");
    }
}

TEST_F(Services, AClipThatCannotBeLoadedReportsItsEnd) {
    const Ref<AnimationVideo> video = Object::Create("Video")->Add<AnimationVideo>();
    bool ended = false;
    video->clip = "no/such/clip";
    // Set before Prepare, so that a failure reported at once is not missed.
    video->ended = [&] { ended = true; };
    video->Prepare();
    EXPECT_TRUE(Within(1, [&] { return ended; }));
}

TEST_F(Services, TheRecommendationComesFromTheSecondLaunchUnlessThatGameIsInstalled) {
    Launch({.settings = {.recommendedPackage = "org.marigold.garden"}});
    EXPECT_FALSE(IsShown("Download"));

    // Already the second launch, so only the installed game can be what keeps the page away.
    Restart([](platform::Host& host) { host.device.installedApps = {"org.marigold.garden"}; });
    EXPECT_FALSE(IsShown("Download"));

    Restart();
    EXPECT_FALSE(IsShown("CloseRecommendation"));
    Wait(3);
    EXPECT_TRUE(IsShown("CloseRecommendation"));
    Tap("Download");
    EXPECT_FALSE(IsShown("Download"));
    ASSERT_TRUE(IsShown("CrossPromotion/ParentVerify")) << "a grown-up is asked before the store opens";
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
    // answerIndex counts from zero and the option names from one: an index of 2 taps Answer3.
    Tap("CrossPromotion/ParentVerify/Card/Options/Answer" +
        std::to_string(Find<ParentVerify>("CrossPromotion/ParentVerify")->answerIndex + 1));
    WaitFrames(2);
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.garden"));
    EXPECT_TRUE(IsShown("Toast/Strip/Message")) << "a desktop has no store, and says so";
    EXPECT_THAT(Events(), ElementsAre("Zq推荐页展示", "Zq推荐页去下载"));

    Restart([](platform::Host& host) { host.settings = {}; });
    EXPECT_FALSE(IsShown("Download"));
}

TEST_F(Services, AlertsTakeTurnsAndEachReportsToTheHandlerItWasShownWith) {
    std::vector<int> first, second;
    MyAlert::CallBack().Add(this, [&](int code) { first.push_back(code); });
    MyAlert::Instance()->ShowAlertDialog({"One", "button", "OK"});
    // Cleared while the first alert is still waiting for its tap. Its code must reach the first
    // handler all the same, so the handler belongs to the alert from the moment it is shown.
    MyAlert::CallBack().Clear();
    MyAlert::CallBack().Add(this, [&](int code) { second.push_back(code); });
    MyAlert::Instance()->ShowAlertDialog({"Two", "buttons", "Later", "Rate"});
    VexaUtils::ShowRateAlert({});
    VexaUtils::ShowRateAlert({});

    // One tap per alert, in the order they were shown: the first yes reports -3 and the second -2.
    // The no then closes one rate prompt, and the last yes answers the other.
    for (const char* button : {"AlertYes", "AlertYes", "AlertNo", "AlertYes"}) Tap(button);
    EXPECT_THAT(first, ElementsAre(-3));
    EXPECT_THAT(second, ElementsAre(-2));
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
    EXPECT_TRUE(IsShown("CrossPromotion/ParentVerify")) << "only the last rate prompt's yes asks a grown-up";
}

TEST_F(Services, ATimedEventCountsFromItsFirstStart) {
    MyFlurry::StartTime("病房");
    Wait(2);
    MyFlurry::StartTime("病房");
    Wait(1);
    MyFlurry::EndTime("病房");
    // The event is already closed, so this second end must add nothing; Events still holds a
    // single entry.
    MyFlurry::EndTime("病房");
    EXPECT_THAT(Events(), ElementsAre("病房"));

    std::string line;
    std::getline(std::ifstream(Host().device.dataFolder + "/analytics.jsonl"), line);
    // Three seconds from the first start. Had the second start reset the clock, the line would say
    // 1.0.
    EXPECT_THAT(line, HasSubstr(R"("event":"病房","time":3.0)"));
}

}  // namespace

TEST_F(Services, AWebAnswerComesInALaterFrameThanTheTapThatAsked) {
    WaitUntil([this] { return IsShown("btnSetting"); });
    int asked = -1, answered = -1;
    Find<Button>("btnSetting")->onClick.Add(this, [&] {
        asked = Time::Frame();
        // The address has an empty host, so no server can be reached, yet the handler must still
        // be called.
        Host().http.Send({.url = "https:///nowhere"}, [&](const platform::HttpResponse&) { answered = Time::Frame(); });
    });
    Tap("btnSetting");
    WaitFrames(2);
    // Both frames start at -1. This proves that the tap reached the handler, and an answer that
    // never came would fail the comparison below.
    ASSERT_GE(asked, 0);
    EXPECT_GT(answered, asked);
}
