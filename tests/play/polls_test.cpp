/*
 * Plays the game against a test server and checks the life of a poll: asked for, stored, offered
 * by a button, answered and replaced. A test picks the server's reply, launches with that server
 * as the poll host, then steps the game until a button, a stored value or a request shows how far
 * it has got. The server outlives the launches within a test, so its counts of queries, votes and
 * downloads run on over restarts. The last two tests check the parsing of bundles and configs
 * without a running game.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "play/play_test.h"
#include "services/polls/poll_bundle.h"
#include "services/polls/vote_manager.h"
#include "support/network_watch.h"
#include "support/test_server.h"

namespace {

using LumoWorldVote::VoteManager;
using testing::ElementsAre;
using testing::IsEmpty;

// The form in which the server hands back a vote: content type, line break, body. The id is that
// of the poll in vote_config.json and the key is the number of the tapped option, so a tap on
// Option2 gives key 2.
constexpr const char* kVoteOfTwo = "application/json\n{\"id\":7,\"key\":2}";

/// The floor map with the vote service's poll on it.
class Polls : public PlayTest {
protected:
    TestServer server;

    void LaunchServed(const std::string& fixture) {
        // The reply is set before the launch, so that the first question the game asks already
        // gets it.
        server.SetPollConfig(fixture);
        Launch({.settings = {.pollHost = server.Host()}});
    }
    /// Serves another poll from the next launch on, on the same data.
    void RestartServing(const std::string& fixture) {
        server.SetPollConfig(fixture);
        Restart();
    }
    void WaitForButton() {
        PlayUntil([this] { return IsShown("PollButton"); });
    }
    static VoteManager& Manager() { return VoteManager::Instance(); }
    // Reads 1 once a vote has been accepted, and 0 after a failed post or when a new poll has
    // come.
    int Answered() { return Host().store.GetInt("lm_vote_RESULT"); }
    std::string Stored() { return Host().store.GetString("lm_vote"); }
    std::size_t Answers() { return Find("uiVotePanel/Content/Page/Vote/Grid")->ChildList().size(); }
};

TEST_F(Polls, WithoutAHostNothingIsAskedNothingShowsAndNothingIsWritten) {
    const std::size_t tried = network_watch::Tried();
    Enter("SelectRoom");
    // Time for a late request or a late button to turn up; without it the checks below could pass
    // too early.
    Wait(2);
    EXPECT_FALSE(IsShown("PollButton"));
    EXPECT_FALSE(Host().store.HasKey("lm_vote"));
    EXPECT_FALSE(Host().store.HasKey("lm_vote_RESULT"));
    // The server's own count would miss a call to some other address, so attempted connections are
    // compared as well.
    EXPECT_EQ(network_watch::Tried(), tried);
    EXPECT_EQ(server.AllRequests(), 0);
}

TEST_F(Polls, ThePollsButtonShowsOnlyInTheRoomsWithoutABackButton) {
    LaunchServed("vote_config.json");
    Enter("SelectRoom");
    WaitForButton();
    EXPECT_THAT(server.PollQueries(), ElementsAre("id=org.marigold.hospital&p=android"));
    EXPECT_EQ(Stored(), "7");
    EXPECT_EQ(Find<UiImage>("PollButton")->sprite.Size(), Vec2(1.4f, 1.4f)) << "the bundle's own picture";

    Enter("MagicShop");
    EXPECT_TRUE(IsShown("BackBtn"));
    EXPECT_FALSE(IsShown("PollButton"));
    Enter("SelectRoom");
    EXPECT_TRUE(IsShown("PollButton"));
}

// The button shows where its picture comes, so a slow picture can show it in a room with a back button, until the
// next room change.
TEST_F(Polls, APictureThatComesInARoomWithABackButtonShowsTheButtonThereUntilTheNextRoomChange) {
    LaunchServed("vote_config_slow.json");
    Enter("MagicShop");
    // The reply is still on its way when the room is entered, so the button is first absent and
    // then appears with no room change in between.
    EXPECT_FALSE(IsShown("PollButton"));
    WaitForButton();
    EXPECT_TRUE(IsShown("BackBtn"));
    Enter("Home");
    EXPECT_FALSE(IsShown("PollButton"));
    Enter("SelectRoom");
    EXPECT_TRUE(IsShown("PollButton"));
}

TEST_F(Polls, AnAnswerPostsExactlyOneVoteAndIsRememberedInLaterRuns) {
    LaunchServed("vote_config.json");
    Enter("SelectRoom");
    WaitForButton();
    Tap("PollButton");
    ASSERT_TRUE(IsShown("uiVotePanel/Content/Page/Vote"));
    EXPECT_FALSE(IsShown("uiVotePanel/Content/Page/Result"));
    ASSERT_EQ(Answers(), 4u);
    EXPECT_EQ(Find<LayoutGroup>("uiVotePanel/Content/Page/Vote/Grid")->columns, 2);
    // The answers' pictures arrive after the panel has opened, so the test waits for one before it
    // goes on.
    PlayUntil([this] { return bool(Find<UiImage>("Grid/Option1/Picture")->sprite); });

    TakeTrace();
    Tap("Grid/Option2");
    EXPECT_TRUE(IsShown("uiVotePanel/Content/Page/Result"));
    WaitFrames(2);
    EXPECT_TRUE(Heard("pollThanks")) << "the thanks chime, not the calendar's";
    EXPECT_FALSE(Heard("qiandao"));
    EXPECT_FALSE(IsShown("uiVotePanel/Content/Page/Vote"));
    EXPECT_FALSE(IsShown("PollButton"));
    Manager().DoVote(3);  // However it is asked, an answered poll takes no second answer.
    PlayUntil([this] { return !server.Votes().empty(); });
    // A second vote, from the call above, would need a moment to arrive; the exact list below
    // would then hold two.
    Wait(1);
    EXPECT_THAT(server.Votes(), ElementsAre(kVoteOfTwo));
    EXPECT_EQ(Answered(), 1);

    Tap("uiVotePanel/Content/Page/Close");
    EXPECT_FALSE(IsShown("uiVotePanel/Content"));
    RestartServing("vote_config.json");
    Enter("SelectRoom");
    // The count includes the first run: one query then and one after the restart make two.
    PlayUntil([this] { return server.PollQueries().size() == 2; });
    Wait(2);
    EXPECT_TRUE(Manager().Voted());
    EXPECT_FALSE(Manager().Ready());
    EXPECT_FALSE(IsShown("PollButton"));
}

TEST_F(Polls, AFailedPostLetsThePollBeAnsweredAgainAfterARoomChange) {
    server.SetVoteStatus(500);
    LaunchServed("vote_config.json");
    Enter("SelectRoom");
    WaitForButton();
    Tap("PollButton");
    PlayUntil([this] { return bool(Find<UiImage>("Grid/Option1/Picture")->sprite); });
    Tap("Grid/Option2");
    // Both halves matter. The server has the vote before the game has read the 500, and only when
    // Voted() is false again has the game taken its answer back.
    PlayUntil([this] { return !server.Votes().empty() && !Manager().Voted(); });
    EXPECT_EQ(Answered(), 0);
    EXPECT_TRUE(IsShown("uiVotePanel/Content/Page/Result")) << "the thanks stay until the panel is closed";
    Tap("uiVotePanel/Content/Page/Close");
    EXPECT_FALSE(IsShown("PollButton")) << "not before the next room change";

    server.SetVoteStatus(200);
    // The shop has a back button, so the poll's button stays away there; coming back to the map is
    // what offers it again.
    Enter("MagicShop");
    Enter("SelectRoom");
    ASSERT_TRUE(IsShown("PollButton"));
    Tap("PollButton");
    EXPECT_TRUE(IsShown("uiVotePanel/Content/Page/Vote")) << "the answers come back";
    EXPECT_FALSE(IsShown("uiVotePanel/Content/Page/Result"));
    Tap("Grid/Option2");
    PlayUntil([this] { return server.Votes().size() == 2; });
    Wait(1);
    // The server lists the refused vote too, so the two equal entries are the failed post and the
    // repeated one.
    EXPECT_THAT(server.Votes(), ElementsAre(kVoteOfTwo, kVoteOfTwo));
    EXPECT_EQ(Answered(), 1);
}

// An answered poll stays answered until the service hands out another id; a stored poll outlives its closing, but
// a new poll that comes closed is not offered.
TEST_F(Polls, ANewIdIsOfferedAfreshAndAStoredPollOutlivesItsClosing) {
    LaunchServed("vote_config.json");
    Enter("SelectRoom");
    WaitForButton();
    Manager().DoVote(1);
    // The vote has to reach the server before the restart, or the next run would not follow an
    // answered poll.
    PlayUntil([this] { return !server.Votes().empty(); });

    RestartServing("vote_config_next.json");
    Enter("SelectRoom");
    WaitForButton();
    EXPECT_EQ(Stored(), "8");
    // The answer belonged to poll 7. Storing id 8 sets it back to 0, which is why the button could
    // come.
    EXPECT_EQ(Answered(), 0);

    RestartServing("vote_config_next_closed.json");
    Enter("SelectRoom");
    WaitForButton();
    // Status 1 marks a closed poll. Finding it here shows that the button stands although the
    // closing has been read.
    EXPECT_EQ(Manager().Config()->status, 1);

    // Another poll that is already closed takes its place, and is not offered.
    RestartServing("vote_config_closed.json");
    Enter("SelectRoom");
    // The id is stored even for a poll that is not offered, so it serves as the sign that the
    // reply has been handled.
    PlayUntil([this] { return Stored() == "12"; });
    Wait(1);
    EXPECT_FALSE(Manager().Ready());
    EXPECT_FALSE(IsShown("PollButton"));
    // The count covers all four launches of this test, so the downloaded bundle must last from one
    // run to the next.
    EXPECT_EQ(server.Requests("/files/vote_bundle.json"), 1) << "one bundle, one download, in every run";
}

TEST_F(Polls, AStoredPollWhoseFolderHasGoneIsForgotten) {
    LaunchServed("vote_config.json");
    PlayUntil([this] { return Stored() == "7"; });
    // A good reply could bring the poll back and hide that it had been forgotten.
    server.SetPollConfig("vote_config_missing.json");  // The service fails from now on.
    // The folder is named after the poll's id, 7 here. With it gone the stored id points at
    // nothing, and the config must come out empty.
    Restart([](platform::Host& host) { std::filesystem::remove_all(host.device.dataFolder + "/vote/vote7"); });
    PlayUntil([this] { return server.PollQueries().size() == 2; });
    Wait(1);
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(Manager().Config());
}

TEST_F(Polls, TheGridHasHalfAsManyColumnsAsAnswersAndAtLeastOne) {
    // The halving rounds down: 7 answers give 3 columns, and 1 would give 0, which is raised to 1.
    // The four answers of vote_config.json give 2.
    for (const auto& [fixture, answers, columns] :
         {std::tuple{"vote_config_seven.json", 7u, 3}, {"vote_config_one.json", 1u, 1}}) {
        LaunchServed(fixture);
        Enter("SelectRoom");
        WaitForButton();
        Tap("PollButton");
        EXPECT_EQ(Answers(), answers) << fixture;
        EXPECT_EQ(Find<LayoutGroup>("uiVotePanel/Content/Page/Vote/Grid")->columns, columns) << fixture;
        Tap("uiVotePanel/Content/Page/Close");
    }
}

TEST_F(Polls, PicturesThatAreNotOnTheWebAreNeitherFetchedNorShown) {
    LaunchServed("vote_config_file.json");
    Enter("SelectRoom");
    PlayUntil([this] { return Stored() == "11"; });
    Wait(2);
    EXPECT_FALSE(Manager().Ready());
    EXPECT_FALSE(IsShown("PollButton"));
    // The one request is the question for the config; the address of the pictures led to no second
    // one.
    EXPECT_EQ(server.AllRequests(), 1);
}

TEST_F(Polls, InChineseThePanelWearsItsChinesePictures) {
    std::map<platform::Language, std::pair<float, float>> widths;  // Of the question and of the thanks.
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        server.SetPollConfig("vote_config.json");
        // A fresh launch for each language: after a restart on the same data, the poll answered in
        // English could count as answered and keep its button away.
        Launch({.language = language, .settings = {.pollHost = server.Host()}});
        Enter("SelectRoom");
        WaitForButton();
        Tap("PollButton");
        widths[language].first = Find<UiImage>("uiVotePanel/Content/Page/Vote/Question")->sprite.Size().x;
        Tap("Grid/Option1");
        // The thanks are measured after the tap, since the result page takes the place of the
        // question only then.
        widths[language].second = Find<UiImage>("uiVotePanel/Content/Page/Result/Thanks")->sprite.Size().x;
    }
    const auto [english, chinese] = std::pair{widths[platform::Language::english], widths[platform::Language::chinese]};
    // The width tells the pictures apart; the margin of 1 keeps a rounding difference from passing
    // as another picture.
    EXPECT_LT(chinese.first, english.first - 1) << "the shorter Chinese ribbons";
    EXPECT_LT(chinese.second, english.second - 1);
}

// Text that is not a JSON object gives no bundle at all, while a bad entry inside an object costs
// only itself: the number under "1" and the broken text under "2" go, and "btn" stays.
TEST(PollBundle, ReadsPicturesByNameAndLeavesOutWhatIsNoBase64) {
    EXPECT_EQ(PollBundle::Parse("[1, 2]"), nullptr);
    EXPECT_EQ(PollBundle::Parse("not json"), nullptr);
    const auto bundle = PollBundle::Parse(R"({"btn": "iVBORw0KGgo=", "1": 12, "2": "no base64!"})");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->Has("btn"));
    EXPECT_FALSE(bundle->Has("1"));
    EXPECT_FALSE(bundle->Has("2"));
    // The file name depends on the address alone, so a later run finds the same file, and it has
    // 32 characters even for an address of one.
    EXPECT_EQ(PollBundles::FileOf("http://a.example/b"), PollBundles::FileOf("http://a.example/b"));
    EXPECT_NE(PollBundles::FileOf("http://a.example/b"), PollBundles::FileOf("http://a.example/c"));
    EXPECT_EQ(PollBundles::FileOf("x").size(), 32u);
}

// Unlike a bundle, a config that cannot be read throws. That covers a list, a bare string, a field
// of the wrong kind and text that breaks off; a field that is merely missing keeps its default.
TEST(VoteConfig, KeepsTheDefaultsOfMissingFieldsAndRefusesAStranger) {
    const auto config = LumoWorldVote::VoteConfig::Parse(R"({"id": 4, "status": 1, "sw": 2.5})");
    EXPECT_EQ(config.id, 4);
    EXPECT_EQ(config.status, 1);
    EXPECT_EQ(config.sw, 2.5f);
    EXPECT_EQ(config.options, 0);
    EXPECT_TRUE(config.ab.empty());
    for (const char* stranger : {"[]", "\"poll\"", R"({"id": "four"})", "{"}) {
        EXPECT_ANY_THROW(LumoWorldVote::VoteConfig::Parse(stranger)) << stranger;
    }
}

}  // namespace
