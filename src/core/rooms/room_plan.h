#pragma once

#include <optional>

#include "core/enums.h"
#include "core/room_slots.h"
#include "engine/scene/component.h"

/// On a room's root: where its view first stands, and where its back button leads.
class RoomPlan : public Component {
public:
    /// The camera's x on the first visit; without it, the view starts at the room's left end.
    std::optional<float> firstViewX;
    /// The building's floor whose door leads here, which the back button returns to.
    std::optional<int> buildingFloor;
    /// Where the back button leads.
    SceneNameType backTo = SceneNameType::School;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
};
