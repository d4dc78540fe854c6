/*
 * Measures from a thing to a named point of the shown room; a landmark that is not found counts as
 * not near.
 */
#include "core/rooms/landmarks.h"

#include "core/rooms/my_global.h"

bool IsNearLandmark(Ref<Object> thing, SceneNameType room, std::string_view landmark, float radius) {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    if (global->ActiveScene_Enum != room) return false;
    const Ref<Object> point = global->ActiveScene_Tf()->Find(landmark);
    return point && Distance(point->XY(), thing->XY()) < radius;
}
