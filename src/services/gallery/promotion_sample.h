#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Button;

/// The promotion pages as a server would fill them, with no server: a configuration of our own whose icons the game
/// carries. Its icons are named "sample:0", "sample:1" and so on, for the pictures of `icons` in that order.
class PromotionSample : public Component {
public:
    std::string configuration;
    std::vector<Sprite> icons;
    /// Opens the parents' page through the manager's own way in, which asks nothing.
    Ref<Button> btnParents;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
