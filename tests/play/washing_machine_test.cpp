/*
 * Plays a coin-operated washing machine by touch, including the cash machine that supplies its
 * coins. A wash needs both a coin and a shut door, and it starts with whichever is fulfilled last.
 * While it runs the door is locked, and a coin put in is kept for the next shutting. The checks
 * combine sounds from the trace, the drum's angle, the dirt on the clothes and the bubbles, and
 * the trace is emptied before a step whose sound has to be told apart from earlier ones.
 */
#include "hospital/building/washing_machine.h"

#include <cmath>

#include "behaviours/coin_slot.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/time.h"
#include "hospital/building/cash_machine.h"
#include "play/play_test.h"

namespace {

class WashingMachine : public PlayTest {
protected:
    void OnTheRoof() {
        Enter("School", 4);
        Reveal("WashingMachine");
    }

    Ref<XiYiJiCtrl> Washer() const { return Find<XiYiJiCtrl>("WashingMachine"); }
    bool Dirty(std::string_view clothes) const { return Find(clothes)->Child("zha")->IsActive(); }
    bool Holds(std::string_view clothes) const {
        return Contains(Find<Vessel>("WashingMachine/Stuff/Drum")->Contents(), Find<Goods>(clothes));
    }
    // Taps the cash machine for money and carries its last MoneyItem to the slot. back() needs
    // that money to be there already, hence the wait after the tap. The whole call takes over 2.6
    // s of game time.
    void Pay() {
        Tap("LaundryCashMachine");
        Wait(0.6f);
        Carry(Find("LaundryCashMachine")->GetAllInChildren<MoneyItem>().back()->object, "WashingMachine/CoinSlot");
        Wait(2);
    }
    // Compares the drum's angle before and after 0.3 s, so each call also uses up 0.3 s of the
    // wash being timed.
    bool Turns() {
        const float from = Find("WashingMachine/Stuff/Drum")->LocalAngle();
        Wait(0.3f);
        return Find("WashingMachine/Stuff/Drum")->LocalAngle() != from;
    }
};

TEST_F(WashingMachine, ACoinAndTheDoorShutInEitherOrderRunOneLockedWashThatTakesTheDirtAway) {
    OnTheRoof();
    Tap("WashingMachine/Closed");
    EXPECT_TRUE(Heard(Sound::openXiYiJi));
    Carry("Shirt", "WashingMachine/Stuff/Drum");
    Wait(1);
    ASSERT_TRUE(Holds("Shirt"));
    EXPECT_TRUE(Find("WashingMachine/CoinSlot/MoneyPao")->IsShown()) << "the slot asks for money";

    Pay();
    EXPECT_FALSE(Turns()) << "nothing turns while the door is open";
    EXPECT_TRUE(Dirty("Shirt"));

    TakeTrace();
    Tap("WashingMachine/Opened");
    // Noted at the shutting, because the checks and the payment below take up part of the wash.
    const double shut = Time::Now();
    EXPECT_TRUE(Heard(Sound::closeXiYiJi));
    EXPECT_TRUE(Heard(Sound::XiYiJiXi));
    EXPECT_TRUE(Turns());
    EXPECT_TRUE(Washer()->Bubble->IsShown());

    TakeTrace();
    Tap("WashingMachine/Closed");
    EXPECT_FALSE(Washer()->isOpened) << "the door is locked while the drum turns";
    EXPECT_FALSE(Heard(Sound::openXiYiJi));
    Pay();
    EXPECT_FALSE(Heard(Sound::XiYiJiXi)) << "a coin during a wash starts no second one";

    // Waits until 4.6 s after the shutting, however long the steps between took; they must fit in
    // that time. Turns() then watches from 4.6 to 4.9 s, and the next one starts at about 5.1 s,
    // just past the end.
    Wait(4.6f - float(Time::Now() - shut));
    EXPECT_TRUE(Turns()) << "a wash lasts five seconds";
    Wait(0.2f);
    EXPECT_FALSE(Turns());
    // The remainder is the distance to the nearest multiple of 360, so a drum stopped at 719.8
    // gives -0.2 and passes, as does one at 0.2.
    EXPECT_NEAR(std::remainder(Find("WashingMachine/Stuff/Drum")->LocalAngle(), 360.f), 0, 0.5f) << "whole turns";
    EXPECT_FALSE(Dirty("Shirt"));
    EXPECT_FALSE(Washer()->Bubble->IsShown());

    Tap("WashingMachine/Closed");
    EXPECT_TRUE(Within(0.5f, [&] { return IsShown("WasherBubbles"); })) << "bubbles come out";
    TakeTrace();
    Tap("WashingMachine/Opened");
    EXPECT_TRUE(Heard(Sound::XiYiJiXi)) << "the coin paid during the wash is kept for the next shutting";

    // That coin is spent: after its wash, shutting the door again washes nothing, and only the first opening after
    // the wash lets bubbles out.
    Wait(5.2f);
    Tap("WashingMachine/Closed");
    EXPECT_TRUE(Within(0.5f, [&] { return IsShown("WasherBubbles"); }));
    // The bubbles must be gone before the door is opened again, or the last check would see the
    // old ones.
    EXPECT_TRUE(Within(4, [&] { return !IsShown("WasherBubbles"); }));
    TakeTrace();
    Tap("WashingMachine/Opened");
    EXPECT_FALSE(Heard(Sound::XiYiJiXi));
    Tap("WashingMachine/Closed");
    EXPECT_FALSE(Within(0.5f, [&] { return IsShown("WasherBubbles"); }));
}

TEST_F(WashingMachine, WithoutACoinNothingWashesAndWhatIsInsideStaysThereWhileTheDoorIsShut) {
    OnTheRoof();
    Tap("WashingMachine/Closed");
    Carry("Sock", "WashingMachine/Stuff/Drum");
    Wait(1);
    Tap("WashingMachine/Opened");
    Wait(1);
    EXPECT_FALSE(Turns());
    EXPECT_FALSE(Heard(Sound::XiYiJiXi));

    Drag("Sock", Find("WashingMachine")->XY() + Vec2(2.5f, -1));
    Wait(1);
    EXPECT_TRUE(Holds("Sock")) << "the shut door keeps it in";
    EXPECT_TRUE(Dirty("Sock"));
}

}  // namespace
