/*
 * Gets a poll's pictures from a kept file or from the web, and makes sprites of them on request.
 * Load looks first for the file named after the address's hash and downloads when that is absent,
 * unreadable or no bundle; a reply that parses is written to the folder before it is handed on.
 * Parse undoes only the base64, while LoadAssetAsync decodes a PNG at its first use and keeps the
 * sprite.
 */
#include "services/polls/poll_bundle.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>

#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/plain_file.h"

namespace {

/// The bytes that base64 text stands for, or nothing when it is no base64.
std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // Four digits carry three bytes, and a rest of two or three digits carries one or two. A
    // single digit left over has only 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const std::size_t digit = kDigits.find(c);
        if (digit == kDigits.npos) return std::nullopt;
        // Old bits may run out at the top, since only the lowest `count` bits are still to be
        // written. For "TQ" the digits 19 and 16 make 12 bits; the upper 8 are 77, the letter "M",
        // and the last 4 are dropped.
        bits = (bits << 6) | unsigned(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return bytes;
}

std::string CacheFolder() {
    // DIR ends with a slash, so a file's name can follow directly.
    return Engine::Host().device.dataFolder + "/" + std::string(PollBundles::DIR);
}

void Deliver(std::function<void(std::shared_ptr<PollBundle>)> done, std::shared_ptr<PollBundle> bundle) {
    Engine::Host().replies.Post([done = std::move(done), bundle = std::move(bundle)] { done(bundle); });
}

}  // namespace

std::shared_ptr<PollBundle> PollBundle::Parse(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value, which is no object either, so both
    // cases end in the null below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return nullptr;
    auto bundle = std::make_shared<PollBundle>();
    for (const auto& [name, value] : json.items()) {
        std::optional<std::string> png = value.is_string() ? DecodeBase64(value.get<std::string>()) : std::nullopt;
        if (!png) {
            LogWarning("the poll's picture {} is no base64", name);
            continue;
        }
        bundle->pictures_[name].png = std::move(*png);
    }
    // An object whose entries were all left out still gives a bundle, an empty one, and not null.
    return bundle;
}

void PollBundle::LoadAssetAsync(const std::string& name, CallBack<Sprite> loaded) const {
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) return LogWarning("the poll has no picture {}", name);
    const Picture& picture = found->second;
    // The closure's share of the bundle keeps the map alive, and with it the picture it refers to,
    // even if the caller drops the bundle before the reply runs.
    Engine::Host().replies.Post([self = shared_from_this(), &picture, loaded = std::move(loaded)] {
        // Looked at only when the reply runs, so two requests queued for the same picture decode
        // it once.
        if (!picture.sprite) {
            Image image = Image::Decode(picture.png);
            if (image.width == 0 || image.height == 0) return LogWarning("a picture of the poll is no PNG");
            picture.sprite = Sprite(std::make_shared<Texture>(std::move(image)));
        }
        loaded(picture.sprite);
    });
}

platform::HttpTicket PollBundles::Load(const std::string& address,
                                       std::function<void(std::shared_ptr<PollBundle>)> done) {
    const std::string file = CacheFolder() + FileOf(address);
    std::optional<std::string> kept;
    try {
        // A read that throws is logged and then treated like a file that is not there.
        kept = platform::ReadPlainFile(file, PollBundle::kLargest);
    } catch (const std::exception& fault) {
        LogWarning("the poll's pictures {} cannot be read: {}", file, fault.what());
    }
    if (kept) {
        // A kept file that does not parse falls through to the download, and a good reply replaces
        // it.
        if (std::shared_ptr<PollBundle> bundle = PollBundle::Parse(*kept)) {
            Deliver(std::move(done), std::move(bundle));
            return 0;
        }
    }
    // Only the web: the address comes from a server's reply, and could name anything.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        LogWarning("the poll's pictures are not on the web: {}", address);
        Deliver(std::move(done), nullptr);
        return 0;
    }
    return Engine::Host().http.Send(
        {.url = address, .sizeLimit = PollBundle::kLargest},
        [file, done = std::move(done)](const platform::HttpResponse& response) {
            std::shared_ptr<PollBundle> bundle = response.ok ? PollBundle::Parse(response.bytes) : nullptr;
            if (!bundle) {
                LogWarning("the poll's pictures did not come: {}", response.ok ? "no bundle" : response.error);
                return done(nullptr);
            }
            // A failed write costs only the kept copy: the bundle is still delivered, and a later
            // Load downloads it again.
            try {
                std::filesystem::create_directories(CacheFolder());
                platform::ReplaceFile(file, response.bytes);
            } catch (const std::exception& fault) {
                LogWarning("the poll's pictures cannot be kept: {}", fault.what());
            }
            done(std::move(bundle));
        });
}

std::string PollBundles::FileOf(std::string_view address) {
    // The array has room for the longest digest, and `length` tells how much is filled: 16 bytes
    // for MD5, hence 32 digits. The name therefore has the same form whatever characters the
    // address holds.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    EVP_Digest(address.data(), address.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string name;
    for (unsigned int i = 0; i < length; ++i) name += fmt::format("{:02x}", digest[i]);
    return name;
}
