#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Replies;

/// One question to a web server.
struct HttpRequest {
    std::string method = "GET";
    std::string url;          ///< http or https only; any other, and one with no host, fails without a socket.
    std::string contentType;  ///< Sent with a body.
    std::string body;
    double timeoutSeconds = 20;
    std::size_t sizeLimit = 4 << 20;  ///< A longer answer fails.
};

/// How it went. `ok` only for a whole answer with a 2xx status.
struct HttpResponse {
    bool ok = false;
    long status = 0;  ///< 0 when no server answered.
    std::string bytes;
    std::string error;  ///< Why it failed, for the log.
};

using HttpDone = std::function<void(const HttpResponse&)>;
using HttpTicket = std::uint64_t;

/// Talks to web servers without ever making the frame wait. `Poll` moves every request on a little, once a frame,
/// before the frame's input; answers come through `Replies`, so on the main thread, and never in the frame that
/// asked. Nothing opens a socket until a request with a host is sent.
class Http {
public:
    explicit Http(Replies& replies);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// `done` is called once, in a later frame, unless the ticket is cancelled first.
    HttpTicket Send(HttpRequest request, HttpDone done);
    /// Stops a request; its `done` is never called. A ticket that has finished is ignored.
    void Cancel(HttpTicket ticket);
    /// Called once a frame, as it begins.
    void Poll();

    /// Requests sent and not yet answered.
    std::size_t Waiting() const { return transfers_.size(); }
    /// Connections opened so far, for the tests that watch them.
    std::size_t ConnectionsOpened() const { return connections_; }

    /// One request on its way; only the source file knows it.
    struct Transfer;

    /// A file of certificates to trust in place of the system's, for a test's own server; empty for the system's.
    std::string certificateFile;

private:
    void Finish(void* handle, int code);
    /// Hands `response` to `done` in a later frame, unless the ticket is cancelled meanwhile.
    void Answer(HttpTicket ticket, HttpDone done, HttpResponse response);

    /// A request refused at once, answered at the next poll.
    struct Refused {
        HttpTicket ticket;
        HttpDone done;
        HttpResponse response;
    };

    Replies& replies_;
    void* multi_ = nullptr;  // Made with the first request that has somewhere to go.
    std::vector<Refused> refused_;
    std::map<HttpTicket, std::unique_ptr<Transfer>> transfers_;
    std::set<HttpTicket> answering_;
    HttpTicket next_ = 1;
    std::size_t connections_ = 0;
};

/// The host of an http or https address ("example.org:8080"), or empty when it has none or is of another kind.
std::string HttpHost(const std::string& url);

/// The address of a service of the build at `host` (a setting such as "example.org"): reached over TLS, except on
/// this machine's own loopback, where only a test's own server answers. An empty host gives an address with none.
std::string ServiceUrl(const std::string& host, std::string_view path);

}  // namespace platform
