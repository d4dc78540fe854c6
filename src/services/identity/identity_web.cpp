#include "services/identity/identity_web.h"

#include "engine/runtime.h"
#include "platform/host.h"

void AskIdentityService(const std::string& host, const std::string& method, const std::string& path, std::string body,
                        std::function<void(bool ok, const std::string& reply)> done) {
    (void)host, (void)method, (void)path, (void)body;
    Engine::Host().replies.Post([done = std::move(done)] { done(false, {}); });
}
