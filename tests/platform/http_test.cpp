/*
 * Runs Http against a TestServer and checks what a caller gets back for good, failed, cancelled
 * and secured requests. An answer reaches its callback in two steps: Poll moves the transfers on,
 * and Deliver on the shared Replies then runs the callback. The tests repeat both in a loop, as a
 * game does frame by frame, and the Web fixture wraps that loop into one blocking call. Where
 * timing itself is under test, Poll and Deliver are called by hand. Counters in network_watch show
 * independently whether a connection was tried or refused.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/services/replies.h"
#include "support/network_watch.h"
#include "support/test_server.h"

namespace platform {
namespace {

/// Frames, at a real pace, until `done` or `seconds` have passed.
template <class Done>
void Frames(Http& http, Replies& replies, Done done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        http.Poll();
        replies.Deliver();
        // Without the pause the loop would keep a processor core busy while it waits for the
        // network.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Members are destroyed in reverse order, so http goes first, while the replies it was built on
// and the server still stand.
struct Web : testing::Test {
    TestServer server;
    Replies replies;
    Http http{replies};

    // Turns the callback into a return value by running frames until it has been called. Without
    // an answer the expectation fails, but the caller still gets a default HttpResponse and can go
    // on.
    HttpResponse Ask(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        Frames(http, replies, [&] { return answer.has_value(); });
        EXPECT_TRUE(answer) << "no answer in ten seconds";
        return answer.value_or(HttpResponse{});
    }
};

TEST_F(Web, FailsEveryAnswerThatIsNotWholeAndGood) {
    const HttpResponse good = Ask({.url = server.Url("/files/hello.txt")});
    EXPECT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.bytes, WebFixture("hello.txt"));

    struct Case {
        HttpRequest request;
        long status;
    };
    // The status is told even when the answer fails: a cut or oversized body comes with 200, and a
    // request that runs out of time before any status has 0. The bytes must be empty in all cases,
    // so no caller can take half a file for a whole one.
    const Case cases[] = {
        {{.url = server.Url("/status/404")}, 404},
        {{.url = server.Url("/status/500")}, 500},
        {{.url = server.Url("/status/302")}, 302},  // Sent nowhere.
        {{.url = server.Url("/cut/icon_sun.png")}, 200},
        {{.url = server.Url("/big/5000"), .sizeLimit = 4000}, 200},
        {{.url = server.Url("/slow/hello.txt"), .timeoutSeconds = 0.3}, 0},
    };
    for (const Case& asked : cases) {
        const HttpResponse failed = Ask(asked.request);
        EXPECT_FALSE(failed.ok) << asked.request.url;
        EXPECT_FALSE(failed.error.empty()) << asked.request.url;
        EXPECT_TRUE(failed.bytes.empty()) << asked.request.url;
        EXPECT_EQ(failed.status, asked.status) << asked.request.url;
    }
    // The limit is inclusive: 4000 passes under a limit of 4000, which shows that the 5000 above
    // failed for its size and not for its address.
    EXPECT_TRUE(Ask({.url = server.Url("/big/4000"), .sizeLimit = 4000}).ok);
}

TEST_F(Web, SendsAMethodABodyAndItsType) {
    const HttpResponse echoed =
        Ask({.method = "POST", .url = server.Url("/echo"), .contentType = "application/json", .body = R"({"a":1})"});
    EXPECT_TRUE(echoed.ok) << echoed.error;
    EXPECT_EQ(echoed.bytes, "application/json\n{\"a\":1}");
}

TEST_F(Web, AnswersInALaterFrameAndAnAddressWithoutHostOpensNoSocket) {
    const size_t tried = network_watch::Tried();
    for (const char* url : {"https:///promotion/list", "http://", "ftp://127.0.0.1/x", "file:///etc/passwd", ""}) {
        bool answered = false, ok = true;
        http.Send({.url = url}, [&](const HttpResponse& response) { answered = true, ok = response.ok; });
        // Even an address that is refused without a connection is answered from Deliver, not from
        // Send or Poll, so a caller can finish its own work before its callback runs.
        http.Poll();
        EXPECT_FALSE(answered) << url;
        replies.Deliver();
        EXPECT_TRUE(answered) << url;
        EXPECT_FALSE(ok) << url;
    }
    EXPECT_EQ(http.ConnectionsOpened(), 0u);
    EXPECT_EQ(network_watch::Tried(), tried);

    bool answered = false;
    http.Send({.url = server.Url("/files/hello.txt")}, [&](const HttpResponse&) { answered = true; });
    // Deliver without a Poll before it has nothing to hand out yet.
    replies.Deliver();
    EXPECT_FALSE(answered);
    Frames(http, replies, [&] { return answered; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(http.ConnectionsOpened(), 1u);
}

TEST_F(Web, ACancelledRequestIsNeverAnswered) {
    int answers = 0;
    const HttpTicket slow = http.Send({.url = server.Url("/slow/hello.txt")}, [&](const HttpResponse&) { ++answers; });
    const HttpTicket quick =
        http.Send({.url = server.Url("/files/hello.txt")}, [&](const HttpResponse&) { ++answers; });
    http.Cancel(slow);
    Frames(http, replies, [&] { return answers > 0; });
    http.Cancel(quick);  // Answered already: nothing happens.
    // A condition that never holds makes Frames run the full 1.5 seconds, polling and delivering,
    // so that a second answer would be counted.
    Frames(
        http, replies, [] { return false; }, 1.5);  // The slow answer would have come by now.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(http.Waiting(), 0u);
}

TEST(SecureWeb, TrustsOnlyACertificateThatItKnowsMadeOutToTheAddressAsked) {
    const TestServer secure(TestServer::Line::secure), misnamed(TestServer::Line::misnamed);
    Replies replies;
    Http http(replies);  // Goes before the servers, with the lines it keeps open to them.
    const auto ask = [&](const TestServer& server) {
        std::optional<HttpResponse> answer;
        http.Send({.url = server.Url("/files/hello.txt")}, [&](const HttpResponse& got) { answer = got; });
        Frames(http, replies, [&] { return answer.has_value(); });
        return answer.value_or(HttpResponse{});
    };
    const HttpResponse stranger = ask(secure);
    EXPECT_FALSE(stranger.ok) << "a certificate signed by nobody that the system trusts";
    EXPECT_TRUE(stranger.bytes.empty());
    // Set between two requests through the same Http: the next one must already go by the new
    // file.
    http.certificateFile = secure.CertificateFile();
    const HttpResponse known = ask(secure);
    EXPECT_TRUE(known.ok) << known.error;
    EXPECT_EQ(known.bytes, WebFixture("hello.txt"));

    // With its own certificate file accepted, the name in the certificate is what is left to fail
    // on.
    http.certificateFile = misnamed.CertificateFile();
    EXPECT_FALSE(ask(misnamed).ok) << "a trusted certificate, but for another address";
}

TEST(NetworkWatch, RefusesEveryAddressBeyondThisMachine) {
    Replies replies;
    Http http(replies);
    const size_t refused = network_watch::Refused();
    std::optional<HttpResponse> answer;
    http.Send({.url = "http://192.0.2.7/x", .timeoutSeconds = 3}, [&](const HttpResponse& got) { answer = got; });
    Frames(http, replies, [&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    // A failed answer alone could also come from the three-second timeout; one more refusal shows
    // that the watch stopped it.
    EXPECT_EQ(network_watch::Refused(), refused + 1);
}

}  // namespace
}  // namespace platform
