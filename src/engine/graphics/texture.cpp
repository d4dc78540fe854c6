/*
 * Holds pixels either compressed and premultiplied or as a plain straight-alpha image, and changes
 * from the first form to the second when they are first read.
 */
#include "engine/graphics/texture.h"

#include <zstd.h>

#include <algorithm>

Texture::Texture(Image image, const Rect& opaque) : image_(std::move(image)), opaque_(opaque) {}

Texture::Texture(int width, int height, std::string packed, const Rect& opaque, const InkOutline& outline)
    : packed_(std::move(packed)), opaque_(opaque), outline_(outline) {
    // Only the size is set, so that it can be asked for without unpacking.
    image_.width = width;
    image_.height = height;
}

const Image& Texture::Pixels() const {
    if (!packed_.empty()) {
        CopyPremultiplied(image_);
        for (Pixel& pixel : image_.pixels) pixel = pixel.Straightened();
        // Must come last: `CopyPremultiplied` picks its source by whether this is empty.
        packed_.clear();
    }
    return image_;
}

Image& Texture::Edit() {
    Pixels();
    ++revision_;
    // An edit may make holes or add ink anywhere, so what was known of the old pixels no longer
    // holds.
    opaque_ = {};
    outline_ = {};
    return image_;
}

void Texture::CopyPremultiplied(Image& into) const {
    into.width = Width();
    into.height = Height();
    into.pixels.resize(size_t(Width()) * Height());
    if (packed_.empty()) {
        std::ranges::transform(image_.pixels, into.pixels.begin(), &Pixel::Premultiplied);
    } else {
        ZSTD_decompress(into.pixels.data(), into.pixels.size() * sizeof(Pixel), packed_.data(), packed_.size());
    }
}
