/*
 * Builds one HTTP request and hands it to the host's HTTP service, then passes the response's
 * success flag and bytes on to `done`.
 */
#include "services/identity/identity_web.h"

#include "engine/runtime.h"
#include "platform/host.h"

namespace {

constexpr double kPatienceSeconds = 15;

}  // namespace

void AskIdentityService(const std::string& host, const std::string& method, const std::string& path, std::string body,
                        std::function<void(bool ok, const std::string& reply)> done) {
    // Members are initialized in the order written, so `body.empty()` is read before `body` is
    // moved from.
    platform::HttpRequest request{
        .method = method,
        .url = platform::ServiceUrl(host, path),
        .contentType = body.empty() ? "" : "application/json;charset=utf-8",
        .body = std::move(body),
        .timeoutSeconds = kPatienceSeconds,
    };
    Engine::Host().http.Send(std::move(request), [done = std::move(done)](const platform::HttpResponse& response) {
        done(response.ok, response.bytes);
    });
}
