#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "areas/doors/doors.h"
#include "areas/floor_map/floor_map.h"
#include "core/record/save_read_info.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "interaction/vessel.h"
#include "platform/temporary_folder.h"
#include "play/play_test.h"
#include "playtest/content_check.h"
#include "playtest/lookbook.h"
#include "playtest/monkey.h"
#include "playtest/preview.h"
#include "playtest/script.h"
#include "playtest/toddler.h"
#include "playtest/wayfinder.h"
#include "support/network_watch.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ThePlayer = PlayTest;

/// Nothing places it, and its registration does not excuse that.
class TestForgottenBell : public Component {};
REGISTER(TestForgottenBell);

std::string Answers(const std::string& script, bool expectedToPass) {
    std::istringstream commands(script);
    std::ostringstream answers;
    EXPECT_EQ(RunScript(commands, answers, {}), expectedToPass) << answers.str();
    return answers.str();
}

TEST(Script, AnswersEveryBadCommandWithAnErrorAndGoesOn) {
    for (const char* bad :
         {"dance", "wait", "wait soon", "wait -1", "tap Nobody", "tap @-5,9", "up 2", "enter Attic",
          "enter DarkMagic 2", "find Nothing", "shot /no/such/folder/x.png", "restart /no/such/record.json"}) {
        EXPECT_THAT(Answers(bad + std::string("\nstate\n"), false),
                    testing::MatchesRegex(R"(."ok": false, "error": .*"ok": true, "scene": "Start".*)"));
    }
}

TEST_F(ThePlayer, RefusesWhatAChildCouldNotTouch) {
    EXPECT_THAT([&] { Tap("StartBtn"); }, ThrowsMessage<PlayError>(HasSubstr("'Logo/bg' takes the touch")));
    Enter("DarkMagic");
    EXPECT_THAT([&] { Tap(Vec2(10, 0)); }, ThrowsMessage<PlayError>(HasSubstr("off screen")));
    Reveal(Vec2(10, 0));
    Tap(Vec2(10, 0));
}

TEST_F(ThePlayer, LaysOutEveryOutfitOnEveryOrdinaryCharacter) {
    // From the title screen: the lookbook goes into the game first, as `enter` does.
    const platform::TemporaryFolder folder;
    const std::string file = folder.Path() + "/outfits.png";
    Lookbook(*this, "outfits", file);
    const Image sheet = Image::Decode((std::stringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str());
    // A column for each of the thirty, and a row for each outfit after the one for how they stand now.
    const int columns = 30, rows = 35, cellWidth = sheet.width / columns, cellHeight = sheet.height / rows;
    ASSERT_EQ(sheet.width, columns * cellWidth);
    ASSERT_EQ(sheet.height, rows * cellHeight);
    const Pixel paper = sheet.At(0, 0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Someone stands in the middle of each cell.
            EXPECT_NE(sheet.At(column * cellWidth + cellWidth / 2, row * cellHeight + cellHeight / 3), paper)
                << row << ", " << column;
        }
    }
    EXPECT_THAT([&] { Lookbook(*this, "hats", file); }, ThrowsMessage<PlayError>(HasSubstr("outfits")));
}

TEST_F(ThePlayer, OneSeedGivesOneGameDrawnOrNot) {
    const auto play = [&](bool drawn) {
        Launch({.screen = {640, 360}, .seed = 5});
        Enter("DarkMagic");
        RandomSource chance(5);
        Toddler toddler(*this, chance);
        for (int frame = 0; frame < 600; ++frame) {
            toddler.PlayFrame();
            if (drawn && frame % 150 == 0) Screenshot();
        }
        std::string game = std::to_string(Random::Int(0, 1'000'000));
        for (const Ref<Component>& component : Scene::FindAll<Component>()) {
            game += fmt::format(" {},{}", component->object->XY().x, component->object->XY().y);
        }
        return std::pair(game, Screenshot().pixels);
    };
    const auto unseen = play(false);
    EXPECT_TRUE(unseen == play(false));
    EXPECT_TRUE(unseen.first == play(true).first);
}

TEST_F(ThePlayer, PlaysAtLeastFiftyTimesFasterThanRealTime) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the release build is held to its speed";
#endif
    Enter("School", 1);
    constexpr float kSeconds = 120;
    const auto start = std::chrono::steady_clock::now();
    Wait(kSeconds);
    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), kSeconds / 50);
}

TEST(ContentCheck, NamesAComponentClassThatNoTemplatePlaces) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckContent({}));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("(warning: [^\n]*\n)*no template places a TestForgottenBell;[^\n]*\n"));
}

TEST(Preview, DrawsOnePropAndOnRequestItsColliders) {
    const platform::TemporaryFolder folder;
    const std::string file = folder.Path() + "/banknote.png";
    const auto inkedPixels = [&] {
        std::ifstream png(file, std::ios::binary);
        const Image picture = Image::Decode(std::string(std::istreambuf_iterator<char>(png), {}));
        EXPECT_GT(picture.width, 100);
        return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r < 40 && pixel.g > 120; });
    };
    EXPECT_TRUE(Preview("machines/banknote", file, {}, {}));
    EXPECT_EQ(inkedPixels(), 0);
    EXPECT_TRUE(Preview("content/machines/banknote.yaml", file, {.colliders = true}, {}));
    EXPECT_GT(inkedPixels(), 200);
    EXPECT_THAT([&] { Preview("machines/nothing", file, {}, {}); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("no template or sheet 'machines/nothing'")));
}

