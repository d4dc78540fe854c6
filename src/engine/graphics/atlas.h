#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

/// The one texture on the graphics card: a cache of whatever has been drawn lately, so that any run of sprites,
/// letters and canvases is a single draw call and texture memory never grows. When it is full it starts afresh.
///
/// A picture drawn small is kept as a halved copy with a place of its own. That does the work of a mipmap, and lets
/// a software rasteriser take its quickest way of sampling.
class Atlas {
public:
    static constexpr int kSide = 4096;
    static constexpr size_t kBytes = size_t(kSide) * kSide * sizeof(Pixel);

    /// Needs a current context, and leaves its texture bound.
    Atlas();
    ~Atlas();

    /// Uploads a level of the texture unless it is there already. False when there is no room for it.
    bool Admit(const Texture& texture, int level);
    /// Where an admitted level lies, in texture coordinates.
    Rect PlaceOf(const Texture& texture, int level) const;
    void Forget();

private:
    struct Packer;

    void Upload(const Texture& texture, int level);

    unsigned name_ = 0;
    uint32_t generation_ = 0;
    std::unique_ptr<Packer> packer_;
    Image whole_, framed_;  // Kept between uploads for their memory.
};
