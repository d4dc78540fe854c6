#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"
#include "engine/graphics/veil.h"

namespace {

/// Drawn smaller than this, a picture would sparkle, so its halved copy is used.
constexpr float kSmallestScale = 0.52f;
/// How far a picture's quad reaches past its pixels so that its smoothed edge is not cut: just under half a pixel.
constexpr float kFringe = 0.49f;
/// A renderer without a graphics card fills triangles in small blocks of pixels, and a block that an edge crosses costs
/// it about as much as a whole one: the edges that an outline adds through a small picture cost what its corners save.
constexpr float kLeastPixelsSavedByAnOutline = 2048;
/// Less than this much of a last tile is rounding, not a tile.
constexpr float kSliver = 1e-3f;

Vec2 SizeOf(const Texture& texture) {
    return {float(texture.Width()), float(texture.Height())};
}

/// `scale` is the view's pixels to one of the texture's.
int LevelFor(Vec2 scale) {
    int level = 0;
    for (float larger = std::max(scale.x, scale.y); larger < kSmallestScale && level + 1 < Texture::kLevels;) {
        larger *= 2;
        ++level;
    }
    return level;
}

/// The four lines that slice a length in three; borders that do not fit shrink together.
std::array<float, 4> Slices(float from, float to, float first, float last) {
    const float shrink = first + last > to - from ? (to - from) / (first + last) : 1;
    return {from, from + first * shrink, to - last * shrink, to};
}

}  // namespace

void DrawList::Begin(const Rect& view, float pixelsPerUnit, bool leaveOutCutCorners) {
    view_ = view;
    pixelsPerUnit_ = pixelsPerUnit;
    leavesOutCutCorners_ = leaveOutCutCorners;
    quads_.clear();
    batches_.clear();
    foldsVeils_ = false;
    darkensWithTint_ = true;
    light_ = 1;
}

float DrawList::Layers() const {
    if (view_.Area() <= 0) return 0;
    float area = 0;
    for (const Quad& quad : quads_) {
        ForEachShape(quad, quad.level, leavesOutCutCorners_, [&](const QuadShape& shape) {
            const auto& [corners, count] = shape;
            if (count == 0) return;
            Rect box{corners[0].position, corners[0].position};
            float twice = 0;
            for (int corner = 0; corner < count; ++corner) {
                const Vec2 here = corners[corner].position;
                box = box.Including(here);
                twice += Cross(here, corners[(corner + 1) % count].position);
            }
            // What lies out of view is cut off by the graphics card; the share of the box in view is near enough.
            if (box.Area() > 0) area += std::abs(twice) / 2 * box.Intersection(view_).Area() / box.Area();
        });
    }
    return area / view_.Area();
}

Cutter& DrawList::Use(const DrawState& state, const Color& color) {
    state_ = state;
    color_ = color;
    cutter_.Reset();
    return cutter_;
}

Vec2 DrawList::Magnification(const Affine& m) const {
    return Vec2{std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)} * pixelsPerUnit_;
}

