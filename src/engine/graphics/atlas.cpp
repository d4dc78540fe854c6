/*
 * Packs pictures into one texture and keeps track of which of them are up to date there. `Admit`
 * finds a place and calls `Upload`, which prepares a framed, halved copy and sends some or all of
 * its rows. Each texture carries a slot per level, valid while its generation matches the atlas's.
 * `BeginFrame` must run once a frame, because the counts that decide on a fresh start depend on
 * it.
 */
#include "engine/graphics/atlas.h"

#include <GLES3/gl3.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Linear filtering reads a little past a picture's edge; the frame keeps its neighbours out.
constexpr int kFrame = 1;

// Rounds up, so that no side shrinks to 0 and the result matches halving step by step: 5 halved
// twice is (5 + 3) >> 2 = 2, as in 5, 3, 2.
int Halved(int length, int times) {
    return (length + (1 << times) - 1) >> times;
}

/// What lies beyond an edge pixel. A cut edge goes on, so that strips meet without a seam; a smoothed one has ended.
Pixel Beyond(Pixel edge, Pixel inner) {
    return edge.a == inner.a ? edge : Pixel{};
}

void Frame(const Image& image, Image& framed) {
    const int width = image.width, height = image.height;
    framed.width = width + 2 * kFrame;
    framed.height = height + 2 * kFrame;
    framed.pixels.resize(framed.width * framed.height);
    // A side of one pixel has no inner neighbour. The edge is then compared with itself and so
    // goes on.
    const int across = std::min(1, width - 1), up = std::min(1, height - 1);
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &image.pixels[y * width];
        std::copy_n(row, width, &framed.At(1, y + 1));
        framed.At(0, y + 1) = Beyond(row[0], row[across]);
        framed.At(width + 1, y + 1) = Beyond(row[width - 1], row[width - 1 - across]);
    }
    // Runs over the framed width after the side columns are filled, so that the corners get their
    // pixels from those.
    for (int x = 0; x < framed.width; ++x) {
        framed.At(x, 0) = Beyond(framed.At(x, 1), framed.At(x, 1 + up));
        framed.At(x, height + 1) = Beyond(framed.At(x, height), framed.At(x, height - up));
    }
}

