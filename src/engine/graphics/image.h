#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A colour as it is stored: eight bits to a channel.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    Pixel Premultiplied() const;
    /// The reverse of Premultiplied.
    Pixel Straightened() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Row 0 is the bottom row, as y points up.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(size_t(width) * height, fill) {}
    /// Reads a PNG or a JPG. Gives an image of no size when the bytes are neither.
    static Image Decode(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    /// The part with its bottom left corner at (x, y); transparent where it reaches outside.
    Image Cropped(int x, int y, int partWidth, int partHeight) const;

    std::string EncodePng() const;
    std::string EncodeJpg() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};
