#pragma once

#include <optional>
#include <span>

#include "engine/graphics/quad.h"

/// A dark veil is a plain black see-through quad over the whole view, as a room dimmed for the night is drawn. Blending
/// is linear, so instead of drawing it over everything (a whole layer of pixels) the draw list may darken the colours
/// of all that lies beneath it by the share of light it lets through: the picture is the same but for rounding.

/// The share of light that the quad lets through when it is a dark veil over all of `view`; none when it is anything
/// else or covers less.
std::optional<float> VeilLight(const Quad& quad, const DrawState& state, const Rect& view);
/// Whether a quad drawn so has colours in proportion to its tint, so that a veil over it may be folded into the tint.
/// Inverting is not. Water mixes in a colour of its own, which the state holds and which is darkened along with the
/// tint.
bool DarkensWithItsTint(const DrawState& state);
/// Darkens the quads as a veil that lets through `light` over them would, and the water of the batches they are drawn
/// in.
void Darken(std::span<Quad> quads, std::span<Batch> batches, float light);
