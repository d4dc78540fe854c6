/*
 * Takes the flying broom of the home through its states: on the hook, lying on the floor, in the
 * air with a rider, and in a character's hand. The seat's collider shows whether it can be
 * mounted, and it is open only after the broom has been laid down. A rider on the seat starts the
 * flight from the height where the broom lies, and the rider's leaving brings it back there. So
 * the flying tests lay the broom down first, seat the rider next and wait for the take-off.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "play/play_test.h"
#include "quest/home/brooms.h"

namespace {

class Brooms : public PlayTest {
protected:
    Brooms() {
        EnterTheHome();
        // Held from the start instead of looked up by name, because one test still asks the broom
        // whether it flies after leaving the home.
        broom_ = Scene::FindAll<Ho_FlyBroom>().front();
    }

    void EnterTheHome() {
        Enter("Home");
        Reveal("FlyBroom");
    }

    Ref<Ho_FlyBroom> Broom() const { return broom_; }
    bool SeatIsOpen() const { return Broom()->BroomsVessel()->this_Coll2D()->IsEnabled(); }
    float Height() const { return Broom()->object->LocalPosition().y; }
    Ref<Goods> Rider() const { return Find<Goods>("Huli"); }

    /// Takes the broom off its hook and lays it on the floor, 1.7 left of where it is let go.
    void LayOnTheFloor(Vec2 at = {97, -4}) {
        Drag("FlyBroom", at);
        Wait(1);
    }
    /// Seats a rider, and waits for the take-off.
    void PutOnARider() {
        Bring("Huli", "FlyBroom/Seat");
        // The take-off follows a moment after the rider sits down, so this waits for it, for 1 s
        // at most.
        WaitUntil([this] { return Broom()->IsFlying(); }, 1);
    }
    // Folds the angle into -180 to 180, so that 350 reads as -10 and can be compared with a small
    // or negative angle.
    float Angle() const { return std::remainder(Broom()->object->LocalAngle(), 360.f); }
    bool Rides() const { return Rider()->parentVessel == Ref<Vessel>(Broom()->BroomsVessel()); }

private:
    Ref<Ho_FlyBroom> broom_;
};

TEST_F(Brooms, OnItsHookTheBroomTakesNoRiderAndDroppedOnTheFloorItLiesDownOnItsSide) {
    EXPECT_EQ(Broom()->parentVessel->Get<HangBroomVessel>(), Broom()->parentVessel) << "it starts on its hook";
    EXPECT_FALSE(SeatIsOpen());
    EXPECT_TRUE(Broom()->hitCharaTitles.empty()) << "nor is it handed on from there";

    LayOnTheFloor({97, -4});
    EXPECT_TRUE(SeatIsOpen());
    EXPECT_FALSE(Broom()->hitCharaTitles.empty());
    EXPECT_NEAR(Angle(), Ho_FlyBroom::kLieAngle, 0.01f);
    EXPECT_NEAR(Broom()->object->XY().x, 97 - Ho_FlyBroom::kLieAside, 0.05f);
    EXPECT_FALSE(Broom()->IsFlying());

    // Back on the hook it hangs upright where the hook holds it, and its seat is closed again.
    Drag("FlyBroom", "BroomHook/Point");
    Wait(1);
    EXPECT_TRUE(Broom()->parentVessel->Get<HangBroomVessel>());
    EXPECT_NEAR(Angle(), 0, 0.01f);
    EXPECT_NEAR(Broom()->object->XY().x, Find("BroomHook/Point")->XY().x, 0.05f);
    EXPECT_FALSE(SeatIsOpen());
}

TEST_F(Brooms, ARiderRidesItUpFourUnitsAtMostToSixWhereItHoversUntilTheRiderGetsOff) {
    struct Case {
        float from, top;
    };
    LayOnTheFloor();
    const float floor = Height();
    // The top is the smaller of the start plus 4 and 6: from 1 it is 5, and from 3 it is 6, not 7.
    for (const Case c : {Case{floor, floor + 4}, Case{1, 5}, Case{3, 6}}) {
        SCOPED_TRACE(c.from);
        Broom()->object->SetLocalY(c.from);
        TakeTrace();
        PutOnARider();
        ASSERT_TRUE(Rides());
        EXPECT_TRUE(Heard("rengRen")) << "off it goes with a whoop";
        EXPECT_TRUE(Broom()->IsFlying());
        EXPECT_NEAR(Broom()->GroundLY(), c.from, 0.01f);
        Wait(Ho_FlyBroom::kRiseSeconds);
        EXPECT_NEAR(Height(), c.top, 0.05f);
        // The hover sinks by kHoverDip in 2 s and is back at the top 2 s later.
        Wait(2);
        EXPECT_NEAR(Height(), c.top - Ho_FlyBroom::kHoverDip, 0.05f);
        Wait(2);
        EXPECT_NEAR(Height(), c.top, 0.05f);

        Drag("Huli", Vec2{100, -4.2f});
        EXPECT_FALSE(Rides());
        Wait(1.1f);
        EXPECT_NEAR(Height(), c.from, 0.01f) << "it lands where it took off";
        EXPECT_FALSE(Broom()->IsFlying());
        EXPECT_TRUE(SeatIsOpen());
    }
}

TEST_F(Brooms, CarriedWithItsRiderItKeepsItsPlaceUnderTheFingerDoesNotTiltAndTakesOffAgain) {
    LayOnTheFloor();
    PutOnARider();
    Wait(3);
    const Vec2 grip = Broom()->object->XY() + Vec2{0.2f, 0.3f};
    // The broom is gripped off its middle, so this offset is (-0.2, -0.3). If the broom jumped to
    // the finger, the offset would be lost and the distance below would show it.
    const Vec2 apart = Broom()->object->XY() - grip;
    Down(grip);
    Move(grip + Vec2{-2, -1.5f}, 0.5f);
    EXPECT_NEAR(Angle(), Ho_FlyBroom::kLieAngle, 0.01f) << "no tilt";
    EXPECT_NEAR(Distance(Broom()->object->XY(), grip + Vec2{-2, -1.5f} + apart), 0, 0.05f) << "no jump to the finger";
    Up();
    WaitUntil([this] { return Broom()->IsFlying(); }, 1.5f);
    EXPECT_TRUE(Rides());
    // Read after the new take-off, as the ground is now where the broom came down, not where it
    // first lay.
    const float ground = Broom()->GroundLY();
    Wait(Ho_FlyBroom::kRiseSeconds);
    EXPECT_NEAR(Height(), std::min(ground + Ho_FlyBroom::kRise, Ho_FlyBroom::kHighest), 0.1f);
}

TEST_F(Brooms, ARiderTakenOffWhileTheBroomStillFallsLeavesItOnTheGround) {
    LayOnTheFloor();
    PutOnARider();
    const Vec2 high = Broom()->object->XY() + Vec2{1, 3};
    Drag("FlyBroom", high);
    // The broom falls back down with its rider; a second finger takes the rider off before it lands.
    Down("Huli", 1);
    Move(Vec2{101, -4.2f}, 0.2f, 1);
    Up(1);
    ASSERT_FALSE(Rides());
    Wait(3);
    EXPECT_FALSE(Broom()->IsFlying());
    // Height is local to the broom's parent, so the world point is converted before the two are
    // compared. The broom must end more than 2 units below where it was let go.
    EXPECT_LT(Height(), Broom()->object->Parent()->ToLocal(high).y - 2) << "an empty broom never takes off";
}

TEST_F(Brooms, TheRiderComesBackOnTheFlyingBroomAfterAVisitElsewhere) {
    LayOnTheFloor();
    PutOnARider();
    Enter("SelectRoom");
    EXPECT_FALSE(Broom()->IsFlying()) << "it landed as its rider went back to the tray";
    EnterTheHome();
    // Nobody seats the rider again here: coming back to the room alone has to restore both the
    // ride and the flight.
    Wait(0.5f);
    EXPECT_TRUE(Rides());
    EXPECT_TRUE(Broom()->IsFlying());
    Wait(2.5f);
    EXPECT_GT(Height(), Broom()->GroundLY() + 3);
}

TEST_F(Brooms, InACharactersHandTheBroomIsNotLaidDownAndTakesNoRider) {
    LayOnTheFloor();
    Bring("Houzi", Vec2{100.5f, -4});
    Give("FlyBroom", "Houzi/RArm");
    Wait(1);
    ASSERT_TRUE(Broom()->parentVessel && Broom()->parentVessel->GetInParent<IChara>());
    EXPECT_FALSE(SeatIsOpen());
    EXPECT_TRUE(Broom()->hitCharaTitles.empty());
    EXPECT_FALSE(Contains(Broom()->hitTitles, Broom()->hangTitle)) << "nor hung on a hook from a hand";

    // Out of the hand and on the floor, the broom takes riders and can be hung up again.
    Drag("FlyBroom", Vec2{96, -4});
    Wait(1);
    EXPECT_TRUE(SeatIsOpen());
    EXPECT_TRUE(Contains(Broom()->hitTitles, Broom()->hangTitle));
}

}  // namespace
