#include <gmock/gmock.h>

#include "characters/character.h"
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/specialists.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "hospital/emergency/clothes_rack.h"
#include "hospital/emergency/drip_chair.h"
#include "hospital/emergency/stretcher.h"
#include "hospital/emergency/swab.h"
#include "hospital/repair/service_tip.h"
#include "hospital/repair/wear.h"
#include "interaction/vessels/seats.h"
#include "play/play_test.h"

using testing::Contains, testing::ElementsAre;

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

    /// Swabs a seated patient until a test comes out positive; false if none does.
    bool SwabUntilPositive(const std::string& name) {
        for (int swab = 0; swab < 12; ++swab) {
            SwabOver(name);
            if (Stretcher()->IsOnTrip()) return true;
            Wait(2);
        }
        return false;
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

TEST_F(Emergency, AboutThreeSwabsInFiveComeOutNegative) {
    constexpr int kSwabs = 50;
    Seat("Mao");
    int negatives = 0;
    for (int swab = 0; swab < kSwabs; ++swab) {
        SwabOver("Mao");
        if (!Stretcher()->IsOnTrip()) {
            ASSERT_EQ(Face("Mao"), "outu2") << "no test at all";
            ++negatives;
            Wait(2);
            continue;
        }
        ASSERT_TRUE(Within(kTripSeconds, [&] { return !Stretcher()->IsOnTrip(); }));
        Find<XiuLi>("ChairHeSuan/XiuLi")->ResumeCount();  // so many patients wear the chair out
        Carry("Mao", "ChairHeSuan");
        Wait(1);
        ASSERT_EQ(Patient("Mao")->parentVessel, SwabChair());
    }
    // About thirty; wide enough for the luck of the draw, yet two in five or nine in ten would fall outside.
    EXPECT_GE(negatives, 15);
    EXPECT_LE(negatives, 39);
}

TEST_F(Emergency, WhileTheStretcherIsOnItsWayNobodyTakesThePatientsPlaceAndNoSwabTests) {
    Seat("Mao");
    const Vec2 nearby = SwabChair()->object->XY() + Vec2(3.5f, -1.2f);
    Bring("Tuzi", nearby);
    Wait(1);
    ASSERT_TRUE(SwabUntilPositive("Mao"));
    const Ref<Character> mao = Patient("Mao"), tuzi = Patient("Tuzi");

    // Closed until the stretcher is there: a second patient cannot push the first off.
    Carry("Tuzi", "ChairHeSuan");
    ASSERT_TRUE(Stretcher()->IsOnTrip());
    ASSERT_NE(mao->parentVessel, Stretcher()->bedVessel) << "too late to try";
    EXPECT_EQ(mao->parentVessel, SwabChair());
    EXPECT_NE(tuzi->parentVessel, SwabChair());

    // Open again once the patient is aboard; but the swab tests nobody until the trip is over.
    Wait(Mz_DanJia::kDriveSeconds);
    ASSERT_EQ(mao->parentVessel, Stretcher()->bedVessel);
    Carry("Tuzi", "ChairHeSuan");
    ASSERT_EQ(tuzi->parentVessel, SwabChair());
    SwabOver("Tuzi");
    EXPECT_NE(Face("Tuzi"), "outu2");
    EXPECT_FALSE(IsShown("Bingdu"));
    EXPECT_TRUE(tuzi->this_Coll2D()->IsEnabled());
    EXPECT_EQ(Stretcher()->CurBedChara, mao);
    ASSERT_TRUE(Within(kTripSeconds, [&] { return !Stretcher()->IsOnTrip(); }));
    EXPECT_EQ(mao->parentVessel, Find<Wk_DianDiChair>("DripChair1"));
    EXPECT_EQ(tuzi->parentVessel, SwabChair());

    Carry("Swab", "SwabCart");
    Wait(0.5f);
    SwabOver("Tuzi");
    EXPECT_TRUE(Face("Tuzi") == "outu2" || Stretcher()->IsOnTrip());
}

TEST_F(Emergency, LeavingTheRoomMidTripSeatsThePatientInADripChairAtOnce) {
    // Leaving the moment the patient is aboard, or once they lie on their side.
    for (const auto& [name, aboard] : {std::pair{"Mao", 0.0f}, std::pair{"Tuzi", 0.5f}}) {
        Enter("HugeWorld");
        Seat(name);
        ASSERT_TRUE(SwabUntilPositive(name));
        const Ref<Character> patient = Patient(name);
        ASSERT_TRUE(Within(Mz_DanJia::kDriveSeconds, [&] { return patient->parentVessel == Stretcher()->bedVessel; }));
        Wait(aboard);

        const Ref<Mz_DanJia> stretcher = Stretcher();
        Enter("Home");
        EXPECT_FALSE(stretcher->IsOnTrip()) << name;
        EXPECT_NE(patient->parentVessel, stretcher->bedVessel) << name;
        Enter("HugeWorld");
        Wait(1);
        EXPECT_FALSE(Stretcher()->IsOnTrip()) << name;
        EXPECT_NE(patient->parentVessel, Stretcher()->bedVessel) << name;
        EXPECT_NEAR(patient->object->LocalScale().x, 1, 1e-3f) << name;
        EXPECT_NEAR(patient->object->Angle(), 0, 1e-3f) << name;
        EXPECT_TRUE(patient->this_Coll2D()->IsEnabled()) << name;
        EXPECT_NEAR(Stretcher()->object->LocalPosition().x, Mz_DanJia::kAtDripChairs, 1e-3f) << name;
    }
}

TEST_F(Emergency, APatientWhoTurnsIntoAGhostBeforeThePickUpIsLeftBehindAndCanBeTouchedAgain) {
    Seat("Mao");
    ASSERT_TRUE(SwabUntilPositive("Mao"));
    const Ref<Character> mao = Patient("Mao");
    mao->SetState(CharaState::sleep);
    mao->ChangeYouLing();
    Wait(Mz_DanJia::kDriveSeconds + 0.5f);

    EXPECT_FALSE(Stretcher()->IsOnTrip());
    EXPECT_FALSE(Stretcher()->CurBedChara);
    EXPECT_NE(mao->parentVessel, Stretcher()->bedVessel);
    EXPECT_TRUE(mao->this_Coll2D()->IsEnabled());
    EXPECT_NEAR(mao->object->LocalScale().x, 1, 1e-3f);
    EXPECT_TRUE(SwabChair()->this_Coll2D()->IsEnabled());
}

TEST_F(Emergency, ASpecialVisitorMaySitOnTheSwabChairButIsNeverSwabbed) {
    Record().SpecialCharaLock[CharaNameEnum::Special_MeiRenYu] = true;
    SaveRecord();
    Restart();
    Enter("HugeWorld");
    Reveal("ChairHeSuan");
    Bring("Special_MeiRenYu", "ChairHeSuan");
    Wait(1);
    ASSERT_EQ(Find<Goods>("Special_MeiRenYu")->parentVessel, SwabChair());
    EXPECT_FALSE(Stretcher()->CurChara);
    for (int swab = 0; swab < 4; ++swab) SwabOver("Special_MeiRenYu");
    EXPECT_FALSE(Stretcher()->IsOnTrip());
    Carry("Special_MeiRenYu", Vec2(SwabChair()->object->XY().x + 3, -4));
    Wait(1);
    EXPECT_NE(Find<Goods>("Special_MeiRenYu")->parentVessel, SwabChair());
}

TEST_F(Emergency, TheStretcherFindsTheSwabChairWornOutAndItStaysClosedUntilMended) {
    const Ref<XiuLi> wear = Find<XiuLi>("ChairHeSuan/XiuLi");
    wear->MinusCount();
    Seat("Mao");
    ASSERT_EQ(wear->GetCount(), 0);
    ASSERT_TRUE(SwabUntilPositive("Mao"));
    Wait(Mz_DanJia::kDriveSeconds + 0.2f);
    EXPECT_EQ(Patient("Mao")->parentVessel, Stretcher()->bedVessel);
    EXPECT_FALSE(SwabChair()->this_Coll2D()->IsEnabled());
    EXPECT_TRUE(Heard(Sound::xiuliBroke));
    EXPECT_TRUE(SwabChair()->GetInChildren<ServiceTip>());
}

TEST_F(Emergency, TheStretcherHidesNeitherTheSwabChairNorADripChair) {
    const auto picture = [&](const std::string& name) { return Find(name)->Get<SpriteRenderer>()->Bounds(); };
    Seat("Mao");
    ASSERT_TRUE(SwabUntilPositive("Mao"));
    ASSERT_TRUE(
        Within(Mz_DanJia::kDriveSeconds, [&] { return Patient("Mao")->parentVessel == Stretcher()->bedVessel; }));
    Wait(0.5f);  // lying on its side by now, and not yet on the way
    // Waiting at the swab chair, the stretcher and the patient lying on it stop short of the chair.
    Rect lying = picture("DanJia");
    for (const Ref<Renderer>& part : Patient("Mao")->GetAllInChildren<Renderer>())
        lying = lying.Including(part->Bounds());
    EXPECT_LT(lying.max.x, picture("ChairHeSuan").min.x);

    // Parked, it stands in the gap between two drip chairs, so whoever sits in them is seen whole.
    ASSERT_TRUE(Within(kTripSeconds, [&] { return !Stretcher()->IsOnTrip(); }));
    for (const std::string chair : {"DripChair1", "DripChair2", "DripChair3"})
        EXPECT_FALSE(picture("DanJia").Overlaps(picture(chair))) << chair;
}

TEST_F(Emergency, ADripChairStartsABagEveryFifteenSecondsAndRestsThemWhenItsPatientLeaves) {
    const Ref<Wk_DianDiChair> chair = Find<Wk_DianDiChair>("DripChair3");
    Reveal("DripChair3");
    TakeTrace();
    Bring("Mao", "DripChair3");
    EXPECT_THAT(TakeTrace().events, Contains("急诊输液的次数"));
    Wait(1);
    EXPECT_THAT(Bags(chair), ElementsAre("shushui", "moren", "moren"));
    Wait(13);  // the next bag starts fifteen seconds after the first
    EXPECT_THAT(Bags(chair), ElementsAre("shushui", "moren", "moren"));
    Wait(2);
    EXPECT_THAT(Bags(chair), ElementsAre("shushui", "shushui", "moren"));

    // Somebody else dropped on it pushes the first patient out, and the bags start again from the first.
    Bring("Tuzi", "DripChair3");
    Wait(1);
    EXPECT_NE(Patient("Mao")->parentVessel, chair);
    EXPECT_THAT(Bags(chair), ElementsAre("shushui", "moren", "moren"));

    Carry("Tuzi", Vec2(chair->object->XY().x + 2.5f, -4));
    Wait(1);
    EXPECT_THAT(Bags(chair), ElementsAre("moren", "moren", "moren"));
    Wait(Wk_DianDiChair::kBagSeconds);
    EXPECT_THAT(Bags(chair), ElementsAre("moren", "moren", "moren"));
}

TEST_F(Emergency, EitherArrowSlidesTheRackAwayAndBringsItBackWithTheNextOrTheLastOutfit) {
    const Ref<Mz_YiGuiCtrl> rack = Find<Mz_YiGuiCtrl>("ClothesRack");
    const auto shown = [&] {
        std::vector<int> outfits;
        for (int i = 0; i < rack->YiJia->ChildCount(); ++i)
            if (rack->YiJia->Child(i)->IsShown()) outfits.push_back(i);
        return outfits;
    };
    Reveal("ClothesRack");
    ASSERT_THAT(shown(), ElementsAre(0));
    const struct {
        const char* arrow;
        int outfit;
    } kTaps[] = {{"ClothesRack/Left", 1}, {"ClothesRack/Left", 2}, {"ClothesRack/Left", 0}, {"ClothesRack/Right", 2}};
    for (const auto& [arrow, outfit] : kTaps) {
        TakeTrace();
        Tap(arrow);
        EXPECT_TRUE(Heard(Sound::jiXieYiJia));
        Wait(0.5f);
        Tap("ClothesRack/Left");  // ignored while it slides
        Tap("ClothesRack/Right");
        Wait(2 * Mz_YiGuiCtrl::kSlideSeconds);
        EXPECT_THAT(shown(), ElementsAre(outfit)) << arrow;
        EXPECT_NEAR(rack->YiJia->LocalPosition().x, Mz_YiGuiCtrl::kShownX, 1e-3f);
    }
}

}  // namespace
