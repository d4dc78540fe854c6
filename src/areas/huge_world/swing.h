#pragma once

#include <string>

#include "engine/engine.h"

class Goods;
class Rig;
class Vessel;

/// A swing whose seat rides on a bone of its rig: it swings high with someone in the seat and sways gently when empty.
class HW_QiuQian : public Component {
public:
    /// The seat, which follows the bone.
    Ref<Vessel> qVessel;
    /// The bone of the swing's rig that carries the seat.
    std::string followBoneName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;

    /// Puts the seat where the bone is now.
    void PlaceSeat();

private:
    void SatOn(Ref<Goods> goods);
    void LeftSeat(Ref<Goods> goods);
    void StartFollowing();
    Routine Follow();

    Ref<Rig> UAC;
};
