#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/content/data.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

/// An area that fingers, rays and triggers can find: a polygon when it has `points`, a circle when it has a `radius`,
/// else a box. One without any size takes that of its picture.
class Collider : public Component {
public:
    /// No box around a picture is narrower, so that a small finger can hit it.
    static constexpr float kSmallestTouchSize = 0.9f;

    // In the object's own space.
    Vec2 size;
    Vec2 offset;
    float radius = 0;
    std::vector<Vec2> points;

    /// Listening makes this a trigger. Raised in the fixed step, with the other collider; one that is switched off
    /// leaves, one that is destroyed does not.
    Event<Ref<Collider>> onTriggerEnter, onTriggerExit;

    void Describe(Fields& fields) override;
    void Loaded() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Becomes a box around the object's picture or, when it has none, around those of its children.
    void FitToPicture();

    // In the world, as the object stands now, whether the collider is on or off.
    const Shape& WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 point) const { return WorldShape().Contains(point); }
    bool Overlaps(Ref<Collider> other) const { return WorldShape().Overlaps(other->WorldShape()); }

private:
    friend class Physics;

    /// The template's short form: `sprite`, [w, h] or [w, h, x, y].
    Data box_;
    mutable Shape shape_;
    std::vector<Ref<Collider>> touching_;
};
