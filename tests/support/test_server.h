#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A web server of the tests' own on 127.0.0.1, answering from the files of tests/fixtures/web:
///   /files/NAME       the file as it stands
///   /slow/NAME        the file, after a second
///   /cut/NAME         half the file, with the length of the whole, then the line is dropped
///   /status/CODE      an empty answer with that status
///   /big/BYTES        that many bytes of nothing much
///   /idverify/...     the identity service: POST verify.do answers the fixture `identityReply`, and keeps the body;
///                     GET get_date.do answers "idverify_dates.json"
///   /cpv2/config      the promotion's configuration: the fixture `crossPromoConfig`, with "{server}" standing for
///                     "http://127.0.0.1:PORT"
///   /bcp/getUnityInfo the promotion data: the fixture `promotionData`, "{server}" standing for the same
///   /vote/config      the current poll: the fixture `pollConfig`, with "{server}" as above
///   POST /vote/sbt    a vote: kept with its content type, and answered with the status `voteStatus`
///   any other path    the fixture that `SetReply` gave it, with "{server}" replaced as above; a 404 without one
class TestServer {
public:
    /// Plain http, or https with a certificate of its own for 127.0.0.1 that nobody trusts unless told, or one
    /// such certificate made out to another address.
    enum class Line { plain, secure, misnamed };

    explicit TestServer(Line line = Line::plain);
    ~TestServer();

    /// "127.0.0.1:PORT", for a setting of the build.
    std::string Host() const;
    /// "http://127.0.0.1:PORT" (or https) followed by `path`.
    std::string Url(const std::string& path) const;
    /// The secure server's certificate, as a file to trust; empty for a plain one.
    const std::string& CertificateFile() const { return certificateFile_; }
    /// How often `path` has been asked for.
    int Requests(const std::string& path) const;
    int AllRequests() const;
    /// The most requests that were being answered at one moment.
    int MostAtOnce() const { return mostAtOnce_; }
    /// The fixture that the identity service answers a verification with.
    void SetIdentityReply(const std::string& fixture);
    /// The bodies posted to the identity service, as they came.
    std::vector<std::string> IdentityBodies() const;
    void SetCrossPromoConfig(const std::string& fixture);
    /// The queries of the requests for the promotion's configuration, as they came.
    std::vector<std::string> CrossPromoQueries() const;
    void SetPromotionData(const std::string& fixture);
    /// The queries of the requests for the promotion data, as they came.
    std::vector<std::string> PromotionQueries() const;
    /// Answers GET `path` with the fixture, whatever the query.
    void SetReply(const std::string& path, const std::string& fixture);
    /// The queries of the GETs of `path` that `SetReply` answers, as they came.
    std::vector<std::string> Queries(const std::string& path) const;

    void SetPollConfig(const std::string& fixture);
    void SetVoteStatus(int status);
    /// The queries of the requests for the current poll, as they came.
    std::vector<std::string> PollQueries() const;
    /// Each vote as its content type, a line break and its body.
    std::vector<std::string> Votes() const;

private:
    void Count(const std::string& path);
    /// The fixture with this server's address in place of "{server}".
    std::string Served(const std::string& fixture) const;

    std::string folder_, certificateFile_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, int> requests_;
    std::string identityReply_ = "idverify_minor.json";
    std::vector<std::string> identityBodies_;
    std::string crossPromoConfig_ = "cp_config.json";
    std::vector<std::string> crossPromoQueries_;
    std::string promotionData_ = "promo_data.json";
    std::vector<std::string> promotionQueries_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, std::vector<std::string>> queries_;
    std::string pollConfig_ = "vote_config.json";
    int voteStatus_ = 200;
    std::vector<std::string> pollQueries_, votes_;
    std::atomic<int> atOnce_ = 0, mostAtOnce_ = 0;
};

/// The fixture file's bytes.
std::string WebFixture(const std::string& name);
