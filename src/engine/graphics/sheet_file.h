#pragma once

#include <cstdint>

/// The layout of a baked sheet, shared by the tool that writes it and the engine that reads it:
/// a Header, then for each sprite an Entry, its id and its pixels (premultiplied RGBA, bottom row first, as zstd).
namespace sheet_file {

constexpr uint32_t kMagic = 0x3353474d;  // "MGS3"
/// The longest side that a sprite may have, in pixels.
constexpr int kLongestSide = 4000;

struct Header {
    uint32_t magic = kMagic;
    uint32_t sprites = 0;
};

/// In pixels, y pointing down. A marker has no size and no pixels.
struct Entry {
    float placeX = 0, placeY = 0;  ///< The pivot's place in the sheet.
    int32_t left = 0, top = 0;     ///< The picture's corner, seen from the pivot.
    int32_t width = 0, height = 0;
    /// The largest upright box of wholly opaque pixels, in the pixels as stored: from the left, and from the bottom.
    int32_t opaqueLeft = 0, opaqueBottom = 0, opaqueWidth = 0, opaqueHeight = 0;
    /// How far the cut off each empty corner reaches along the bottom or top edge and up or down the side, in the
    /// pixels as stored: bottom left, bottom right, top right, top left. Nothing is cut where both are 0.
    float cuts[8] = {};
    uint32_t idBytes = 0, pixelBytes = 0;
};

}  // namespace sheet_file
