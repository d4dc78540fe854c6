#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

class Bed_Vessel;
class Chair;
class Character;
class Goods;
class Wk_DianDiChair;

/// The emergency's stretcher. It watches the swab chair, and on a positive swab drives there, takes the patient and
/// carries them to the first free drip chair.
class Mz_DanJia : public Component {
public:
    /// Where the stretcher stands, along its parent: at the swab chair, and at the drip chairs.
    static constexpr float kAtSwabChair = -28.6f, kAtDripChairs = -43;
    static constexpr float kDriveSeconds = 2, kPauseSeconds = 1, kShowUpSeconds = 1;

    Ref<Chair> ChairHeSuan;
    /// Its own bed, which carries the patient along.
    Ref<Bed_Vessel> bedVessel;
    /// The drip chairs that it fills, in order.
    std::vector<Ref<Wk_DianDiChair>> DDChairs;
    /// Who sits on the swab chair, and who is being carried.
    Ref<Character> CurChara, CurBedChara;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Fetches the patient of the swab chair. The swab asks for no trip while one is under way.
    void MoveToTargetPos();
    bool IsOnTrip() const { return trip_.IsPlaying(); }
    void PutCharaOnBed();

private:
    void ChairSitdown(Ref<Goods> goods);
    void ChairStand(Ref<Goods> goods);
    void LieOnSide(Ref<Goods> goods);

    void PickUp(Ref<Character> patient);
    void HandOver(Ref<Character> patient);
    void ShowUp(Ref<Character> patient);
    /// The patient went elsewhere on the way: the trip ends, and whoever it was may be touched again.
    void Abort(Ref<Character> patient);
    void Drive(const Sequence& trip, float fromX, float toX) const;
    Ref<Wk_DianDiChair> FreeDripChair() const;
    void ReopenSwabChair() const;

    std::vector<Ref<Object>> wheels_;
    Tween trip_;
};