TEST(Monkey, FindsNothingInAFewMinutesAndOpensNoConnection) {
    const size_t connections = network_watch::Tried();
    const std::string answer = Answers("monkey 300", true);
    EXPECT_EQ(network_watch::Tried(), connections) << "with the default settings the game stays off the network";
    EXPECT_THAT(answer, HasSubstr("SelectRoom"));
    EXPECT_THAT(answer, HasSubstr("LayerDaily")) << "the calendar comes up on the first return to the map";
    EXPECT_THAT(answer, HasSubstr("\"title\"")) << "it starts the game from the title by its button";
}

TEST_F(ThePlayer, TheMonkeyFindsNothingWithEveryServiceServedAndOpensTheirPanels) {
    TestServer server;
    server.SetPollConfig("vote_config.json");
    server.SetPromotionData("promo_data.json");
    server.SetCrossPromoConfig("cp_config.json");
    const std::string host = server.Host();
    // Before the questionnaire's closing day, when it opens by itself on the map.
    Launch({.now = platform::ParseLocalTime("2023-07-29T18:00"),
            .settings = {.promotionHost = host, .pollHost = host, .appInfoHost = host, .crossPromoHost = host}});
    MonkeyReport report;
    // The network drops out often, so that whatever the toddler's whims the alert that it is gone comes up.
    RunMonkey(*this, 900, report, {.burstsBetweenNetworkLosses = 3});
    // Which of them a toddler opens is its whim; the title's own pages it always meets, the questionnaire once, and
    // the alert that the network is gone whenever it drops out.
    for (const char* panel : {"CPStartPage", "StartPageRecPanel", "WenJuanPanel", "AlertCard"}) {
        EXPECT_TRUE(report.panels.contains(panel)) << panel;
    }
    EXPECT_GT(server.AllRequests(), 0);
}

TEST(Monkey, StartedOnARecordWithAToolFoundOpensTheBarAndTheHintBook) {
    const std::string answer = Answers("restart " TEST_FIXTURES "/records/a_tool_found.json\nmonkey 300\n", true);
    EXPECT_THAT(answer, HasSubstr("\"LToolsBar\""));
    EXPECT_THAT(answer, HasSubstr("\"HintBook\""));
}

TEST_F(ThePlayer, TheMonkeyPlaysAsLongAsAskedThoughItOpensTheGameAgainMeanwhile) {
    Launch();
    const auto start = Host().device.Now();
    MonkeyReport report;
    // A child who closes the game and opens it again after about one burst in three, whatever the seed.
    RunMonkey(*this, 1200, report, {.burstsBetweenRestarts = 3});
    ASSERT_GE(report.places["title"], 3) << "the game was opened again during the run";
    // The game's clock starts afresh at each opening; the clock on the wall goes on.
    EXPECT_LT(Host().device.Now() - start, 1200 + 60);
    EXPECT_NEAR(report.seconds, 1200, 30) << "the report tells the game time played over every opening";
}

TEST_F(ThePlayer, TheMonkeyFindsItsWayEverywhereByTouchAlone) {
    LeaveTitle();
    RandomSource chance(7);
    Wayfinder way(*this, chance, [this](float seconds) { Wait(seconds); });
    // Up and down the building, from room to room, out of doors and back.
    const Place places[] = {{"School", 3},      {"MiniWorld"},  {"HugeWorld"}, {"MagicShop"},    {"School", 0},
                            {"AnimalHospital"}, {"SelectRoom"}, {"GengYiShi"}, {"School", 4},    {"WonderRoom"},
                            {"DarkMagic"},      {"Home"},       {"WuGuan"},    {"MagicStation"}, {"School", 2}};
    for (const Place& place : places) {
        ASSERT_NO_THROW(way.GoTo(place)) << place.room << " " << place.floor;
        EXPECT_TRUE(way.IsAt(place));
    }
}

TEST_F(ThePlayer, TheMonkeySaysSoWhenNoTouchLeadsToAPlace) {
    // The babies' room locked away: its door in the building and its button on the map take no tap.
    Enter("School", 3);
    Find<Main_OpenDoor>("MiniWorld_Door")->canClick = false;
    Enter("SelectRoom");
    Record().OpenGameTimes = 1;  // No sign-in calendar over the map.
    Find<SR_RoomItem>("Obstetrics")->canClick = false;
    RandomSource chance(1);
    Wayfinder way(*this, chance, [this](float seconds) { Wait(seconds); });
    EXPECT_THAT([&] { way.GoTo({"MiniWorld"}); },
                ThrowsMessage<PlayError>(HasSubstr("no way by touch leads to MiniWorld")));
}

TEST_F(ThePlayer, TheMonkeyNoticesAMiscountedTarget) {
    Enter("DarkMagic");
    ++Find<Vessel>()->itemCount;
    MonkeyReport report;
    EXPECT_THAT([&] { RunMonkey(*this, 0, report); },
                ThrowsMessage<PlayError>(testing::AllOf(HasSubstr("but holds"), HasSubstr("--seed"))));
}

}  // namespace
