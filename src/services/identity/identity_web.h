#pragma once

#include <functional>
#include <string>

/// Sends one request to the identity service at `host`; `done` hears, in a later frame, whether a whole answer came.
void AskIdentityService(const std::string& host, const std::string& method, const std::string& path, std::string body,
                        std::function<void(bool ok, const std::string& reply)> done);
