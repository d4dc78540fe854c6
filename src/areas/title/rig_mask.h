#pragma once

#include "engine/scene/component.h"

class Rig;

/// Shows some rigs only inside the picture on its object.
class DBMask : public Component {
public:
    std::vector<Ref<Rig>> dbasset;

    void UpdateMask();

    void Describe(Fields& fields) override;
    void Start() override { UpdateMask(); }
};
