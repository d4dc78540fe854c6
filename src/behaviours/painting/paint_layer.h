#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/graphics/texture.h"

/// A clear texture that covers the box collider beside `owner`, at the scale of all pictures.
std::shared_ptr<Texture> PaintLayerFor(const Component& owner);

/// Whether a point, in pixels from the middle of the texture, lies strictly inside it.
bool IsOnLayer(const Texture& layer, Vec2 point);

/// Calls `visit(x, y, nearness)` for each pixel of the image within `radius` of `centre`, all in pixels.
/// Nearness falls from 1 at the centre to 0 at the rim.
void ForEachPixelOfDab(const Image& image, Vec2 centre, float radius,
                       const std::function<void(int x, int y, float nearness)>& visit);
