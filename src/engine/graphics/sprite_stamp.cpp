/*
 * Cuts round holes in a renderer's sprite and keeps count of the solid pixels left. The first bite
 * copies the texture and puts the copy on the renderer; later bites edit that copy until a reset
 * brings back the whole sprite. Biting and `IsSolidAt` share `Locate`, which turns world points
 * into pixels, and `IsSolid`, which tells what counts as picture.
 */
#include "engine/graphics/sprite_stamp.h"

#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace {

bool IsSolid(Pixel pixel) {
    // The bound is 25.5, so an alpha of 25 is empty and 26 is solid.
    return pixel.a >= HW_SpriteStamp::kEmptyAlpha * 255;
}

int CountSolid(const Image& image) {
    int solid = 0;
    for (const Pixel pixel : image.pixels) solid += IsSolid(pixel);
    return solid;
}

/// Where a point of the world falls on the picture that a renderer shows: in pixels of its texture, and the size of a
/// pixel in the renderer's own units.
struct OnPicture {
    Vec2 pixel;
    Vec2 pixelSize;
};

OnPicture Locate(const SpriteRenderer& renderer, const Texture& texture, Vec2 world) {
    const Rect bounds = renderer.sprite.BoundsAtSize(renderer.size);
    const Vec2 texels(texture.Width(), texture.Height());
    // The share runs from 0 to 1 across the bounds and goes beyond that for points beside them, so
    // callers must clip.
    const Vec2 share = (renderer.object->ToLocal(world) - bounds.min) / bounds.Size();
    return {share * texels, bounds.Size() / texels};
}

}  // namespace

HW_SpriteStamp::HW_SpriteStamp(Ref<SpriteRenderer> renderer) : renderer_(renderer), whole_(renderer->sprite.Centred()) {
    // Counted once, as the whole picture does not change; without a texture the count stays 0.
    if (const Texture* texture = whole_.GetTexture()) wholePixels_ = CountSolid(texture->Pixels());
    ResetStamp();
}

void HW_SpriteStamp::ResetStamp() {
    bitten_.reset();
    leftPixels_ = wholePixels_;
    renderer_->sprite = whole_;
}

void HW_SpriteStamp::StampAtPos(Vec2 world) {
    const Texture* whole = whole_.GetTexture();
    if (!whole) return;
    if (!bitten_) {
        bitten_ = std::make_shared<Texture>(whole->Pixels());
        renderer_->sprite = whole_.WithTexture(bitten_);
    }
    const auto [centre, pixelSize] = Locate(*renderer_, *bitten_, world);
    const float radius = kBiteWidth / 2;
    // The reach in pixels may differ by axis: a picture 2 units wide with 100 texels has pixels of
    // 0.02, so a radius of 0.35 reaches 17.5 of them.
    const Vec2 reach = Vec2(radius, radius) / pixelSize;
    Image& pixels = bitten_->Edit();
    // Clipped to the image; for a bite wholly beside it the range is empty and the loops do
    // nothing.
    const int left = std::max(0, int(std::floor(centre.x - reach.x)));
    const int right = std::min(pixels.width - 1, int(std::ceil(centre.x + reach.x)));
    const int bottom = std::max(0, int(std::floor(centre.y - reach.y)));
    const int top = std::min(pixels.height - 1, int(std::ceil(centre.y + reach.y)));
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            // Measured from the pixel's middle and in units, so the hole stays round in the
            // renderer's space even when pixels are not square.
            const Vec2 off = (Vec2(x + 0.5f, y + 0.5f) - centre) * pixelSize;
            if (off.x * off.x + off.y * off.y > radius * radius) continue;
            Pixel& pixel = pixels.At(x, y);
            // Must come before the pixel is cleared, since it reads the old alpha.
            leftPixels_ -= IsSolid(pixel);
            pixel = {};
        }
    }
}

float HW_SpriteStamp::GetStampProgress() const {
    // A picture with no solid pixels counts as whole, which also avoids dividing by zero.
    return wholePixels_ > 0 ? float(leftPixels_) / float(wholePixels_) : 1.f;
}

bool IsSolidAt(const SpriteRenderer& renderer, Vec2 world) {
    const Texture* texture = renderer.sprite.GetTexture();
    if (!texture) return false;
    const Vec2 pixel = Locate(renderer, *texture, world).pixel;
    const int x = int(std::floor(pixel.x)), y = int(std::floor(pixel.y));
    const Image& image = texture->Pixels();
    return image.Contains(x, y) && IsSolid(image.At(x, y));
}
