#include "playtest/invariants.h"

#include "core/rooms/my_global.h"
#include "interaction/touch_frame.h"
#include "interaction/vessel.h"
#include "playtest/player.h"

namespace {

constexpr float kRoomHeight = 11;
constexpr float kLeeway = 0.1f;

void CheckFinite(const Object& object) {
    if (!object.IsShown()) return;
    if (!std::isfinite(object.LocalPosition().Length() + object.LocalScale().Length() + object.LocalAngle())) {
        throw PlayError("the pose of '" + object.Path() + "' is not a number");
    }
    for (const Ref<Object>& child : object.ChildList()) CheckFinite(*child);
}

}  // namespace

void Invariants::CheckPositions() {
    for (const Ref<Object>& root : Scene::Roots()) CheckFinite(*root);
}

void Invariants::Watch() {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    if (!global->leftRange || !global->rightDownRange) return;
    const Vec2 corner = global->rightDownRange->XY();
    const Rect bounds{{global->leftRange->XY().x, corner.y}, {corner.x, corner.y + kRoomHeight}};
    for (const Ref<TouchItem>& item : TouchFrame::Instance()->pressedTouchItems) {
        const Ref<Goods> goods = item.As<Goods>();
        // The others are tools, which find their own way home.
        if (!goods || !goods->canMove || !goods->isUpHitAllVessel) continue;
        std::erase_if(handled_, [&](const Handled& earlier) { return earlier.goods == goods; });
        handled_.push_back({goods, global->ActiveScene_Tf(), bounds});
    }
}

void Invariants::CheckAtRest() {
    CheckPositions();
    CheckCounts();
    for (const auto& [goods, room, bounds] : std::exchange(handled_, {})) {
        if (!goods || goods->parentVessel || !goods->object->IsShown() || !goods->object->IsUnder(room)) continue;
        const Vec2 at = goods->object->XY();
        if (!bounds.Grown(kLeeway).Contains(at)) {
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
            const int held = Count(vessel->Contents()) + Count(vessel->Absentees());
            if (vessel->itemCount != held) {
                throw PlayError(fmt::format("'{}' counts {} but holds {}", vessel->Path(), vessel->itemCount, held));
            }
        }
    }
}
