#pragma once

#include "engine/scene/component.h"

/// Gives the text on its object its Chinese wording, for a Chinese player.
class Translation : public Component {
public:
    std::string chinese;

    void Describe(Fields& fields) override;
    void Awake() override;
};