void DrawList::Add(const Sprite& sprite, const Affine& toWorld, const Color& tint) {
    const Texture* texture = sprite.GetTexture();
    if (!texture) return;
    const Vec2 texels = SizeOf(*texture);
    const Vec2 scale = Magnification(toWorld) * sprite.Size() / texels;
    const Vec2 fringe = Vec2(kFringe / std::max(1.f, scale.x), kFringe / std::max(1.f, scale.y)) / texels;
    const Vec2 margin = fringe * sprite.Size();
    AddQuad(*texture, LevelFor(scale), {-fringe, Vec2{1, 1} + fringe},
            {sprite.Bounds().min - margin, sprite.Bounds().max + margin}, toWorld, tint, true);
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& area, const Affine& toWorld, const Border& border) {
    const Texture* texture = sprite.GetTexture();
    if (!texture || area.Width() <= 0 || area.Height() <= 0) return;
    const Vec2 size = sprite.Size();
    const auto x = Slices(area.min.x, area.max.x, border.left, border.right);
    const auto y = Slices(area.min.y, area.max.y, border.bottom, border.top);
    const auto u = Slices(0, 1, border.left / size.x, border.right / size.x);
    const auto v = Slices(0, 1, border.bottom / size.y, border.top / size.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (x[column] == x[column + 1] || y[row] == y[row + 1]) continue;
            // Unsliced, the picture is shown whole.
            AddPiece(*texture, {{u[column], v[row]}, {u[column + 1], v[row + 1]}},
                     {{x[column], y[row]}, {x[column + 1], y[row + 1]}}, toWorld, {}, border == Border());
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& area, const Affine& toWorld) {
    const Texture* texture = sprite.GetTexture();
    if (!texture) return;
    const Vec2 tile = sprite.Size();
    const Vec2 tiles = area.Size() / tile;
    const int level = LevelFor(Magnification(toWorld) * tile / SizeOf(*texture));
    for (float row = 0; row + kSliver < tiles.y; ++row) {
        for (float column = 0; column + kSliver < tiles.x; ++column) {
            const Vec2 from{column, row}, to{std::min(column + 1, tiles.x), std::min(row + 1, tiles.y)};
            AddQuad(*texture, level, {{0, 0}, to - from}, {area.min + from * tile, area.min + to * tile}, toWorld);
        }
    }
}

void DrawList::AddPart(const Texture& texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                       const Color& tint) {
    AddPiece(texture, uv, area, toWorld, tint);
}

void DrawList::AddPiece(const Texture& texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                        const Color& tint, bool whole) {
    const Vec2 pixels = Magnification(toWorld) * area.Size();
    const Vec2 texels = SizeOf(texture) * uv.Size();
    const Vec2 scale{texels.x > 0 ? pixels.x / texels.x : 0, texels.y > 0 ? pixels.y / texels.y : 0};
    AddQuad(texture, LevelFor(scale), uv, area, toWorld, tint, whole);
}

bool DrawList::OutlineSavesEnough(const Texture& texture, float area) const {
    const float pixels = area * pixelsPerUnit_ * pixelsPerUnit_;
    return texture.GetOutline().Saving(SizeOf(texture)) * pixels >= kLeastPixelsSavedByAnOutline;
}

void DrawList::AddQuad(const Texture& texture, int level, const Rect& uv, const Rect& area, const Affine& toWorld,
                       const Color& tint, bool whole) {
    if (!toWorld.Apply(area).Overlaps(view_)) return;
    const Vec2 a = toWorld.Apply(area.min), b = toWorld.Apply(Vec2{area.max.x, area.min.y});
    const Vec2 c = toWorld.Apply(area.max), d = toWorld.Apply(Vec2{area.min.x, area.max.y});
    const Pixel color = Pixel::From(color_ * tint).Premultiplied();
    if (color.a == 0) return;

    const Quad quad{
        {{{a, uv.min, color}, {b, {uv.max.x, uv.min.y}, color}, {c, uv.max, color}, {d, {uv.min.x, uv.max.y}, color}}},
        &texture,
        state_.blur > 0 ? 0 : level,
        // A blur reads past the outline.
        whole && state_.blur == 0 && OutlineSavesEnough(texture, std::abs(Cross(b - a, d - a)))};
    if (FoldedIn(quad)) return;
    darkensWithTint_ = darkensWithTint_ && DarkensWithItsTint(state_);
    // A blur reads around each pixel, and must be told where this very texture ends.
    if (batches_.empty() || batches_.back().state != state_ || state_.blur > 0) {
        batches_.push_back({state_, quads_.size()});
    }
    cutter_.Cut(quad, quads_);
    batches_.back().count = quads_.size() - batches_.back().first;
}

bool DrawList::FoldedIn(const Quad& quad) {
    if (!foldsVeils_ || !darkensWithTint_ || !cutter_.CutsNothing()) return false;
    const auto light = VeilLight(quad, state_, view_);
    if (!light) return false;
    Darken(quads_, batches_, *light);
    light_ *= *light;
    return true;
}
