/*
 * Downloads over HTTP for waiting routines and turns the bytes into sprites.
 */
#include "services/promotion/web_fetch.h"

#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "platform/host.h"

WebFetch::WebFetch(std::string url) : reply_(std::make_shared<std::optional<platform::HttpResponse>>()) {
    // The callback shares ownership of the reply slot and does not touch the WebFetch itself.
    ticket_ = Engine::Host().http.Send({.url = std::move(url)},
                                       [reply = reply_](const platform::HttpResponse& response) { *reply = response; });
}

WebFetch::~WebFetch() {
    // An answered request has nothing left to cancel.
    if (!Arrived()) Engine::Host().http.Cancel(ticket_);
}

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

Sprite SpriteFromBytes(const std::string& bytes) {
    Image image = Image::Decode(bytes);
    // A picture with no width or height counts as undecodable.
    if (image.width == 0 || image.height == 0) return {};
    return Sprite(std::make_shared<Texture>(std::move(image)));
}
