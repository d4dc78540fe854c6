#pragma once

#include "engine/tween/tween.h"
#include "interaction/vessel.h"

class Rig;

/// The little angel: when a baby is put into a cot while the two others hold one baby each, it flies over the cots
/// and blows each baby a kiss. No baby goes into or out of a cot while it flies.
class Angle : public Component {
public:
    static constexpr float kStepSeconds = 1;
    static constexpr float kKissSeconds = 1.33f;

    Ref<Object> heart;
    std::vector<Ref<Vessel>> BabyBed;
    /// Its parent is what flies and grows.
    Ref<Rig> littleAngle;
    /// The four stops over the cots, then where it rests.
    std::vector<Ref<Object>> AnglePoints;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void AddBaby(int index);
    bool IsFlying() const { return seq.IsPlaying(); }

private:
    Tween BuildHeartPuff();
    Tween BuildFlight();
    void Kiss();
    void LockCots();
    void UnlockCots();

    /// Built on the first flight, and replayed.
    Tween seq, Heartseq;
    /// The babies that the flight has made undraggable, wherever they have gone since.
    std::vector<Ref<Goods>> locked_;
};
