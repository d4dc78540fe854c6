#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/http.h"

/// The pictures of one poll, as its server hands them out: one JSON object that maps each picture's name ("btn",
/// "1" to "n") to a PNG in base64. A picture is decoded the first time it is asked for.
class PollBundle : public std::enable_shared_from_this<PollBundle> {
public:
    static constexpr std::size_t kLargest = 8 << 20;

    /// Empty when the text is no JSON object; an entry that is no base64 text is left out.
    static std::shared_ptr<PollBundle> Parse(std::string_view text);

    bool Has(std::string_view name) const { return pictures_.contains(name); }
    /// Calls back in a later frame with the picture, unless it is missing or no PNG, or `loaded`'s owner is gone.
    void LoadAssetAsync(const std::string& name, CallBack<Sprite> loaded) const;

private:
    struct Picture {
        std::string png;
        mutable Sprite sprite;
    };
    std::map<std::string, Picture, std::less<>> pictures_;
};

/// Fetches a poll bundle, each address once: one that has come is kept in the data folder under a 128-bit hash of
/// its address, and served from there in every later run.
namespace PollBundles {

inline constexpr std::string_view DIR = "bundles/";

/// Calls `done` in a later frame with the bundle, or with nothing when it cannot be had; only http and https
/// addresses are downloaded. The ticket (0 for a bundle served from the folder) stops a download.
platform::HttpTicket Load(const std::string& address, std::function<void(std::shared_ptr<PollBundle>)> done);
/// The file that keeps the bundle from `address`, in `DIR`: 32 lower-case hexadecimal digits.
std::string FileOf(std::string_view address);

}  // namespace PollBundles
