#include "engine/graphics/hidden.h"

#include <cmath>

#include "engine/graphics/texture.h"

namespace {

/// The wholly opaque pixels of a picture as drawn at a level, kept one of that level's pixels in from the edge of
/// the box, so that smoothing never reaches past it; in shares of the whole picture. Where the box reaches the
/// picture's own edge, two of the level's pixels deep, the atlas's frame goes on opaque, and the share reaches the
/// edge too: strips of tiles then cover without a seam.
Rect OpaqueShares(const Texture& texture, int level) {
    const Rect& opaque = texture.Opaque();
    const float step = float(1 << level);
    const auto inner = [&](float from, float to, float size) {
        const bool deep = to - from >= 2 * step;
        return std::pair(deep && from == 0 ? 0 : (std::ceil(from / step) + 1) * step / size,
                         deep && to == size ? 1 : (std::floor(to / step) - 1) * step / size);
    };
    const auto [left, right] = inner(opaque.min.x, opaque.max.x, float(texture.Width()));
    const auto [bottom, top] = inner(opaque.min.y, opaque.max.y, float(texture.Height()));
    return {{left, bottom}, {right, top}};
}

}  // namespace

std::optional<std::array<Vec2, 4>> OpaqueInterior(const Quad& quad, const DrawState& state) {
    if (!quad.texture || state.blur > 0 || state.stencil != DrawState::Stencil::Ignore) return {};
    const auto& [c0, c1, c2, c3] = quad.corners;
    for (const Vertex& corner : quad.corners) {
        if (corner.color.a != 255) return {};
    }
    if (quad.texture->Opaque().Area() <= 0) return {};

    // A quad that shows an upright part of its picture, whole, is the part's image under one affine map; a cut one,
    // or one that skews its picture, is left alone.
    const Vec2 along = c1.uv - c0.uv, across = c3.uv - c0.uv;
    if (along.y != 0 || across.x != 0 || along.x == 0 || across.y == 0 || c2.uv != c1.uv + across) return {};
    const auto place = [&](Vec2 uv) {
        const Vec2 share = (uv - c0.uv) / Vec2(along.x, across.y);
        return c0.position + (c1.position - c0.position) * share.x + (c3.position - c0.position) * share.y;
    };
    const Vec2 far = place(c2.uv);
    if (std::abs(far.x - c2.position.x) + std::abs(far.y - c2.position.y) >
        1e-3f * (c2.position - c0.position).Length()) {
        return {};
    }

    const Rect shown{{std::min(c0.uv.x, c1.uv.x), std::min(c0.uv.y, c3.uv.y)},
                     {std::max(c0.uv.x, c1.uv.x), std::max(c0.uv.y, c3.uv.y)}};
    const Rect inside = shown.Intersection(OpaqueShares(*quad.texture, quad.level));
    if (inside.Width() <= 0 || inside.Height() <= 0) return {};
    return std::array{place(inside.min), place({inside.max.x, inside.min.y}), place(inside.max),
                      place({inside.min.x, inside.max.y})};
}

int ShownParts(const PixelBox& box, std::span<const PixelBox> covers, std::span<PixelBox> parts) {
    // The covers' edges cut the box into cells, each hidden whole or not at all; the columns of cells that show any
    // go together while they touch.
    thread_local std::vector<int> xs, ys;
    thread_local std::vector<bool> hidden;
    const auto edges = [](std::vector<int>& at, int from, int to, auto coverFrom, auto coverTo, auto covers) {
        at.assign({from, to});
        for (const PixelBox& cover : covers) {
            for (const int edge : {coverFrom(cover), coverTo(cover)}) {
                if (edge > from && edge < to) at.push_back(edge);
            }
        }
        std::ranges::sort(at);
        at.erase(std::unique(at.begin(), at.end()), at.end());
    };
    edges(
        xs, box.minX, box.maxX, [](const PixelBox& c) { return c.minX; }, [](const PixelBox& c) { return c.maxX; },
        covers);
    edges(
        ys, box.minY, box.maxY, [](const PixelBox& c) { return c.minY; }, [](const PixelBox& c) { return c.maxY; },
        covers);
    const auto cell = [](const std::vector<int>& at, int edge) {
        return int(std::ranges::lower_bound(at, std::clamp(edge, at.front(), at.back())) - at.begin());
    };
    const int columns = int(xs.size()) - 1, rows = int(ys.size()) - 1;
    hidden.assign(size_t(columns) * rows, false);
    for (const PixelBox& cover : covers) {
        for (int column = cell(xs, cover.minX); column < cell(xs, cover.maxX); ++column) {
            for (int row = cell(ys, cover.minY); row < cell(ys, cover.maxY); ++row) hidden[column * rows + row] = true;
        }
    }

    int found = 0;
    bool touching = false;
    for (int column = 0; column < columns; ++column) {
        int lowest = rows, highest = -1;
        for (int row = 0; row < rows; ++row) {
            if (hidden[column * rows + row]) continue;
            lowest = std::min(lowest, row);
            highest = row;
        }
        if (highest < 0) {
            touching = false;
            continue;
        }
        const PixelBox part{xs[column], ys[lowest], xs[column + 1], ys[highest + 1]};
        if (!touching && found < int(parts.size())) {
            parts[found++] = part;
        } else {
            // One more than there is room for goes with the part before it, and all between.
            PixelBox& last = parts[found - 1];
            last = {last.minX, std::min(last.minY, part.minY), part.maxX, std::max(last.maxY, part.maxY)};
        }
        touching = true;
    }
    return found;
}
