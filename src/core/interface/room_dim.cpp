#include "core/interface/room_dim.h"

#include <algorithm>
#include <vector>

REGISTER(RoomDim);

namespace {

/// The dims that are switched on; one destroyed meanwhile is an empty reference.
std::vector<Ref<RoomDim>>& Enabled() {
    static std::vector<Ref<RoomDim>> enabled;
    return enabled;
}

}  // namespace

bool RoomDim::AnyShown() {
    std::erase(Enabled(), nullptr);
    return std::ranges::any_of(Enabled(), [](const Ref<RoomDim>& dim) { return dim->object->IsShown(); });
}

void RoomDim::OnEnable() {
    Enabled().push_back(this);
}

void RoomDim::OnDisable() {
    std::erase(Enabled(), this);
}
