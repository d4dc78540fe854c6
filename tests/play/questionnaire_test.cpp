/*
 * Plays the floor map's poll against a local test server, with the clock set at launch to a chosen
 * day. A test leaves the title or enters the map, then compares what is on screen with the saved
 * record and with the votes the server received. The record carries the state over a restart:
 * `wenJuanShow_2` is false once the panel has opened by itself, and `wenJuan_2` is true once the
 * poll is answered or closed.
 */
#include <gmock/gmock.h>

#include "core/record/save_read_info.h"
#include "play/play_test.h"
#include "playtest/aim.h"
#include "services/polls/questionnaire.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;

/// The floor map's questionnaire, with a clock before or after its closing date.
class Questionnaire : public PlayTest {
protected:
    // Lives as long as the test, so votes counted after a restart include those from before it.
    TestServer server;

    // Sets the poll host as well as the clock: without a host the poll is not offered on any day.
    void LaunchOn(const char* day) {
        Launch({.now = platform::ParseLocalTime(day), .settings = {.pollHost = server.Host()}});
    }
};

TEST_F(Questionnaire, BeforeItsClosingItOpensOnceByItselfAndItsButtonShowsOnlyOnTheFloorMap) {
    LaunchOn("2023-07-29T18:00");
    LeaveTitle();
    WaitForRoom("SelectRoom");
    EXPECT_TRUE(IsShown("uiWenJuanPanel/Page/QE"));
    EXPECT_FALSE(IsShown("uiWenJuanPanel/Page/QC")) << "the question in English only";
    // Already false while the panel is still up: showing it uses up the automatic opening, not
    // closing it.
    EXPECT_FALSE(Record().wenJuanShow_2);
    Tap("uiWenJuanPanel/Page/Back");
    EXPECT_FALSE(IsShown("uiWenJuanPanel"));
    ASSERT_TRUE(IsShown("QuestionnaireButton"));

    Enter("MagicShop");
    EXPECT_FALSE(IsShown("QuestionnaireButton"));
    Enter("SelectRoom");
    Tap("QuestionnaireButton");
    EXPECT_TRUE(IsShown("uiWenJuanPanel/Page/Questions"));
    // The panel is left open here, so its absence after the restart comes from the record and not
    // from a tap on Back.
    Restart();
    Enter("SelectRoom");
    EXPECT_FALSE(IsShown("uiWenJuanPanel")) << "it opens by itself once only";
    EXPECT_TRUE(IsShown("QuestionnaireButton"));
}

TEST_F(Questionnaire, TapsAsFastAsAChildCanPostOneAnswerAndItIsNotOfferedAgain) {
    LaunchOn("2023-07-29T18:00");
    LeaveTitle();
    WaitForRoom("SelectRoom");
    Tap("Questions/Rooms");
    Tap("Questions/Animals");
    EXPECT_FALSE(IsShown("uiWenJuanPanel/Page/Result")) << "the thanks come 0.4 s after the first tap";
    // A different answer and a repeated one both fall within the 0.4 s before the thanks, and
    // neither may add a vote.
    Tap("Questions/Rooms");
    TakeTrace();
    Wait(0.4f);
    EXPECT_TRUE(IsShown("uiWenJuanPanel/Page/Result"));
    EXPECT_TRUE(Heard("pollThanks")) << "the thanks chime, not the calendar's";
    EXPECT_FALSE(Heard("qiandao"));
    EXPECT_FALSE(IsShown("uiWenJuanPanel/Page/Questions"));
    EXPECT_FALSE(IsShown("uiWenJuanPanel/Page/QE"));
    EXPECT_FALSE(IsShown("QuestionnaireButton"));
    EXPECT_TRUE(Record().wenJuan_2);
    PlayUntil([this] { return !server.Votes().empty(); });
    // Gives a second post time to arrive, so that a duplicate would fail the exact match below.
    Wait(1);
    EXPECT_THAT(server.Votes(), ElementsAre("application/json\n{\"key\":3,\"id\":3}"));

    Tap("uiWenJuanPanel/Page/Close");
    Restart();
    Enter("SelectRoom");
    Wait(1);
    EXPECT_FALSE(IsShown("QuestionnaireButton"));
    EXPECT_FALSE(IsShown("uiWenJuanPanel"));
    EXPECT_EQ(server.Votes().size(), 1u);
}

TEST_F(Questionnaire, FromItsClosingDayOnNothingOfItShows) {
    LaunchOn("2023-08-01T09:00");
    Enter("SelectRoom");
    Wait(1);
    EXPECT_FALSE(IsShown("QuestionnaireButton"));
    EXPECT_FALSE(IsShown("uiWenJuanPanel"));
    // Set though nobody answered: the closing date marks the poll as done with the same flag that
    // a vote sets.
    EXPECT_TRUE(Record().wenJuan_2);

    // The rows hold the edge to the second, and show that month and day decide in 2022 as in 2023:
    // 2022-07-29 is open, 2022-12-31 closed. 2023-01-31 stays open, so a late day closes nothing
    // in an earlier month.
    for (const auto& [day, closed] : {std::pair{"2023-07-29T23:59:59", false},
                                      {"2023-07-30T00:00", true},
                                      {"2023-01-31", false},
                                      {"2022-12-31", true},
                                      {"2022-07-30", true},
                                      {"2022-07-29", false},
                                      {"2024-01-01", true},
                                      {"2026-03-02", true}}) {
        EXPECT_EQ(WenJuanBtn::IsPastClosing(*platform::ParseLocalTime(day)), closed) << day;
    }
}

TEST_F(Questionnaire, WithoutAHostItIsNotOfferedEvenBeforeItsClosing) {
    Launch({.now = platform::ParseLocalTime("2023-07-01")});
    LeaveTitle();
    WaitForRoom("SelectRoom");
    EXPECT_FALSE(IsShown("QuestionnaireButton"));
    EXPECT_FALSE(IsShown("uiWenJuanPanel"));
}

// The four answers sit halfway between the question and the page's foot, leaving no empty band under them.
TEST_F(Questionnaire, TheAnswersSitHalfwayBetweenTheQuestionAndThePagesFoot) {
    LaunchOn("2023-07-29T18:00");
    LeaveTitle();
    WaitForRoom("SelectRoom");
    // The areas below are read from their optionals unchecked, so the test has to stop here if the
    // answers are not up.
    ASSERT_TRUE(IsShown("uiWenJuanPanel/Page/Questions"));
    const auto area = [this](const std::string& path) { return *Aim::VisibleArea(Find(path)); };
    Rect answers = area("Questions/Animals");
    for (const char* answer : {"Questions/Games", "Questions/Rooms", "Questions/Clothes"}) {
        answers = answers.Including(area(answer));
    }
    const Rect page = area("uiWenJuanPanel/Page"), question = area("uiWenJuanPanel/Page/QE");
    // Heights grow upwards, so each gap is the lower edge of the upper thing less the upper edge
    // of the lower. Gaps of 40 above and 50 below pass (50 < 60 and 40 < 75); 40 and 70 fail, as
    // 70 is not under 60.
    const float above = question.min.y - answers.max.y, below = answers.min.y - page.min.y;
    // Halfway: neither gap is half as large again as the other.
    EXPECT_GT(above, 0);
    EXPECT_LT(below, 1.5f * above) << "pixels under the answers, against " << above << " over them";
    EXPECT_LT(above, 1.5f * below) << "pixels over the answers, against " << below << " under them";
}

}  // namespace
