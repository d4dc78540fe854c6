#pragma once

#include <vector>

#include "engine/engine.h"

/// The pieces at the sides of a game's scene, whole or out of sight: each shows only while the screen holds all of its
/// pictures, whatever the screen's shape. A piece is one object, or a group that goes together, like a shelf and what
/// stands on it.
class SideScenery : public Component {
public:
    std::vector<Ref<Object>> pieces;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void LateUpdate() override;

private:
    /// The view, from the scene's place, when the pieces were last shown or hidden.
    Rect fittedTo_;
};