/// Halves a framed image; the frame fills out a last odd row or column.
void Halve(const Image& framed, Image& half) {
    // The pixels are not resized here, so `half` must already have room, as a buffer that held the
    // larger level does.
    half.width = Halved(framed.width - 2 * kFrame, 1);
    half.height = Halved(framed.height - 2 * kFrame, 1);
    for (int y = 0; y < half.height; ++y) {
        // Starts past the frame's row and column. At a width of 5 the third mean takes column 4
        // and the frame beside it.
        const Pixel* low = &framed.pixels[(2 * y + 1) * framed.width + 1];
        const Pixel* high = low + framed.width;
        for (int x = 0; x < half.width; ++x, low += 2, high += 2) {
            const auto mean = [&](uint8_t Pixel::*channel) {
                // The 2 rounds to the nearest: a sum of 6 gives 2, not 1.
                return uint8_t((low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
}

}  // namespace

struct Atlas::Packer {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(int side) : side_(side), packer_(std::make_unique<Packer>()) {
    // With a node for each column the packer can place pictures to the pixel.
    packer_->nodes.resize(side);
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    // Sets up the packer and the first generation, which nothing can be admitted without.
    Forget();
}

Atlas::~Atlas() {
    glDeleteTextures(1, &name_);
}

void Atlas::Bind() const {
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Atlas::Forget() {
    // Counted across atlases, because a texture may outlive one.
    static uint32_t generations = 0;
    // Nothing is erased on the card. The new number makes the slots handed out so far stale, and
    // their places are free again.
    generation_ = ++generations;
    stbrp_init_target(&packer_->context, side_, side_, packer_->nodes.data(), side_);
    ++use_.freshStarts;
    use_.full = drawnThisFrame_ = 0;
}

void Atlas::BeginFrame() {
    // The counters start over, while `full` carries on and this frame's share becomes the last
    // one's.
    use_ = {.full = use_.full, .lastFrame = std::exchange(drawnThisFrame_, 0.f)};
    ++frame_;
}

bool Atlas::MayStartAfresh() const {
    constexpr float kWorthFreeing = 0.25f;
    // With 0.9 full, 0.5 drawn now and 0.6 in the last frame, 0.3 is undrawn, which is enough.
    const float undrawn = use_.full - std::max(drawnThisFrame_, use_.lastFrame);
    return use_.freshStarts == 0 && undrawn >= kWorthFreeing;
}

bool Atlas::Holds(const Texture& texture, int level) const {
    const Texture::Slot& slot = texture.slots_[level];
    return slot.generation == generation_ && slot.revision == texture.revision_ &&
           slot.rows == Halved(texture.Height(), level) + 2 * kFrame;
}

int Atlas::AdmitSome(const Texture& texture, int level, size_t bytes) {
    if (Admit(texture, level, bytes)) return level;
    // A quarter of the pixels may still fit; a view that needs more than the atlas holds is drawn a little coarser.
    while (++level < Texture::kLevels) {
        if (Admit(texture, level, bytes)) return level;
    }
    return -1;
}

bool Atlas::Admit(const Texture& texture, int level, size_t bytes) {
    Texture::Slot& slot = texture.slots_[level];
    stbrp_rect place{};
    place.w = Halved(texture.Width(), level) + 2 * kFrame;
    place.h = Halved(texture.Height(), level) + 2 * kFrame;
    const float share = float(place.w) * float(place.h) / (float(side_) * float(side_));
    // A stale slot needs a new place, and this is where admission can fail. A changed picture
    // keeps its place and has its rows sent again from the first.
    if (slot.generation != generation_) {
        if (!stbrp_pack_rects(&packer_->context, &place, 1)) return false;
        slot = {generation_, texture.revision_, place.x, place.y};
        use_.full += share;
    } else if (slot.revision != texture.revision_) {
        slot.revision = texture.revision_;
        slot.rows = 0;
    }
    if (slot.rows < place.h) Upload(texture, level, bytes);
    // Counts a level once a frame, however often it is admitted.
    if (std::exchange(slot.frame, frame_) != frame_) drawnThisFrame_ += share;
    return true;
}

void Atlas::Upload(const Texture& texture, int level, size_t bytes) {
    Texture::Slot& slot = texture.slots_[level];
    const size_t rowBytes = size_t(Halved(texture.Width(), level) + 2 * kFrame) * sizeof(Pixel);
    // What is left of a budget after another picture goes to the next frame, so that two pictures sent in parts do
    // not take turns at the one prepared copy.
    if (bytes < rowBytes && use_.uploadedBytes > 0) return;
    // The pointer is compared and not followed. The first part of a picture is prepared anew,
    // since it has no rows sent yet.
    const bool prepared =
        slot.rows > 0 && framedTexture_ == &texture && framedLevel_ == level && framedRevision_ == texture.revision_;
    if (!prepared) {
        texture.CopyPremultiplied(whole_);
        Frame(whole_, framed_);
        for (int done = 0; done < level; ++done) {
            // The two buffers take turns, each halving framed again so that the next has edges to
            // read.
            Halve(framed_, whole_);
            Frame(whole_, framed_);
        }
        framedTexture_ = &texture;
        framedLevel_ = level;
        framedRevision_ = texture.revision_;
    }
    // A picture 100 wide has rows of 102 * 4 = 408 bytes, so a budget of 4096 sends 10. The upper
    // bound is at least 1, because `Admit` calls this while rows are missing.
    const int rows = int(std::clamp<size_t>(bytes / rowBytes, 1, size_t(framed_.height - slot.rows)));
    // Writes to the bound texture, so the atlas must be bound by now.
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y + slot.rows, framed_.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &framed_.pixels[size_t(slot.rows) * framed_.width]);
    slot.rows += rows;
    ++use_.uploads;
    use_.uploadedBytes += rows * rowBytes;
}

Rect Atlas::PlaceOf(const Texture& texture, int level) const {
    const Texture::Slot& slot = texture.slots_[level];
    const Vec2 corner = Vec2{float(slot.x + kFrame), float(slot.y + kFrame)} / float(side_);
    // Uses the exact size, not the rounded one: a width of 5 at level 1 fills 3 pixels but spans
    // 2.5, so that the picture is not stretched by its padding.
    return {corner, corner + Vec2{float(texture.Width()), float(texture.Height())} / float(side_ << level)};
}
