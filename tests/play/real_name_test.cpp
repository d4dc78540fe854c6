/*
 * Plays the identity check from the form to its verdict: a name and number go out, a birthday and
 * day rules come back, and the player ends up unverified, a minor or grown up. Most tests replace
 * the helper's `ask` function and queue a prepared answer; one sends real requests to a test
 * server. The clock is set at launch and runs on with play, so the forbidden hour, midnight and a
 * birthday are reached by waiting. The helper is a singleton whose user and rules the tests read
 * and overwrite directly, after the launch.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "play/play_test.h"
#include "services/identity/id_verify_helper.h"
#include "services/identity/scramble.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Carries the same birthday as the reply below, 5 May 2012, which makes the player 13 on the March
// 2026 dates used here. The small x at the end is accepted.
constexpr const char* kMinorId = "11010120120505123x";
// The birthday is written month first. `config` is JSON inside a JSON string, hence the escaped
// quotes, and has to be parsed a second time.
constexpr const char* kMinorReply =
    R"({"result":0,"msg":"ok","birthday":"05/05/2012","config":"{\"allowed\":[],\"dis\":[]}"})";

/// The check as a player in mainland China meets it, against a service that answers what the test says.
class RealName : public PlayTest {
protected:
    struct Asked {
        std::string method, path, body;
    };

    /// Against the test's own server.
    void LaunchOn(const TestServer& server, const char* now) {
        Launch({.now = platform::ParseLocalTime(now), .settings = {.identityHost = server.Host(), .country = "CN"}});
    }

    // Replaces the network: each request is recorded in `asked`, and its answer goes through the
    // host's reply queue instead of being given inside the call.
    void LaunchIn(const char* now, const char* country = "CN") {
        Launch({.now = platform::ParseLocalTime(now), .settings = {.identityHost = "127.0.0.1:1", .country = country}});
        Helper().ask = [this](const std::string& method, const std::string& path, std::string body, auto done) {
            asked.push_back({method, path, std::move(body)});
            // Reads `answerOk` and `answer` when the queued reply runs, not when the request is
            // made, so a test sets them before it taps and leaves them until the reply is in.
            Host().replies.Post([this, done] { done(answerOk, answer); });
        };
    }

    static IdVerifyHelper& Helper() { return IdVerifyHelper::Instance(); }
    std::string Folder() { return Host().device.dataFolder + "/tpdata"; }

    void Submit(const std::string& name, const std::string& id) {
        Wait(1);
        // The notice stands before the form on a first try; a retry finds the form still open.
        if (IsShown("notice")) Tap("go");
        Type("verifyForm/Card/name", name);
        Type("verifyForm/Card/id", id);
        Tap("verifyForm/Card/ok");
        // Enough for a queued answer to show. An answer from a test server takes real time and
        // needs Answered() as well.
        WaitFrames(3);
    }

    /// Frames at a real pace, so that the test's server has time to answer; false if `shown` did not come in 10 s.
    bool Answered(std::string_view shown) {
        // Measured on the real clock, because the game's own advances with the frames and does not
        // tell how long the server has had.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!IsShown(shown) && std::chrono::steady_clock::now() < end) {
            WaitFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return IsShown(shown);
    }

    // The button is locked after a failed try and is free again 3 s later, so a retry has to wait
    // for it.
    bool OkTappable() { return Find<Button>("verifyForm/Card/ok")->interactable; }

    // Grows over all launches of one test, so a test that launches in a loop reads the sum.
    std::vector<Asked> asked;
    bool answerOk = true;
    std::string answer = kMinorReply;
};

TEST_F(RealName, OutsideMainlandChinaNothingIsAskedNorKept) {
    for (const char* country : {"US", "HK"}) {
        LaunchIn("2026-03-02T10:00", country);
        Wait(8);
        EXPECT_FALSE(IsShown("notice"));
        EXPECT_FALSE(std::filesystem::exists(Folder()));
        Tap("StartBtn");
        WaitForRoom("SelectRoom");
        EXPECT_FALSE(IsShown("forbidden"));
        EXPECT_TRUE(asked.empty());
    }
}

TEST_F(RealName, AMalformedEntrySendsNothingAndAnUnreadableAnswerLetsThePlayerTryAgain) {
    LaunchIn("2026-03-07T20:30");
    EXPECT_TRUE(IsShown("notice"));
    // Both bad numbers have 17 characters, one short of the full 18, and the second also ends in a
    // wrong letter. The bad names have one character and none.
    for (const auto& [name, id] : {std::pair{"张三", "11010120120505123"}, std::pair{"张三", "1101012012050512y"},
                                   std::pair{"张", kMinorId}, std::pair{"", kMinorId}}) {
        Submit(name, id);
        EXPECT_TRUE(IsShown("error")) << name << " " << id;
        EXPECT_FALSE(OkTappable());
        Wait(3);
        EXPECT_TRUE(OkTappable());
    }
    // The number comes first here, while Submit() takes the name first.
    Helper().DoVerify(kMinorId, "张三李四王五赵");  // Seven: more than the field takes.
    WaitFrames(3);
    EXPECT_TRUE(IsShown("error"));
    Wait(3);
    EXPECT_TRUE(asked.empty());

    // Only the name is typed again: the last round left a valid number in its field, beside an
    // empty name.
    Type("verifyForm/Card/name", "张三");
    // In turn: an answer that is not JSON, a failed request, and valid JSON that reports success
    // with a month 19 and a day 39.
    for (const auto& [ok, reply] : {std::pair{true, "<html>busy</html>"}, std::pair{false, ""},
                                    std::pair{true, R"({"result":0,"birthday":"19/39/2010","config":""})"}}) {
        answerOk = ok, answer = reply;
        Tap("verifyForm/Card/ok");
        WaitFrames(3);
        EXPECT_FALSE(OkTappable()) << reply;
        Wait(3);
        EXPECT_TRUE(OkTappable()) << reply;
        EXPECT_TRUE(IsShown("verifyForm"));
        EXPECT_EQ(Helper().user.state, UserState::UnVerified);
    }
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/d"));
    // One request for each of the three replies, so the malformed entries before them added none.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].path, "/idverify/verify.do");
    EXPECT_THAT(Scramble::Decode(asked[0].body), HasSubstr(R"("id":"11010120120505123x","name":"张三")"));
}

TEST_F(RealName, AMinorPlaysUntilTheForbiddenHourAndItsButtonQuits) {
    LaunchIn("2026-03-07T20:58");
    std::string logged;
    // The old sink can be had only by setting another, so an empty one goes in first; the second
    // call then installs a sink that collects the lines and still passes them on.
    const LogSink before = SetLogSink({});
    SetLogSink([&](LogLevel level, const std::string& line) {
        logged += line + "\n";
        if (before) before(level, line);
    });
    Submit("张三", kMinorId);
    EXPECT_TRUE(IsShown("verified"));
    EXPECT_FALSE(IsShown("forbidden"));
    EXPECT_EQ(Helper().user.state, UserState::Teenager);
    Tap("verified/Card/ok");
    Wait(5);
    Tap("StartBtn");
    WaitForRoom("SelectRoom");
    EXPECT_FALSE(IsShown("forbidden"));
    // The clock started at 20:58, so 21:00 is at most 120 s away and 150 s are sure to reach it.
    WaitUntil([&] { return IsShown("forbidden"); }, 150);
    // Seconds divided by 60, modulo 60, give the minute of the hour: 0 means that the view came
    // within the first minute after the hour struck.
    EXPECT_EQ(Host().device.Now() / 60 % 60, 0);
    EXPECT_FALSE(QuitAsked());
    Tap("forbidden/Card/got");
    EXPECT_TRUE(QuitAsked());
    // The collecting sink refers to locals of this test, so it has to be out before they go.
    SetLogSink(before);

    // The birthday is kept and the day's rules, but the number nowhere, and the log has only the outcome.
    for (const auto& file : std::filesystem::directory_iterator(Folder())) {
        std::ifstream in(file.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_THAT(text, Not(HasSubstr("1101012012"))) << file.path();
    }
    EXPECT_THAT(logged, Not(HasSubstr("1101012012")));
    // Stricter than for the files: they may keep the birthday, but the log may not even have its
    // year.
    EXPECT_THAT(logged, Not(HasSubstr("2012")));
    EXPECT_THAT(logged, HasSubstr("Verification result 0"));
}

TEST_F(RealName, TheServiceIsAskedOverTheWireAndTheDaysRulesAreFetchedOnceADay) {
    TestServer server;
    server.SetIdentityReply("idverify_garbage.json");
    LaunchOn(server, "2026-03-06T20:30");  // a Friday
    Submit("张三", kMinorId);
    EXPECT_TRUE(Answered("error"));
    EXPECT_TRUE(Within(4, [&] { return OkTappable(); }));

    server.SetIdentityReply("idverify_minor.json");
    Tap("verifyForm/Card/ok");
    EXPECT_TRUE(Answered("verified"));
    EXPECT_FALSE(IsShown("forbidden"));
    ASSERT_EQ(server.IdentityBodies().size(), 2);
    const auto request = nlohmann::json::parse(Scramble::Decode(server.IdentityBodies()[1]));
    EXPECT_EQ(request["id"], kMinorId);
    EXPECT_EQ(request["name"], "张三");
    // Compared down to the minute of the launch; what follows depends on how many frames the
    // server's answers took.
    EXPECT_THAT(request["date"].get<std::string>(), testing::StartsWith("202603062030"));
    // Rules come with the answer to a verification, so the first day needs no fetch of its own.
    EXPECT_EQ(server.Requests("/idverify/get_date.do"), 0);

    // The next day the rules are fetched anew, and they take this Saturday away at once.
    Restart([](platform::Host& host) { host.device.simulatedTime = *platform::ParseLocalTime("2026-03-07T20:30"); });
    EXPECT_TRUE(Answered("forbidden"));
    EXPECT_EQ(server.Requests("/idverify/get_date.do"), 1);
    // Still the same day, so the rules fetched at the last start serve again and the count stays
    // at 1.
    Restart();
    Wait(1);
    EXPECT_EQ(server.Requests("/idverify/get_date.do"), 1);
}

TEST_F(RealName, TheDayDecidesWhetherAMinorMayPlayAtAll) {
    struct Case {
        const char* now;
        std::vector<std::string> allowed, dis;
        bool permitted;
    };
    // All at 20:30, inside the permitted hour, so that the day alone decides. The rules name a day
    // as month and day, "0307" for 7 March, and both lists outweigh the weekday.
    const Case cases[] = {
        {"2026-03-07T20:30", {}, {}, true},         // a Saturday
        {"2026-03-06T20:30", {}, {}, true},         // a Friday
        {"2026-03-03T20:30", {}, {}, false},        // a Tuesday
        {"2026-03-07T20:30", {}, {"0307"}, false},  // a Saturday that the rules take away
        {"2026-03-03T20:30", {"0303"}, {}, true},   // a Tuesday that they give
    };
    for (const Case& test : cases) {
        LaunchIn(test.now);
        Helper().setting = DateSettings{test.allowed, test.dis};
        Submit("张三", kMinorId);
        // The answer's own rules are empty, so the case's stand in for them.
        Helper().setting = DateSettings{test.allowed, test.dis};
        // Called by hand, because a changed setting has no effect until the next check.
        Helper().CheckDate();
        WaitFrames(2);
        EXPECT_EQ(IsShown("forbidden"), !test.permitted) << test.now;
    }
}

TEST_F(RealName, AStoredBirthdayIsCheckedAgainAtEveryStartAndAtMidnight) {
    LaunchIn("2026-03-08T23:59:50");  // a Sunday
    Submit("张三", kMinorId);
    EXPECT_TRUE(IsShown("verified"));
    EXPECT_TRUE(IsShown("forbidden"));  // outside the evening hour, and in front
    // Speaks of the day only: Sunday is permitted, and the hour that brings up the forbidden view
    // is judged apart.
    EXPECT_EQ(Helper().user.todayState, TodayState::Allowed);
    Wait(15);
    EXPECT_EQ(Helper().user.todayState, TodayState::NotAllowed);  // Monday

    Restart();
    Wait(1);
    EXPECT_FALSE(IsShown("notice"));
    EXPECT_EQ(Helper().user.state, UserState::Teenager);
    EXPECT_TRUE(IsShown("forbidden"));

    // A birthday that is no real day is not believed.
    std::ofstream(Folder() + "/d") << "19/39/2010";
    // The stream above was a temporary, closed at the end of its statement, so this start reads
    // the new text.
    Restart();
    EXPECT_TRUE(IsShown("notice"));
    EXPECT_EQ(Helper().user.state, UserState::UnVerified);
}

TEST_F(RealName, AMinorIsReleasedOnTheEighteenthBirthdayAndTheRulesAreReadAgainAtAFocusChange) {
    answer = R"({"result":0,"birthday":"03/08/2008","config":"{\"allowed\":[],\"dis\":[]}"})";
    // 2026 less 2008 is 18, less one because the birthday is tomorrow: 17 now, and 18 once the
    // wait below has crossed midnight.
    LaunchIn("2026-03-07T23:59:50");  // a Saturday, the last day before coming of age
    Submit("张三", "11010120080308123X");
    EXPECT_EQ(Helper().user.state, UserState::Teenager);
    EXPECT_EQ(Helper().user.age, 17);
    EXPECT_TRUE(IsShown("forbidden"));
    Wait(15);
    EXPECT_EQ(Helper().user.state, UserState::Grownup);
    EXPECT_FALSE(IsShown("forbidden")) << "let go while the forbidden view was up";

    // A minor at play in the evening hour: rules that take today away count from the next focus change.
    answer = kMinorReply;
    LaunchIn("2026-03-07T20:30");
    Submit("张三", kMinorId);
    Tap("verified/Card/ok");
    Helper().setting = DateSettings{{}, {"0307"}};
    WaitFrames(2);
    EXPECT_FALSE(IsShown("forbidden"));
    // Losing the focus is enough; the test never gives it back.
    SetFocus(false);
    WaitFrames(2);
    EXPECT_TRUE(IsShown("forbidden"));
}

TEST_F(RealName, AGrownUpPlaysAtAnyHour) {
    answer = R"({"result":0,"birthday":"01/31/1990","config":"{\"allowed\":[],\"dis\":[]}"})";
    // A Tuesday morning fails a minor on both counts, the day and the hour.
    LaunchIn("2026-03-03T10:00");
    Submit("王小明", "11010119900131123X");
    EXPECT_TRUE(IsShown("verified"));
    Tap("verified/Card/ok");
    Wait(2);
    EXPECT_FALSE(IsShown("forbidden"));
    EXPECT_EQ(Helper().user.state, UserState::Grownup);
}

}  // namespace
