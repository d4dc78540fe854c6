/*
 * Answers point and ray queries over the list of registered colliders, and raises trigger events
 * by comparing what a trigger overlaps now with what it overlapped a step before. The static
 * queries reach that list through PerRun, while UpdateTriggers works on its own instance. Scratch
 * lists shared between the steps hold copies, so listeners may change the registered list while
 * events go out.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace {

// A scale of 0 flattens the shape to a line or point, which Contains would still find within its
// skin.
bool HasArea(const Collider& collider) {
    return collider.object->WorldMatrix().Invertible();
}

/// The sibling indexes from the top of the scene down. Of two objects, the one with the greater list comes later.
std::vector<int> PlaceInScene(Ref<Object> object) {
    std::vector<int> place;
    // Inserting at the front puts the topmost index first. A parent's list is the start of its
    // child's, so {0, 2, 1} beats {0, 2} and the child is in front.
    for (; object; object = object->Parent()) place.insert(place.begin(), object->SiblingIndex());
    return place;
}

bool IsInFront(Ref<Collider> a, Ref<Collider> b) {
    const float depthA = a->object->Position().z, depthB = b->object->Position().z;
    return depthA != depthB ? depthA < depthB : PlaceInScene(a->object) > PlaceInScene(b->object);
}

}  // namespace

std::vector<Ref<Collider>> Physics::AtPoint(Vec2 point) {
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& collider : PerRun<Physics>().colliders_) {
        if (HasArea(*collider) && collider->Contains(point)) found.push_back(collider);
    }
    std::ranges::stable_sort(found, IsInFront);
    return found;
}

std::vector<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction) {
    // Length 1 makes the distances world units, as DistanceAlong requires.
    direction = direction.Normalized();
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : PerRun<Physics>().colliders_) {
        if (!HasArea(*collider)) continue;
        if (const auto distance = collider->WorldShape().DistanceAlong(origin, direction)) {
            hits.push_back({collider, origin + direction * *distance, *distance});
        }
    }
    // Colliders around the origin all tie at distance 0, so their order comes from IsInFront.
    std::ranges::stable_sort(hits, [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : IsInFront(a.collider, b.collider);
    });
    return hits;
}

void Physics::Remove(Ref<Collider> collider) {
    std::erase(colliders_, collider);
}

void Physics::UpdateTriggers() {
    triggers_.clear();
    for (const Ref<Collider>& collider : colliders_) {
        if (collider->onTriggerEnter.HasListeners() || collider->onTriggerExit.HasListeners()) {
            triggers_.push_back(collider);
        }
    }
    for (const Ref<Collider>& trigger : triggers_) {
        // Asked only at its turn, because a listener of an earlier trigger may have changed the
        // answer.
        if (trigger->IsRunning()) UpdateTrigger(trigger);
    }
}

void Physics::UpdateTrigger(Ref<Collider> trigger) {
    const Shape& area = trigger->WorldShape();
    const Rect bounds = area.Bounds();
    touched_.clear();
    for (const Ref<Collider>& other : colliders_) {
        // Colliders on the trigger's own object never count. A trigger without area touches
        // nothing, so whatever it touched before now exits.
        if (other->object == trigger->object || !HasArea(*other) || !HasArea(*trigger)) continue;
        const Shape& shape = other->WorldShape();
        if (bounds.Overlaps(shape.Bounds()) && area.Overlaps(shape)) touched_.push_back(other);
    }

    // The new state is stored before the first event, and the loops below run over copies. Exits
    // go out before enters.
    before_ = trigger->touching_;
    trigger->touching_ = touched_;
    for (const Ref<Collider>& other : before_) {
        // A collider destroyed since the last step is a null reference here and raises no exit.
        if (other && !Contains(touched_, other)) trigger->onTriggerExit(other);
    }
    for (const Ref<Collider>& other : touched_) {
        if (!Contains(before_, other)) trigger->onTriggerEnter(other);
    }
}
