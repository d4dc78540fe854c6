/*
 * Finds the named parts of each elevator stop and switches the cabin's drop targets with the door
 * it stands behind.
 */
#include "areas/building/floor.h"

#include "core/util/find_helper.h"
#include "engine/engine.h"
#include "interaction/vessel.h"

REGISTER(St_StationItem);
REGISTER(St_Tunnel, .role = Role::AuthoringAid);
REGISTER(St_Train);

Ref<Object> IStation::Part(std::string_view name) const {
    return FindHelper::FindChild(object, name);
}

void St_StationItem::Describe(Fields& fields) {
    FIELDS(sunLeftMinX, sunRightMaxX);
}

void St_StationItem::Check(Problems& problems) const {
    problems.RequireChildren(
        {"Left", "Right", "GroundLine", "电梯/sign", "WeatherHeight", "JiQiRenActionRange", "EnterJqrEditBtn"});
}

void St_Train::Start() {
    // Gathered once, inactive ones included. Targets that sit inside goods are dropped from the
    // list, so shutting the door leaves them as they are.
    targets_ = GetAllInChildren<Vessel>(Hidden::Include);
    std::erase_if(targets_, [](Ref<Vessel> target) { return bool(target->GetInParent<Goods>()); });
}

void St_Train::Update() {
    // Acts only when the door's state has changed, not on every update.
    if (IsShutIn() == shut_) return;
    shut_ = !shut_;
    for (const Ref<Vessel>& target : targets_) target->SetEnabled(!shut_);
}

bool St_Train::IsShutIn() const {
    // With no parent, or no child named Closed, the cabin counts as open.
    const Ref<Object> door = Parent() ? Parent()->Child("Closed") : nullptr;
    return door && door->IsActive();
}
