/*
 * Turns pixels to and from PNG and JPG through stb, and colours to and from eight-bit channels.
 * Decoding and encoding both flip rows, since the files run from the top down while row 0 here is
 * the bottom one. The flips are stb's global settings, so each call sets its own first.
 */
#include "engine/graphics/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int kChannels = 4;
constexpr int kJpgQuality = 90;

// Clamping comes first, so that a channel beyond 0 to 1 saturates and does not wrap round in the
// byte.
uint8_t ToByte(float channel) {
    return uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

// stb may hand over an encoded file in several pieces, so each is added after the last.
void AppendTo(void* bytes, void* more, int count) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(more), count);
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Pixel Pixel::Premultiplied() const {
    const auto scaled = [this](int channel) { return uint8_t((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

// Rounding loses a little: 200 at alpha 128 premultiplies to 100 and comes back as 199. Alpha 0
// would divide by zero, and a channel above its alpha would pass 255 without the cap.
Pixel Pixel::Straightened() const {
    if (a == 0 || a == 255) return *this;
    const auto scaled = [this](int channel) { return uint8_t(std::min(255, (channel * 255 + a / 2) / a)); };
    return {scaled(r), scaled(g), scaled(b), a};
}

Image Image::Decode(std::string_view bytes) {
    int width = 0, height = 0;
    stbi_set_flip_vertically_on_load(true);
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width,
                                             &height, nullptr, kChannels);
    if (!decoded) return {};
    Image image(width, height);
    std::copy_n(reinterpret_cast<const Pixel*>(decoded), image.pixels.size(), image.pixels.begin());
    stbi_image_free(decoded);
    return image;
}

Image Image::Cropped(int x, int y, int partWidth, int partHeight) const {
    Image part(partWidth, partHeight);
    for (int row = 0; row < partHeight; ++row) {
        for (int column = 0; column < partWidth; ++column) {
            if (Contains(x + column, y + row)) part.At(column, row) = At(x + column, y + row);
        }
    }
    return part;
}

std::string Image::EncodePng() const {
    std::string bytes;
    stbi_flip_vertically_on_write(true);
    stbi_write_png_to_func(AppendTo, &bytes, width, height, kChannels, pixels.data(), width * kChannels);
    return bytes;
}

std::string Image::EncodeJpg() const {
    std::string bytes;
    stbi_flip_vertically_on_write(true);
    stbi_write_jpg_to_func(AppendTo, &bytes, width, height, kChannels, pixels.data(), kJpgQuality);
    return bytes;
}

void Image::SavePng(const std::string& file) const {
    // Flushing before the test brings out failed writes as well as a failed opening.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng()).flush()) {
        throw std::runtime_error("cannot write " + file);
    }
}
