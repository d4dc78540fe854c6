#pragma once

#include "interaction/toys.h"
#include "interaction/vessels/bin.h"
#include "interaction/vessels/seats.h"

class Rig;

/// A baby: a small toy with a face of its own, which cries when it is picked up.
class CharaBaoBao : public Toys {
public:
    /// "moren" comes back so long after the face before it began.
    static constexpr float kMorenMinDelay = 2, kMorenMaxDelay = 5;

    /// The face, on the child "BabyHead".
    Ref<Rig> BabyHeadSpine;

    void Awake() override;
    void Check(Problems& problems) const override;
    void MouseDown() override;

    /// Plays a face once and goes back to "moren" when it has ended; "moren" itself follows after a few seconds.
    /// Returns the face's length in seconds.
    float PlayFaceAnim(const std::string& animNBame, bool loop = false);

private:
    RoutineHandle backToMoren_;
};

/// A cot: the baby put in falls asleep, under the quilt if the cot has one.
class BabyBedVessel : public Bed_Vessel {
public:
    void Reset() override;
    void Start() override;
    /// A baby is set down in a cot like any toy, not laid down like a patient in a bed.
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override {
        Vessel::HowDoInVessel(inGoods, dropPos);  // NOLINT(bugprone-parent-virtual-call): past the bed's lying down
    }
};

/// A baby's mouth: what it is fed is swallowed, with a puff and a munching face.
class BabyMouthVessel : public Trash {
public:
    void Start() override;
};

/// A baby's clothes slot: one piece at a time, which draws as part of the baby and is changed only by putting
/// another one on; the piece taken off lands beside the baby.
class BaobaoClothesVessel : public Vessel {
public:
    /// How far left of the baby a piece that was taken off lands.
    static constexpr float kTakenOffAside = 1.2f;

    void Start() override;
    void OutGoodsMove(Ref<Goods> lastTfGoods) override;

private:
    static void Wear(Ref<Goods> piece, bool worn);
};

/// A piece of baby clothing.
class BaoBaoCloth : public Toys {};
