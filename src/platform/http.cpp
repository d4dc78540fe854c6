/*
 * Runs web requests on libcurl's multi interface, so that the frame need not wait for the network.
 * Send gives each request a ticket and either starts a transfer or sets a refusal aside; Poll
 * moves the transfers on and passes ended ones to Finish, which turns them into responses.
 * Refusals and finished transfers both go through Answer, which posts the callback to Replies. A
 * ticket thus moves from refused_ or transfers_ to answering_ until its callback runs, and Cancel
 * looks in all three.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/services/replies.h"

namespace platform {

// Owns the curl handle and what curl points to meanwhile: the body, the headers and the received
// bytes. It must leave the multi handle before it is destroyed, as the destructor cleans up the
// easy handle.
struct Http::Transfer {
    HttpTicket ticket = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpDone done;
    std::string bytes;
    bool tooLong = false;

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

size_t Keep(char* data, size_t size, size_t count, void* into) {
    auto& transfer = *static_cast<Http::Transfer*>(into);
    const size_t length = size * count;
    // A limit of 10 with 8 bytes held takes 2 more, but a piece of 3 is dropped whole. The flag
    // lets Finish tell this stop from other write errors.
    if (transfer.bytes.size() + length > transfer.request.sizeLimit) {
        transfer.tooLong = true;
        return 0;  // Stops the transfer.
    }
    transfer.bytes.append(data, length);
    return length;
}

// Replaces curl's own way of making sockets, to count them and to keep them from programs that the
// game starts.
curl_socket_t OpenSocket(void* connections, curlsocktype, curl_sockaddr* address) {
    ++*static_cast<std::size_t*>(connections);
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

std::string HttpHost(const std::string& url) {
    std::string_view rest = url;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return {};
    }
    return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

std::string ServiceUrl(const std::string& host, std::string_view path) {
    const bool loopback = host.starts_with("127.0.0.1") || host.starts_with("localhost");
    return (loopback ? "http://" : "https://") + host + std::string(path);
}

Http::Http(Replies& replies) : replies_(replies) {}

Http::~Http() {
    for (auto& [ticket, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpTicket Http::Send(HttpRequest request, HttpDone done) {
    const HttpTicket ticket = next_++;
    const bool plain = std::ranges::all_of(request.url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (HttpHost(request.url).empty() || !plain) {
        refused_.push_back(
            {ticket, std::move(done), {.error = fmt::format("'{}' is no web address with a host", request.url)}});
        return ticket;
    }
    if (!multi_) {
        static std::once_flag once;
        // If this throws, call_once leaves the flag unset and the next Send tries again.
        std::call_once(once, [] {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("no network library");
        });
        multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("no network library");
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->ticket = ticket;
    transfer->easy = curl_easy_init();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    CURL* easy = transfer->easy;
    const HttpRequest& asked = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, asked.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificateFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, certificateFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(asked.timeoutSeconds * 1000));
    // Stops an answer whose announced length is over the limit; Keep counts the ones that announce
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(asked.sizeLimit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &connections_);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, asked.method.c_str());
    if (asked.method != "GET" || !asked.body.empty()) {
        // Curl does not copy the body but reads it from `request` while sending, so that must stay
        // unchanged until the transfer ends. The size is given apart, since a body may hold zero
        // bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, asked.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(asked.body.size()));
    }
    if (!asked.contentType.empty()) {
        transfer->headers = curl_slist_append(nullptr, fmt::format("Content-Type: {}", asked.contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    curl_multi_add_handle(Multi(multi_), easy);
    transfers_.emplace(ticket, std::move(transfer));
    return ticket;
}

void Http::Cancel(HttpTicket ticket) {
    // An answer already posted cannot be recalled, but its closure does nothing once the ticket is
    // gone from here.
    answering_.erase(ticket);
    std::erase_if(refused_, [ticket](const Refused& refused) { return refused.ticket == ticket; });
    const auto found = transfers_.find(ticket);
    if (found == transfers_.end()) return;
    curl_multi_remove_handle(Multi(multi_), found->second->easy);
    transfers_.erase(found);
}

void Http::Poll() {
    for (Refused& refused : std::exchange(refused_, {})) {
        Answer(refused.ticket, std::move(refused.done), std::move(refused.response));
    }
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        // Finish removes the handle, which ends the message's life, so it gets the handle and the
        // code by value.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void Http::Finish(void* handle, int code) {
    Transfer* finished = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(handle), CURLINFO_PRIVATE, &finished);
    const auto found = transfers_.find(finished->ticket);
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(Multi(multi_), transfer->easy);

    HttpResponse response;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Checked first, because a stop by Keep also comes back as an error code, whose text would
    // hide the reason.
    if (transfer->tooLong || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("the answer is longer than {} bytes", transfer->request.sizeLimit);
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (response.status < 200 || response.status > 299) {
        response.error = fmt::format("the server answered {}", response.status);
    } else {
        response.ok = true;
        response.bytes = std::move(transfer->bytes);
    }
    Answer(transfer->ticket, std::move(transfer->done), std::move(response));
}

void Http::Answer(HttpTicket ticket, HttpDone done, HttpResponse response) {
    answering_.insert(ticket);
    replies_.Post([this, ticket, done = std::move(done), response = std::move(response)] {
        // Erased before the call, so `done` may cancel its own ticket without effect. The closure
        // holds `this` and may run only while the Http lives.
        if (answering_.erase(ticket) > 0) done(response);
    });
}

}  // namespace platform
