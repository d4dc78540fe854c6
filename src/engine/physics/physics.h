#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Where a ray meets a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    /// 0 when the ray starts inside.
    float distance = 0;
};

/// Questions to all colliders that are switched on and shown. One scaled to nothing is never found.
class Physics {
public:
    static constexpr Vec2 kDown{0, -1};

    /// Front-most first: by z, and at equal z the later in the hierarchy.
    static std::vector<Ref<Collider>> AtPoint(Vec2 point);
    /// Every hit of an endless ray, nearest first, and at equal distance front-most first.
    static std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction);

    /// Raises the events of the triggers; the engine calls it in each fixed step.
    void UpdateTriggers();

private:
    friend class Collider;

    void Add(Ref<Collider> collider) { colliders_.push_back(collider); }
    void Remove(Ref<Collider> collider);
    void UpdateTrigger(Ref<Collider> trigger);

    std::vector<Ref<Collider>> colliders_;
    // Kept from step to step so that they need not be allocated again.
    std::vector<Ref<Collider>> triggers_, touched_, before_;
};
