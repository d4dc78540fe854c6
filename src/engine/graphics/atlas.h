#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

/// The one texture on the graphics card: a cache of whatever has been drawn lately, so that any run of sprites,
/// letters and canvases is a single draw call and texture memory never grows. When it is full it starts afresh, in a
/// live frame at most once, so that a view that needs more than it holds never uploads everything again each frame.
///
/// A picture drawn small is kept as a halved copy with a place of its own. That does the work of a mipmap, and lets
/// a software rasteriser take its quickest way of sampling.
class Atlas {
public:
    static constexpr int kSide = 4096;
    static constexpr size_t kBytes = size_t(kSide) * kSide * sizeof(Pixel);

    /// What it has done since the frame began, and how full it is.
    struct Use {
        int uploads = 0;
        size_t uploadedBytes = 0;
        int freshStarts = 0;
        /// The share of its pixels that pictures hold, and that those drawn in the last frame hold.
        float full = 0, lastFrame = 0;
    };

    /// Needs a current context, and leaves its texture bound.
    explicit Atlas(int side = kSide);
    ~Atlas();

    int Side() const { return side_; }
    /// Draws from it again, after another picture has been drawn from.
    void Bind() const;
    const Use& Used() const { return use_; }
    void BeginFrame();

    bool Holds(const Texture& texture, int level) const;
    /// Uploads a level of the texture unless it is there already. False when there is no room for it. Given fewer
    /// `bytes` than the level holds, sends only that many rows of it (at least one), and the rest at the next call;
    /// the level is not held until all of it is up.
    bool Admit(const Texture& texture, int level, size_t bytes = SIZE_MAX);
    /// Admits the level, or when the atlas is full a smaller one. Returns the level admitted, or -1 when none fits.
    int AdmitSome(const Texture& texture, int level, size_t bytes = SIZE_MAX);
    /// Whether a full atlas holds enough that neither this frame nor the last has drawn to be worth starting afresh;
    /// once a frame at most. A view that needs more than the atlas holds would else upload all again every frame.
    bool MayStartAfresh() const;
    /// Where an admitted level lies, in texture coordinates.
    Rect PlaceOf(const Texture& texture, int level) const;
    void Forget();

private:
    struct Packer;

    void Upload(const Texture& texture, int level, size_t bytes);

    int side_;
    unsigned name_ = 0;
    uint32_t generation_ = 0;
    uint32_t frame_ = 1;
    float drawnThisFrame_ = 0;
    Use use_;
    std::unique_ptr<Packer> packer_;
    Image whole_, framed_;  // Kept between uploads for their memory.
    /// The picture `framed_` holds, so that the rest of a picture sent in parts needs no second preparing.
    const Texture* framedTexture_ = nullptr;
    int framedLevel_ = 0;
    uint32_t framedRevision_ = 0;
};
