#pragma once

#include "interaction/toys.h"

class Rig;

/// The teaser wand: held, it waves its feather on a string, and any pet under the feather's tip, however far below,
/// reacts: a cat bats at it, every other pet is happy. Its child "RayPoint" is the tip.
class DouMaoBang : public Toys {
public:
    void Check(Problems& problems) const override;
    void Start() override;
    void OnTouchDrag() override;

private:
    Ref<Rig> rig_;
    Ref<Object> rayPoint_;
};

/// A pet's plaything: every pet that it is held over, however far below, is happy.
class PetToy : public Toys {
public:
    void OnTouchDrag() override;
};
