#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "platform/http.h"

/// One GET that a routine waits for: `WebFetch fetch(url); co_await Until([&fetch] { return fetch.Arrived(); });`.
/// Ending the routine, and so the fetch, drops a question that is still on its way.
class WebFetch {
public:
    explicit WebFetch(std::string url);
    ~WebFetch();
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    bool Arrived() const { return reply_->has_value(); }
    /// Once it has arrived.
    const platform::HttpResponse& Response() const { return **reply_; }

private:
    std::shared_ptr<std::optional<platform::HttpResponse>> reply_;
    platform::HttpTicket ticket_ = 0;
};

/// Whether a server's address may be downloaded from: http or https only.
bool IsWebAddress(const std::string& url);

/// A picture from the bytes of a download; empty when they are none.
Sprite SpriteFromBytes(const std::string& bytes);
