/*
 * Checks that the ways out of the game to a store or web page go through a parental gate, and
 * which address opens after the right answer. Most tests trigger a prompt, call ExpectTheGateUp
 * with the number of addresses opened so far, then answer, answer wrongly or leave, and compare
 * the device's list of opened addresses. The list grows through a test until a new Launch starts
 * it afresh, so each count must include what earlier steps opened.
 */
#include "services/prompts/store_prompts.h"

#include <gmock/gmock.h>

#include "engine/graphics/text.h"
#include "play/play_test.h"
#include "services/native/my_alert.h"
#include "services/native/vexa_user.h"
#include "services/native/vexa_utils.h"
#include "services/parents/parent_verify.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StorePrompts : public PlayTest, public Entity {
protected:
    /// The store leaves the game: the promotion's gate is up, and nothing has opened yet.
    void ExpectTheGateUp(size_t opened) {
        WaitFrames(1);
        // A failed ASSERT ends only this helper, so the calling test still goes on to its next
        // step.
        ASSERT_TRUE(IsShown("CrossPromotion/ParentVerify")) << "a grown-up is asked first";
        EXPECT_EQ(Host().device.openedUrls->size(), opened) << "nothing opens before the answer";
    }
    void AnswerTheGate() {
        // The index counts from 0 and the buttons from 1, so index 2 taps Answer3.
        Tap("CrossPromotion/ParentVerify/Card/Options/Answer" +
            std::to_string(Find<ParentVerify>("CrossPromotion/ParentVerify")->answerIndex + 1));
        WaitFrames(2);
    }
    /// A wrong answer shakes the card and asks anew.
    void AnswerTheGateWrongly() {
        // Takes the option after the right one and wraps round the four: index 0 taps Answer2, and
        // index 3 gives (3 + 1) % 4 + 1 = 1, so Answer1.
        Tap("CrossPromotion/ParentVerify/Card/Options/Answer" +
            std::to_string((Find<ParentVerify>("CrossPromotion/ParentVerify")->answerIndex + 1) % 4 + 1));
        // Lets the shake end and the new question come up before the test taps again.
        Wait(1.6f);
    }
    void LeaveTheGate() {
        Tap("CrossPromotion/ParentVerify/Card/btnBack");
        WaitFrames(2);
    }
};

TEST_F(StorePrompts, TheAlertsReplyNamesTheStore) {
    Launch({.settings = {.appId = "org.marigold.hospital", .storeHost = "apps.example"}});
    Wait(8);  // The title, past the logo.
    // Code 1 leads to the itms-apps page and -2 to the market page. The count is read in each
    // round, since the first round has already opened one address.
    for (const int code : {1, -2}) {
        const size_t opened = Host().device.openedUrls->size();
        GetHighPraise::OpenAppStore(code);
        ExpectTheGateUp(opened);
        AnswerTheGate();
    }
    for (const int code : {-3, 0}) {
        GetHighPraise::OpenAppStore(code);
        WaitFrames(1);
        EXPECT_FALSE(IsShown("CrossPromotion/ParentVerify")) << "nothing to ask about for code " << code;
    }
    EXPECT_THAT(*Host().device.openedUrls,
                ElementsAre("itms-apps://apps.example/us/app/idorg.marigold.hospital?mt=8&action=write-review",
                            "market://details?id=org.marigold.hospital&showAllReviews=true"));

    // Without a store host, there is no page of the other store to open.
    Launch();
    GetHighPraise::OpenAppStore(1);
    WaitFrames(1);
    EXPECT_FALSE(IsShown("CrossPromotion/ParentVerify"));
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
}

TEST_F(StorePrompts, TheRatingAlertsRateButtonOpensTheReviewPageOnceAGrownUpHasAnswered) {
    Wait(8);
    GetHighPraise::HighPraise();
    WaitFrames(2);
    EXPECT_TRUE(IsShown("Alert"));
    EXPECT_EQ(Find<Text>("Alert/Card/Title")->text, "Rate this game");
    EXPECT_EQ(Find<Text>("AlertYes/Label")->text, "Rate it Now");
    EXPECT_EQ(Find<Text>("AlertNo/Label")->text, "Remind Me Later");
    Tap("AlertNo");
    WaitFrames(2);
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
    EXPECT_FALSE(IsShown("CrossPromotion/ParentVerify")) << "later asks nobody";
    // Leaving comes first. The second round can expect zero opened addresses only because the
    // first opened none, and the single address at the end is then the answered round's.
    for (const bool answered : {false, true}) {
        GetHighPraise::HighPraise();
        WaitFrames(2);
        Tap("AlertYes");
        ExpectTheGateUp(0);
        answered ? AnswerTheGate() : LeaveTheGate();
    }
    EXPECT_THAT(*Host().device.openedUrls,
                ElementsAre("market://details?id=org.marigold.hospital&showAllReviews=true"));
}

TEST_F(StorePrompts, TheDevicesOwnRateAndUpdateAlertsOpenTheStoreOnlyPastTheGate) {
    Wait(8);
    int closes = 0;
    for (const bool rate : {true, false}) {
        const auto ask = [&] {
            // Only the rating alert takes a listener; the update hint has none, so `closes` counts
            // ratings alone.
            rate ? VexaUtils::ShowRateAlert({this, [&] { ++closes; }}) : VexaUtils::ShowUpdateHint();
            WaitFrames(2);
            Tap("AlertYes");
        };
        const size_t opened = Host().device.openedUrls->size();
        ask();
        ExpectTheGateUp(opened);
        AnswerTheGateWrongly();
        // The gate is still up after the wrong answer, and the count has not moved.
        ExpectTheGateUp(opened);
        LeaveTheGate();
        EXPECT_FALSE(IsShown("CrossPromotion/ParentVerify"));
        EXPECT_EQ(Host().device.openedUrls->size(), opened) << "a wrong answer and the way back open nothing";
        ask();
        ExpectTheGateUp(opened);
        AnswerTheGate();
    }
    // The rating was asked twice, once before leaving the gate and once before the right answer,
    // and each yes ran the listener.
    EXPECT_EQ(closes, 2) << "the rating's yes closes before the gate asks";
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.hospital&showAllReviews=true",
                                                       "market://details?id=org.marigold.hospital"));
}

