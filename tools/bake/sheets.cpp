#include "sheets.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/graphics/ink_outline.h"
#include "engine/graphics/sheet_file.h"
#include "svg_sheet.h"

namespace bake {
namespace {

/// Change this whenever the same sheet would bake to other bytes.
constexpr std::string_view kVersion = "sheet 4, librsvg " LIBRSVG_VERSION "\n";
constexpr int kCompressionLevel = 6;
/// A sprite's box is drawn whole unless cutting its corners leaves at least this share of it undrawn.
constexpr float kLeastOutlineSaving = 0.04f;
/// Room around the measured ink, which leaves out smoothing and the corners of strokes.
constexpr int kMargin = 8;

using Box = cairo_rectangle_int_t;
using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Premultiplied ARGB pixels that cover a box.
struct Raster {
    Box box;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[(y - box.y) * box.width + x - box.x]; }
};

void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Document Open(const std::string& svg) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    ThrowIfSet(error);
    return document;
}

/// A box that holds all of a sprite, given as a document whose view is the pixel at its pivot.
Box Measure(const std::string& svg) {
    const RsvgRectangle pixel{0, 0, 1, 1};
    RsvgRectangle ink;
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(svg).get(), nullptr, &pixel, &ink, nullptr, &error);
    ThrowIfSet(error);
    // What a clip path hides is measured too, so the box is only bounded here and judged once it is drawn.
    const auto bounded = [](double at) { return int(std::clamp(at, -4096., 4096.)); };
    const int left = bounded(ink.x - kMargin), top = bounded(ink.y - kMargin);
    return {left, top, bounded(ink.x + ink.width + kMargin) - left, bounded(ink.y + ink.height + kMargin) - top};
}

Raster Draw(const std::string& svg, const Box& box) {
    const Document document = Open(svg);
    Raster raster{box, std::vector<uint32_t>(size_t(box.width) * box.height)};
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            box.width, box.height, box.width * int(sizeof(uint32_t)));
    cairo_t* pen = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(box.width), double(box.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), pen, &viewport, &error);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
    return raster;
}

Box InkOf(const Raster& raster) {
    const Box& all = raster.box;
    int left = all.x + all.width, top = all.y + all.height, right = all.x, bottom = all.y;
    for (int y = all.y; y < all.y + all.height; ++y) {
        for (int x = all.x; x < all.x + all.width; ++x) {
            if (raster.At(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) throw std::runtime_error("it shows nothing (a marker is an empty group)");
    if (std::max(right - left, bottom - top) > sheet_file::kLongestSide) {
        throw std::runtime_error(fmt::format("it is over {} px long: use a strip", sheet_file::kLongestSide));
    }
    return {left, top, right - left, bottom - top};
}

/// The largest upright box of wholly opaque pixels within a part, counted from its left and its bottom: what the
/// game may leave undrawn behind the sprite.
Box OpaqueOf(const Raster& raster, const Box& part) {
    // For each column, how many opaque pixels stand in a run ending at the row; each row is then a skyline whose
    // largest rectangle one pass with a stack finds.
    std::vector<int> heights(part.width + 1, 0);
    std::vector<int> rising;
    Box best{};
    for (int row = 0; row < part.height; ++row) {
        const int y = part.y + part.height - 1 - row;
        for (int column = 0; column < part.width; ++column) {
            heights[column] = raster.At(part.x + column, y) >> 24 == 0xff ? heights[column] + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= part.width; ++column) {
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (column - left) > best.width * best.height) {
                    best = {left, row + 1 - height, column - left, height};
                }
            }
            rising.push_back(column);
        }
    }
    return best;
}

/// The part's pixels as stored: premultiplied RGBA, bottom row first.
Image RgbaOf(const Raster& raster, const Box& part) {
    Image image(part.width, part.height);
    for (int row = 0; row < part.height; ++row) {
        for (int x = 0; x < part.width; ++x) {
            const uint32_t argb = raster.At(part.x + x, part.y + part.height - 1 - row);
            image.At(x, row) = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
        }
    }
    return image;
}

std::string Compressed(const Image& image) {
    const size_t bytes = image.pixels.size() * sizeof(Pixel);
    std::string packed(ZSTD_compressBound(bytes), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), image.pixels.data(), bytes, kCompressionLevel));
    return packed;
}

/// The corners to cut off the sprite's box when it is drawn: none when they leave too little undrawn to pay for the
/// corners that the cuts add.
InkOutline OutlineOf(const Image& image) {
    const InkOutline outline = InkOutline::Of(image);
    return outline.Saving({float(image.width), float(image.height)}) >= kLeastOutlineSaving ? outline : InkOutline();
}

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string BakeSprite(const SvgSheet& sheet, const SvgSheet::Group& group) try {
    Box ink{}, opaque{};
    InkOutline outline;
    std::string pixels;
    if (group.node.first_child()) {
        const Box box = Measure(sheet.CutOut(group, {0, 0, 1, 1}));
        const Raster raster = Draw(sheet.CutOut(group, box), box);
        ink = InkOf(raster);
        opaque = OpaqueOf(raster, ink);
        const Image image = RgbaOf(raster, ink);
        outline = OutlineOf(image);
        pixels = Compressed(image);
    }
    sheet_file::Entry entry{.placeX = float(group.x),
                            .placeY = float(group.y),
                            .left = ink.x,
                            .top = ink.y,
                            .width = ink.width,
                            .height = ink.height,
                            .opaqueLeft = opaque.x,
                            .opaqueBottom = opaque.y,
                            .opaqueWidth = opaque.width,
                            .opaqueHeight = opaque.height,
                            .idBytes = uint32_t(group.id.size()),
                            .pixelBytes = uint32_t(pixels.size())};
    for (size_t corner = 0; corner < outline.cuts.size(); ++corner) {
        entry.cuts[2 * corner] = outline.cuts[corner].x;
        entry.cuts[2 * corner + 1] = outline.cuts[corner].y;
    }
    return BytesOf(entry) + group.id + pixels;
} catch (const SourceError&) {
    throw;
} catch (const std::runtime_error& error) {
    throw sheet.ErrorAt(group.node, fmt::format("sprite '{}': {}", group.id, error.what()));
}

std::string BakeSheet(const SvgSheet& sheet) {
    std::string bytes = BytesOf(sheet_file::Header{.sprites = uint32_t(sheet.Groups().size())});
    for (const SvgSheet::Group& group : sheet.Groups()) bytes += BakeSprite(sheet, group);
    return bytes;
}

}  // namespace

void PlanSheets(const fs::path& content, Plan& plan) {
    for (const fs::path& source : FilesBelow(content, ".svg")) {
        const std::string text = ReadFile(source);
        plan.jobs.push_back({"sheets" / source.lexically_relative(content).replace_extension(".sheet"),
                             std::string(kVersion) + text, [=](const fs::path& file) {
                                 WriteFile(file, BakeSheet({source, text}));
                             }});
    }
}

}  // namespace bake
