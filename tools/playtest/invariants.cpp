/*
 * Checks the state of a running game and throws at the first thing that does not hold. Watching
 * gathers the goods that were held, frame by frame, and the check at rest uses up that list to see
 * where each one ended. Positions and counts need no such history and can be checked by
 * themselves.
 */
#include "playtest/invariants.h"

#include "core/rooms/my_global.h"
#include "interaction/touch_frame.h"
#include "interaction/vessel.h"
#include "playtest/player.h"

namespace {

constexpr float kRoomHeight = 11;
constexpr float kLeeway = 0.1f;

// A hidden object ends the descent, so nothing below it is checked either.
void CheckFinite(const Object& object) {
    if (!object.IsShown()) return;
    // One infinite or undefined part spoils the whole sum, so a single test covers all three.
    if (!std::isfinite(object.LocalPosition().Length() + object.LocalScale().Length() + object.LocalAngle())) {
        throw PlayError("the pose of '" + object.Path() + "' is not a number");
    }
    for (const Ref<Object>& child : object.ChildList()) CheckFinite(*child);
}

/// `place` is a room, or a floor of the building.
bool IsInside(Ref<Object> place, Vec2 point) {
    // The floor height comes from `Right` alone. With `Left` at x -5 and `Right` at (5, 0), the
    // area is x -5 to 5 and y 0 to 11, before the leeway. A place without both markers contains
    // nothing, so any child of a room may be passed in.
    const Ref<Object> left = place->Child("Left"), right = place->Child("Right");
    if (!left || !right) return false;
    const Vec2 corner = right->XY();
    return Rect{{left->XY().x, corner.y}, {corner.x, corner.y + kRoomHeight}}.Grown(kLeeway).Contains(point);
}

}  // namespace

void Invariants::CheckPositions() {
    for (const Ref<Object>& root : Scene::Roots()) CheckFinite(*root);
}

void Invariants::Watch() {
    for (const Ref<TouchItem>& item : TouchFrame::Instance()->pressedTouchItems) {
        // The others are tools, which find their own way home.
        if (const Ref<Goods> goods = item.As<Goods>(); goods && goods->isUpHitAllVessel) AddOnce(handled_, goods);
    }
}

void Invariants::CheckAtRest() {
    CheckPositions();
    CheckCounts();
    // The title has no rooms, and asking it for one would make it a stray hospital.
    const Ref<MyGlobal> global = MyGlobal::Existing();
    const Ref<Object> room = global ? global->ActiveScene_Tf() : nullptr;
    // Emptied before the loop, so each item is judged once, even if this check throws or there is
    // no room.
    for (const Ref<Goods>& goods : std::exchange(handled_, {})) {
        // Passes over goods that are gone, lie in a vessel, are hidden or belong to another room.
        if (!room || !goods || goods->parentVessel || !goods->object->IsShown() || !goods->object->IsUnder(room))
            continue;
        const Vec2 at = goods->object->XY();
        if (!IsInside(room, at) &&
            std::ranges::none_of(room->ChildList(), [&](auto floor) { return IsInside(floor, at); })) {
            throw PlayError(fmt::format("'{}' lies outside its room, at {},{}", goods->Path(), at.x, at.y));
        }
    }
    for (const Ref<TouchItem>& item : TouchFrame::Instance()->pressedTouchItems) {
        if (item) throw PlayError("'" + item->Path() + "' is held, but no finger is down");
    }
}

void Invariants::CheckCounts() {
    for (const Ref<Object>& root : Scene::Roots()) {
        for (const Ref<Vessel>& vessel : root->GetAllInChildren<Vessel>(Hidden::Include)) {
            // Absentees still count: two items present and one absent need an `itemCount` of 3.
            const int held = Count(vessel->Contents()) + Count(vessel->Absentees());
            if (vessel->itemCount != held) {
                throw PlayError(fmt::format("'{}' counts {} but holds {}", vessel->Path(), vessel->itemCount, held));
            }
        }
    }
}
