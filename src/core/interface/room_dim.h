#pragma once

#include "engine/scene/component.h"

/// A sheet that dims the room behind a panel. While one is shown, no hint hand points through it.
class RoomDim : public Component {
public:
    /// Whether one is shown anywhere.
    static bool AnyShown();

    void OnEnable() override;
    void OnDisable() override;
};
