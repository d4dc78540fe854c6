#pragma once

#include <vector>

#include "engine/scene/component.h"

class Button;

/// The developers' gallery (`marigold --gallery`): the views that nothing in the game opens yet, one at a time.
/// Each tab shows the view of the same place in `views`; to add a view, add a tab and a view to the scene.
class Gallery : public Component {
public:
    std::vector<Ref<Button>> tabs;
    std::vector<Ref<Object>> views;

    void Show(int index);

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
