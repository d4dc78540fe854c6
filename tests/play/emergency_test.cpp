#include "characters/character.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/specialists.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "hospital/emergency/clothes_rack.h"
#include "hospital/emergency/drip_chair.h"
#include "hospital/emergency/stretcher.h"
#include "hospital/emergency/swab.h"
#include "hospital/repair/wear.h"
#include "interaction/vessels/seats.h"
#include "play/play_test.h"

namespace {

/// From a positive swab until the patient shows up in a drip chair.
constexpr float kTripSeconds = 2 * Mz_DanJia::kDriveSeconds + Mz_DanJia::kPauseSeconds + Mz_DanJia::kShowUpSeconds;

class Emergency : public PlayTest {
protected:
    Emergency() { Enter("HugeWorld"); }

    Ref<Mz_DanJia> Stretcher() const { return Find<Mz_DanJia>("DanJia"); }
    Ref<Chair> SwabChair() const { return Find<Chair>("ChairHeSuan"); }
    Ref<Character> Patient(const std::string& name) const { return Find<Character>(name); }
    std::string Face(const std::string& name) const { return Patient(name)->face_spine->Current(); }

    /// Sits a patient down on the swab chair.
    void Seat(const std::string& name) {
        Reveal("ChairHeSuan");
        Bring(name, "ChairHeSuan");
        Wait(1);
        ASSERT_EQ(Patient(name)->parentVessel, SwabChair());
    }

    /// Draws the swab over a patient and lets go once it has been used up and a fresh one has grown back.
    void SwabOver(const Target& target) {
        Down("Swab");
        Move(target, 0.5f);
        Wait(Mz_HeSuanMianQian::kUsedUpSeconds + 0.05f);
        Up();
        Wait(Mz_HeSuanMianQian::kLetGoSeconds + Mz_HeSuanMianQian::kRegrowSeconds + 0.1f);
    }

    static std::vector<std::string> Bags(Ref<Wk_DianDiChair> chair) {
        std::vector<std::string> clips;
        for (const Ref<Rig>& bag : chair->diandi) clips.push_back(bag->Current());
        return clips;
    }

    bool HeardEating() const { return Heard("eatFood1") || Heard("eatFood2"); }
};

TEST_F(Emergency, ASwabComesOutNegativeOrPositiveAndAPositivePatientIsCarriedToAFreeDripChair) {
    const auto chairs = std::vector{Find<Wk_DianDiChair>("DripChair1"), Find<Wk_DianDiChair>("DripChair2")};
    Bring("Lu", "DripChair1");  // the first chair is taken, so the stretcher brings its patient to the second
    Wait(1);
    bool sawNegative = false, sawPositive = false;
    for (const std::string name : {"Mao", "Tuzi", "Houzi", "Niao"}) {
        if (sawNegative && sawPositive) break;
        Seat(name);
        EXPECT_EQ(Face(name), "hesuan");
        for (int swab = 0; swab < 8 && !Stretcher()->IsOnTrip(); ++swab) {
            SwabOver(name);
            if (Stretcher()->IsOnTrip()) break;
            // Negative: a gag, and the patient stays seated. The next swab is a new draw.
            sawNegative = true;
            EXPECT_EQ(Face(name), "outu2");
            EXPECT_EQ(Patient(name)->parentVessel, SwabChair());
            EXPECT_FALSE(IsShown("Bingdu"));
            Wait(2);
        }
        if (!Stretcher()->IsOnTrip()) continue;
        if (std::exchange(sawPositive, true)) {
            Wait(kTripSeconds);
            continue;
        }
        const Ref<Character> patient = Patient(name);

        // Positive: the virus sign, and the patient waits for the stretcher on a closed chair, out of reach.
        EXPECT_TRUE(IsShown("Bingdu"));
        EXPECT_TRUE(Heard(Sound::taiZouSick));
        EXPECT_FALSE(patient->this_Coll2D()->IsEnabled());
        EXPECT_FALSE(SwabChair()->this_Coll2D()->IsEnabled());
        Wait(Mz_DanJia::kDriveSeconds);
        EXPECT_FALSE(IsShown("Bingdu"));
        EXPECT_EQ(patient->parentVessel, Stretcher()->bedVessel);
        EXPECT_EQ(SwabChair()->itemCount, 0);
        EXPECT_TRUE(SwabChair()->this_Coll2D()->IsEnabled());

        ASSERT_TRUE(Within(kTripSeconds, [&] { return !Stretcher()->IsOnTrip(); }));
        EXPECT_EQ(patient->parentVessel, chairs[1]);
        EXPECT_NEAR(Stretcher()->object->LocalPosition().x, Mz_DanJia::kAtDripChairs, 1e-3f);
        EXPECT_NEAR(patient->object->LocalScale().x, 1, 1e-3f);
        EXPECT_NEAR(patient->object->Angle(), 0, 1e-3f);
        EXPECT_TRUE(patient->this_Coll2D()->IsEnabled());
        EXPECT_FALSE(Stretcher()->CurBedChara);
        EXPECT_EQ(Stretcher()->bedVessel->itemCount, 0);
        EXPECT_EQ(Bags(chairs[1])[0], "shushui");
        EXPECT_NE(Bags(chairs[1])[1], "shushui");

        // Awake again after the ride, it takes a pill; and the second bag starts a while after the first.
        Reveal(name);
        TakeTrace();
        Give("Pill3", name + "/Mouth");
        EXPECT_TRUE(HeardEating());
        Wait(Wk_DianDiChair::kBagSeconds);
        EXPECT_EQ(Bags(chairs[1])[1], "shushui");
        EXPECT_NE(Bags(chairs[1])[2], "shushui");
        EXPECT_EQ(Patient("Lu")->parentVessel, chairs[0]);
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

}  // namespace