// Only the other kind of device reports 1 for its update button; this one's buttons report -1 and -2.
TEST_F(StorePrompts, TheUpdateAlertOpensTheStoreOnlyForTheCodeOfTheOtherKindOfDevice) {
    // The store host is needed here, because the itms-apps address expected at the end is built
    // from it.
    Launch({.language = platform::Language::chinese, .settings = {.storeHost = "apps.example"}});
    Wait(8);
    for (const char* button : {"AlertNo", "AlertYes"}) {
        GetNewVersion::RemindUpdate();
        WaitFrames(2);
        EXPECT_EQ(Find<Text>("Alert/Card/Title")->text, "新版本发布啦");
        EXPECT_EQ(Find<Text>("AlertYes/Label")->text, "去更新");
        Tap(button);
        WaitFrames(2);
    }
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
    // Calls the alert's callback by hand with a code that neither button gives here. The callback
    // stays in place after the alert has closed, so it can be called again below.
    MyAlert::CallBack()(1);
    ExpectTheGateUp(0);
    LeaveTheGate();
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty()) << "the gate's way back opens nothing";
    MyAlert::CallBack()(1);
    ExpectTheGateUp(0);
    AnswerTheGate();
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("itms-apps://apps.example/us/app/idorg.marigold.hospital"));
}

TEST_F(StorePrompts, ThePrivacyButtonOfTheRealNameNoticeNeedsAHost) {
    // The clock is pinned, so the launch does not depend on the day or hour at which the test
    // runs.
    const platform::LocalTime saturday = *platform::ParseLocalTime("2026-03-07T20:30");
    Launch({.now = saturday, .settings = {.identityHost = "127.0.0.1:1", .country = "CN"}});
    EXPECT_TRUE(IsShown("notice"));
    // Without a privacy host the notice still comes up, but its button is hidden.
    EXPECT_FALSE(IsShown("notice/Card/Privacy"));
    for (const platform::Language language : {platform::Language::chinese, platform::Language::english}) {
        Launch({.language = language,
                .now = saturday,
                .settings = {.identityHost = "127.0.0.1:1", .privacyHost = "privacy.example", .country = "CN"}});
        Tap("notice/Card/Privacy");
        WaitFrames(1);
        // The web page leaves the game: a grown-up is asked first, over the notice.
        const Ref<ParentVerify> gate = Find<ParentVerify>("IdVerify/ParentVerify");
        // Stops the test here if no gate was found, since its answerIndex is read below.
        ASSERT_TRUE(gate && gate->object->IsActive());
        EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
        Tap("IdVerify/ParentVerify/Card/Options/Answer" + std::to_string(gate->answerIndex + 1));
        WaitFrames(2);
        EXPECT_TRUE(IsShown("notice")) << "the notice waits for its answer";
    }
    // Each Launch starts with an empty list, so this is the address from the last round, in
    // English.
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("https://privacy.example/app_privacy_en_20220728.html"));
}

TEST_F(StorePrompts, TheGalleryHoldsTheRateButtonsTheAlertsAndTheUserCentre) {
    OpenGallery();
    EXPECT_FALSE(IsShown("RateInRoom"));
    Tap("TabStore");
    WaitFrames(1);
    const std::string review = "market://details?id=org.marigold.hospital&showAllReviews=true";
    Tap("RateInRoom");
    ExpectTheGateUp(0);
    AnswerTheGate();
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre(review));
    Tap("RateNow");
    // The button in the room has already opened one page, so the count starts from 1.
    ExpectTheGateUp(1);
    AnswerTheGate();
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre(review, review));
    // Two pages were opened but one event was logged, so only one of the two rate buttons reports
    // its tap.
    EXPECT_THAT(Events(), ElementsAre("Lumo左下角去评价的点击次数"));

    for (const char* button : {"UserCentre", "UcPrivacy", "UcProtocol", "UcParentCheck", "UcFirstSetting"}) {
        Tap(button);
        WaitFrames(1);
    }
    // Seven entries for five taps: "changeActivity" and "start" stand ahead of the first tap's
    // "showUC".
    EXPECT_THAT(VexaUser::Client()->asked, ElementsAre("changeActivity", "start", "showUC", "showPrivacy",
                                                       "showProtocol", "needParentVerify", "showFirstSetting"));

    Tap("UpdateAlert");
    WaitFrames(2);
    EXPECT_TRUE(IsShown("Alert"));
    // Closes the update alert first, so that the AlertYes tapped below belongs to the rating
    // alert.
    Tap("AlertNo");
    WaitFrames(2);
    Tap("RatingAlert");
    WaitFrames(2);
    Tap("AlertYes");
    // The two rate buttons opened two pages, and the update alert was declined, so the count is
    // still 2.
    ExpectTheGateUp(2);
    AnswerTheGate();
    EXPECT_EQ(Host().device.openedUrls->size(), 3u);

    Tap("TabVideoAdvert");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("RateInRoom")) << "the room's button goes with its view";
}

}  // namespace
