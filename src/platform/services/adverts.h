#pragma once

#include <memory>

#include "platform/services/replies.h"

namespace platform {

enum class AdvertKind { interstitial, rewarded };

/// What can become of a shown advert: it fails, or it opens, perhaps earns its reward, and closes.
struct AdvertEvents {
    std::function<void()> opened;
    std::function<void(const std::string& type, int amount)> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& why)> failed;
};

/// A loaded full-screen advert, good for one showing.
class Advert {
public:
    virtual ~Advert() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(AdvertEvents events) = 0;
};

/// A source of adverts.
class Adverts {
public:
    /// Gets an advert, or null and the reason.
    using Loaded = std::function<void(std::shared_ptr<Advert>, const Failure&)>;

    virtual ~Adverts() = default;
    /// Loads that were asked for earlier have waited for this.
    virtual void Start() = 0;
    virtual void Load(AdvertKind kind, const std::string& unitId, Loaded loaded) = 0;

    /// The one banner: a strip across the top of the screen.
    virtual void LoadBanner(const std::string& unitId, Reply loaded) = 0;
    virtual void SetBannerShown(bool shown) = 0;
    virtual float BannerHeightInPixels() const = 0;
};

}  // namespace platform
