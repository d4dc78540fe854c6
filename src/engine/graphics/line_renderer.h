#pragma once

#include "engine/graphics/renderer.h"

/// A polyline with round ends and corners. One point is a dot.
class LineRenderer : public Renderer {
public:
    /// In its object's own units, so that a drawing moves with what it is drawn on.
    std::vector<Vec2> points;
    float width = 0.1f;

    void Describe(Fields& fields) override;
    void AddWorldPoint(Vec2 point);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
};
