#include "interaction/tap_overlaps.h"

#include "engine/physics/collider.h"
#include "interaction/tap_target.h"

namespace {

/// Its own flag and those of its parents below `root`, which may itself be asleep.
bool SwitchedOnBelow(Ref<Object> object, Ref<Object> root) {
    for (Ref<Object> at = object; at && at != root; at = at->Parent()) {
        if (!at->IsActive()) return false;
    }
    return true;
}

bool IsTapTarget(Ref<Object> object) {
    return object->Get<MyCollButton>() || object->Get<MyCollButton2>();
}

/// How much of each box the other covers, at the least: the share of the larger one.
float SmallerShare(const Rect& a, const Rect& b) {
    const float larger = std::max(a.Area(), b.Area());
    return larger > 0 ? a.Intersection(b).Area() / larger : 0;
}

}  // namespace

std::vector<TapOverlap> TapTargetsLyingOnEachOther(Ref<Object> root) {
    std::vector<std::pair<Ref<Object>, Rect>> targets;
    for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>(Hidden::Include)) {
        const Ref<Object> object = collider->object;
        if (collider->IsEnabled() && IsTapTarget(object) && SwitchedOnBelow(object, root)) {
            targets.emplace_back(object, collider->Bounds());
        }
    }
    std::vector<TapOverlap> overlaps;
    for (auto a = targets.begin(); a != targets.end(); ++a) {
        for (auto b = std::next(a); b != targets.end(); ++b) {
            if (a->first->IsUnder(b->first) || b->first->IsUnder(a->first)) continue;
            const float share = SmallerShare(a->second, b->second);
            if (share >= kAlmostWholly) overlaps.push_back({a->first, b->first, share});
        }
    }
    return overlaps;
}
