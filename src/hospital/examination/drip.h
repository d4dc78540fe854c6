#pragma once

#include "interaction/vessel.h"

class Rig;

/// A drip on its stand: it drips while someone lies in the bed below it, and settles a moment after they get up.
class DianDiSpine : public Component {
public:
    Ref<Vessel> TargetVessel;
    Ref<Rig> TargetSpine;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
