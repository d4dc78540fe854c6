#pragma once

#include <string>

#include "engine/engine.h"
#include "interaction/vessels/seats.h"

class Rig;

/// A swing whose seat rides on a bone of its rig: it swings high with someone in the seat and sways gently when empty.
class HW_QiuQian : public Component {
public:
    /// The seat, which follows the bone.
    Ref<Vessel> qVessel;
    /// The bone of the swing's rig that carries the seat.
    std::string followBoneName;
    /// How far the seat swings out to either side of the frame's middle when it swings high.
    float swingOut = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;

    /// Puts the seat where the bone is now.
    void PlaceSeat();
    /// All that the seat passes through as it swings high, wherever it is just now.
    Rect Sweep() const;

private:
    void SatOn(Ref<Goods> goods);
    void LeftSeat(Ref<Goods> goods);
    void StartFollowing();
    Routine Follow();

    Ref<Rig> UAC;
};

/// The swing's seat. One pushed off it steps down clear of the whole of its swing, not just of where it is just then,
/// or the newcomer would swing into them; and in front of the swing's feet, where nothing beside the swing hides them.
class HW_SwingSeat : public Chair {
public:
    std::optional<Rect> KeptClear() const override;
    float StepDownY(Ref<Goods> chara) const override;
};
