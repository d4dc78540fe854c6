#pragma once

#include <array>
#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/ink_outline.h"
#include "engine/math/rect.h"

/// Pixels that can be drawn. They stay in memory, and reach the graphics card when they are first drawn after a change.
class Texture {
public:
    /// How many sizes of it can be drawn: whole, a half, a quarter and an eighth.
    static constexpr int kLevels = 4;

    /// A transparent one.
    Texture(int width, int height) : Texture(Image(width, height)) {}
    /// `opaque` is a box of its pixels known to be wholly opaque, if any.
    explicit Texture(Image image, const Rect& opaque = {});
    /// A baked one, which stays compressed until somebody reads its pixels, with the outline of its ink.
    Texture(int width, int height, std::string packed, const Rect& opaque = {}, const InkOutline& outline = {});

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& Pixels() const;
    /// The pixels, to be changed but not resized. However often this is called, they are uploaded once a frame.
    Image& Edit();
    /// An upright box of pixels, from the bottom left corner, that are all wholly opaque: what lies behind it need not
    /// be drawn. Empty when none is known.
    const Rect& Opaque() const { return opaque_; }
    /// What of its box may hold ink; the whole box when nothing is known.
    const InkOutline& GetOutline() const { return outline_; }

private:
    friend class Atlas;

    /// Where one level lies in the atlas.
    struct Slot {
        uint32_t generation = 0;
        uint32_t revision = 0;
        int x = 0, y = 0;
        /// How many rows of its place have gone up: a large picture may go up over several frames.
        int rows = 0;
        /// The last frame of the atlas that drew it.
        uint32_t frame = 0;
    };

    void CopyPremultiplied(Image& into) const;

    mutable Image image_;
    mutable std::string packed_;
    Rect opaque_;
    InkOutline outline_;
    uint32_t revision_ = 0;
    mutable std::array<Slot, kLevels> slots_;
};
