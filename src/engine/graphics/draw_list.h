#pragma once

#include <vector>

#include "engine/graphics/border.h"
#include "engine/graphics/cutter.h"
#include "engine/graphics/sprite.h"

/// The one batcher: the quads of one view, back to front. Renderers add to it; their colour, look and clipping are
/// applied for them, and what is out of view is dropped.
class DrawList {
public:
    /// A sprite at its own size.
    void Add(const Sprite& sprite, const Affine& toWorld, const Color& tint = {});
    /// A sprite stretched over `area`, in nine slices when it has a border.
    void AddStretched(const Sprite& sprite, const Rect& area, const Affine& toWorld, const Border& border = {});
    /// A sprite repeated over `area`, from its bottom left corner.
    void AddTiled(const Sprite& sprite, const Rect& area, const Affine& toWorld);
    /// The part `uv` of a texture (in shares of its size) over `area`.
    void AddPart(const Texture& texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                 const Color& tint = {});
    /// For a renderer whose colour tints only some of its pictures: from here on the list applies just its opacity.
    void KeepOnlyAlpha() { color_ = Color().WithAlpha(color_.a); }

    /// The part of the world that is being drawn.
    const Rect& View() const { return view_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    /// Empties the list for another view. A sprite drawn whole is drawn as the outline of its ink, and the corners
    /// that the outline cuts off are drawn too unless they are left out.
    void Begin(const Rect& view, float pixelsPerUnit, bool leaveOutCutCorners = true);
    bool LeavesOutCutCorners() const { return leavesOutCutCorners_; }
    /// From here on, a dark veil over the whole view is not added but darkens the colours of the quads before it,
    /// when all of them darken with their tint: for a list drawn over nothing but black or a clear of its own.
    void FoldVeils() { foldsVeils_ = true; }
    /// The share of light that the folded veils let through: what the list is drawn over must be darkened by it.
    float Light() const { return light_; }
    /// Sets how the following quads are drawn, and returns their cutter, which cuts nothing yet.
    Cutter& Use(const DrawState& state, const Color& color);
    const std::vector<Quad>& Quads() const { return quads_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    /// How many views' worth of pixels the quads cover, each counted as often as it is drawn over.
    float Layers() const;

private:
    /// How many pixels of the view one local unit covers, along each local axis.
    Vec2 Magnification(const Affine& toWorld) const;
    /// The part `uv` of a texture over `area`; see AddQuad for `whole`.
    void AddPiece(const Texture& texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                  const Color& tint = {}, bool whole = false);
    /// Whether drawing a picture that covers `area` of the world as its outline leaves enough pixels undrawn.
    bool OutlineSavesEnough(const Texture& texture, float area) const;
    /// A `whole` quad shows all of its picture, and is drawn as the picture's outline unless it is cut or too small.
    void AddQuad(const Texture& texture, int level, const Rect& uv, const Rect& area, const Affine& toWorld,
                 const Color& tint = {}, bool whole = false);
    /// Whether the quad is a veil that has been folded into the quads before it.
    bool FoldedIn(const Quad& quad);

    Rect view_;
    float pixelsPerUnit_ = 1;
    bool leavesOutCutCorners_ = true;
    DrawState state_;
    Color color_;
    Cutter cutter_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    bool foldsVeils_ = false;
    /// Whether every quad so far darkens with its tint.
    bool darkensWithTint_ = true;
    float light_ = 1;
};
