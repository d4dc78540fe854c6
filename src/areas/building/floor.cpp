#include "areas/building/floor.h"

#include "core/util/find_helper.h"
#include "engine/engine.h"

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
