#include "areas/building/circle_lock.h"
#include "areas/building/train_cars.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "play/covered_pixels.h"
#include "play/play_test.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"

namespace {

/// The elevator's cabin, dressed as a train.
class TrainCabin : public PlayTest {
protected:
    void EnterTheCabin() {
        Enter("School", 1);
        Reveal("Train");
    }

    void GiveTheDialsThePiece() {
        SaveToolState(LToolsEnum::purple, LToolStatesEnum::IsUsing);
        EnterTheCabin();
        Tap("OpenClose_Btn");
        Wait(0.5f);
        Drag("LtoolItem", "TailCar/Dial0", 1.2f);
        Wait(1);
    }

    Ref<ST_CircleVessel> Dial(int index) { return Find<ST_CircleVessel>("TailCar/Dial" + std::to_string(index)); }

    void TapDial(int index, int times) {
        for (int tap = 0; tap < times; ++tap) {
            Tap("TailCar/Dial" + std::to_string(index));
            Wait(0.4f);
        }
    }

    bool DoorShut() { return IsShown("TailCar/door"); }
};

TEST_F(TrainCabin, BothDialsUprightOpenTheTailDoorForGood) {
    SaveToolState(LToolsEnum::purple, LToolStatesEnum::IsUsing);
    EnterTheCabin();
    EXPECT_FALSE(Dial(0)->Circle()->IsShown()) << "a dial shows nothing before it has its tool";
    EXPECT_FALSE(Find<Goods>("ToyEngine")->CanTouch()) << "the reward waits behind the shut door";

    Tap("OpenClose_Btn");
    Wait(0.5f);
    Drag("LtoolItem", "TailCar/Dial0", 1.2f);
    Wait(1);
    EXPECT_EQ(ToolState(LToolsEnum::purple), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Dial(0)->Circle()->IsShown());
    EXPECT_TRUE(Dial(1)->Circle()->IsShown()) << "the two dials share the piece";
    EXPECT_EQ(ToolState(LToolsEnum::red), LToolStatesEnum::ToUse) << "and so does the puzzle picture";

    // 60 degrees is two steps from upright; solving one dial leaves the door shut.
    TapDial(0, 1);
    EXPECT_FALSE(Dial(0)->isCorrect);
    TapDial(0, 1);
    EXPECT_TRUE(Dial(0)->isCorrect);
    TapDial(0, 1);
    EXPECT_NEAR(Dial(0)->Circle()->LocalAngle(), 0, 0.01f) << "an upright dial turns no more";
    Wait(2.5f);
    EXPECT_TRUE(DoorShut());

    // 90 degrees is three: then the door opens a second later, in a second, and the record has it at once.
    TapDial(1, 3);
    EXPECT_TRUE(Dial(1)->isCorrect);
    EXPECT_TRUE(IsOnDisk(R"(unlockCircle\":true)"));
    Wait(0.5f);
    EXPECT_TRUE(DoorShut());
    Wait(1.8f);
    EXPECT_FALSE(DoorShut());
    EXPECT_TRUE(Find<Goods>("ToyEngine")->CanTouch());
    // Someone on the bench fills the little cabin, yet the reward in front of them is still the one picked up.
    Bring("Huli", "MiddleCar/Bench");
    Wait(0.5f);
    const Vec2 cubby = Find("ToyEngine")->XY();
    Drag(cubby + Vec2(0, 0.2f), cubby + Vec2(0, -1.5f));
    Wait(0.5f);
    EXPECT_GT(Distance(Find("ToyEngine")->XY(), cubby), 0.5f);
    EXPECT_TRUE(Find("Huli")->IsUnder(Find("MiddleCar/Bench")));

    Restart();
    EnterTheCabin();
    EXPECT_FALSE(DoorShut()) << "open after a restart";
    EXPECT_FALSE(IsShown("TailCar/DoorDrop"));
    for (int index : {0, 1}) {
        EXPECT_EQ(Dial(index)->Circle()->LocalAngle(), 0);
        TapDial(index, 1);
        EXPECT_EQ(Dial(index)->Circle()->LocalAngle(), 0) << "and its dials are locked upright";
    }
}

// The cabin is small, and whoever sits on the bench reaches over the dials: they hang behind the sitter's face, and
// hide none of it.
TEST_F(TrainCabin, TheDialsHideNothingOfTheFaceOfWhoeverSitsOnTheBench) {
    GiveTheDialsThePiece();
    Bring("Huli", "MiddleCar/Bench");
    Wait(1);
    const Covered face = CoveredOf(*this, Find("Huli/Head"), Find<Rig>("Huli/Head/SpineHead")->Bounds(),
                                   {Find("TailCar/Dial0"), Find("TailCar/Dial1")});
    EXPECT_GT(face.of, 10000);
    EXPECT_EQ(face.pixels, 0) << "of " << face.of << " pixels of the face";
}

TEST_F(TrainCabin, ADialComesUprightWithinFiveDegreesEitherSideOfUp) {
    GiveTheDialsThePiece();
    const Ref<ST_CircleVessel> dial = Dial(0);
    struct Case {
        float start;
        int taps;
    };
    // 28 comes to 358, which reads as upright too.
    for (const Case& c : {Case{60, 2}, Case{330, 11}, Case{32, 1}, Case{28, 1}}) {
        SCOPED_TRACE(c.start);
        Wait(0.3f);
        dial->isCorrect = false;
        dial->Get<MyCollButton>()->canClick = true;
        dial->Circle()->SetLocalAngle(c.start);
        TapDial(0, c.taps - 1);
        EXPECT_FALSE(dial->isCorrect);
        TapDial(0, 1);
        EXPECT_TRUE(dial->isCorrect);
    }
    Wait(0.3f);
    dial->isCorrect = false;
    dial->Get<MyCollButton>()->canClick = true;
    dial->Circle()->SetLocalAngle(40);
    TapDial(0, 13);
    EXPECT_FALSE(dial->isCorrect) << "40 degrees passes upright ten away";
    EXPECT_TRUE(DoorShut());
}

TEST_F(TrainCabin, TheLeverRidesUpAFloorLeavingTheFloorThatIsShownAndIsReadyAgain) {
    EnterTheCabin();
    // A rider on the bench sits behind the lever, which stays within reach.
    Bring("Huli", "MiddleCar/Bench");
    Wait(0.5f);
    // Left over from an earlier ride, as the hospital's own buttons leave it.
    MyConst::Get().lastStationIndex = 4;
    const Ref<St_SwitchSR> lever = Find<St_SwitchSR>("HeadCar/TrainLever");
    const Sprite up = lever->Get<SpriteRenderer>()->sprite;
    TakeTrace();
    Tap(lever->object->XY() + Vec2(0, 0.4f));
    EXPECT_EQ(lever->Get<SpriteRenderer>()->sprite, lever->downSpr);
    Wait(0.3f);
    EXPECT_TRUE(lever->isUp);
    EXPECT_EQ(lever->Get<SpriteRenderer>()->sprite, up);
    EXPECT_TRUE(Reported("一层退出"));
    EXPECT_FALSE(Reported("四层退出"));
    Wait(4);
    EXPECT_EQ(MyConst::Get().nowStationIndex, 2);
    EXPECT_TRUE(Reported("二层进入"));
}

}  // namespace
