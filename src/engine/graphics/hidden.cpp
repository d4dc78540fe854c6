#include "engine/graphics/hidden.h"

#include <cmath>
#include <vector>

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

/// The cells that the edges of the covers cut a box into, each hidden whole or not at all.
struct Cells {
    std::vector<int> xs, ys;
    std::vector<bool> hidden;

    int Columns() const { return int(xs.size()) - 1; }
    int Rows() const { return int(ys.size()) - 1; }
    bool Hidden(int column, int row) const { return hidden[size_t(column) * Rows() + row]; }
    /// The lowest and highest rows of the column that show, or none.
    std::optional<std::pair<int, int>> ShownRows(int column) const {
        int lowest = Rows(), highest = -1;
        for (int row = 0; row < Rows(); ++row) {
            if (Hidden(column, row)) continue;
            lowest = std::min(lowest, row);
            highest = row;
        }
        if (highest < 0) return {};
        return std::pair(lowest, highest);
    }
};

void CutIntoCells(const PixelBox& box, std::span<const PixelBox> covers, Cells& cells) {
    const auto edges = [&](std::vector<int>& at, int from, int to, int PixelBox::*low, int PixelBox::*high) {
        at.assign({from, to});
        for (const PixelBox& cover : covers) {
            for (const int edge : {cover.*low, cover.*high}) {
                if (edge > from && edge < to) at.push_back(edge);
            }
        }
        std::ranges::sort(at);
        at.erase(std::unique(at.begin(), at.end()), at.end());
    };
    edges(cells.xs, box.minX, box.maxX, &PixelBox::minX, &PixelBox::maxX);
    edges(cells.ys, box.minY, box.maxY, &PixelBox::minY, &PixelBox::maxY);
    const auto cell = [](const std::vector<int>& at, int edge) {
        return int(std::ranges::lower_bound(at, std::clamp(edge, at.front(), at.back())) - at.begin());
    };
    const int rows = cells.Rows();
    cells.hidden.assign(size_t(cells.Columns()) * rows, false);
    for (const PixelBox& cover : covers) {
        const int top = cell(cells.ys, cover.maxY);
        for (int column = cell(cells.xs, cover.minX); column < cell(cells.xs, cover.maxX); ++column) {
            for (int row = cell(cells.ys, cover.minY); row < top; ++row)
                cells.hidden[size_t(column) * rows + row] = true;
        }
    }
}

/// Each run of shown cells up a column, grown on into the next columns while they have the same run: none of what
/// the covers hide. Returns how many, or -1 when there are more than `parts` holds.
int ExactParts(const Cells& cells, std::span<PixelBox> parts) {
    int found = 0;
    for (int column = 0; column < cells.Columns(); ++column) {
        for (int row = 0; row < cells.Rows();) {
            if (cells.Hidden(column, row)) {
                ++row;
                continue;
            }
            int end = row + 1;
            while (end < cells.Rows() && !cells.Hidden(column, end)) ++end;
            const PixelBox run{cells.xs[column], cells.ys[row], cells.xs[column + 1], cells.ys[end]};
            row = end;
            const auto grown = std::ranges::find_if(parts.first(found), [&](const PixelBox& part) {
                return part.maxX == run.minX && part.minY == run.minY && part.maxY == run.maxY;
            });
            if (grown != parts.first(found).end()) {
                grown->maxX = run.maxX;
            } else if (found < int(parts.size())) {
                parts[found++] = run;
            } else {
                return -1;
            }
        }
    }
    return found;
}

/// The columns of cells that show any, from the lowest cell that shows to the highest, together while they touch;
/// those past the room that `parts` has go with the last.
int ColumnParts(const Cells& cells, std::span<PixelBox> parts) {
    int found = 0;
    bool touching = false;
    for (int column = 0; column < cells.Columns(); ++column) {
        const auto shown = cells.ShownRows(column);
        if (!shown) {
            touching = false;
            continue;
        }
        const PixelBox part{cells.xs[column], cells.ys[shown->first], cells.xs[column + 1],
                            cells.ys[shown->second + 1]};
        if (!touching && found < int(parts.size())) {
            parts[found++] = part;
        } else {
            PixelBox& last = parts[found - 1];
            last = {last.minX, std::min(last.minY, part.minY), part.maxX, std::max(last.maxY, part.maxY)};
        }
        touching = true;
    }
    return found;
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
    thread_local Cells cells;
    CutIntoCells(box, covers, cells);
    const int exact = ExactParts(cells, parts);
    return exact >= 0 ? exact : ColumnParts(cells, parts);
}
