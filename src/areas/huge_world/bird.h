#pragma once

#include <string>
#include <vector>

#include "interaction/tap_target.h"

class Rig;

/// A big bird that flaps when it is tapped and lets a feather drift down, turning as it falls, for the child to carry
/// off. It takes the next tap only once its flap has ended.
class HW_Bird : public MyCollButton {
public:
    /// How long a falling feather drifts, and when it may be picked up.
    static constexpr float kDriftSeconds = 1.5f, kCatchableAfter = 1.6f;

    /// Copies of it puff out where it stands, on each tap.
    Ref<Object> effect;
    /// The bird's tap clips; one of them plays on each tap.
    std::vector<std::string> animNames;
    /// A feather: a `Goods` whose first child is its picture.
    Template featherObj;

    void Describe(Fields& fields) override;
    void Reset() override { clickPlaySound = false; }
    void Check(Problems& problems) const override;
    void Start() override;

    /// Ready for a tap.
    bool IsReady() const { return isFin; }

private:
    void Tap();
    Routine DropFeather();

    Ref<Rig> UAC;
    std::string startAnim;
    bool isFin = true;
};
