/*
 * Works three machines through simulated taps and drags, then checks the counters, visible parts
 * and sounds that result: a cash machine, a mop with a puddle, and a toilet. Each `using` alias
 * gives the shared PlayTest fixture a suite name of its own. A test enters the room and reveals
 * its machine before touching it. TakeTrace empties the recorded sounds, so checks made after it
 * cover only what followed.
 */
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "engine/particles/particles.h"
#include "hospital/building/cash_machine.h"
#include "hospital/building/toilet.h"
#include "play/play_test.h"

namespace {

using CashMachine = PlayTest;

TEST_F(CashMachine, GivesTwentyNotesAndAnotherForEachOneSpent) {
    Enter("School", 1);
    Reveal("CashMachine");
    const Ref<AtmMoney> atm = Find<AtmMoney>("CashMachine");
    for (int note = 0; note < AtmMoney::kMaxMoney; ++note) {
        Tap("CashMachine");
        Wait(0.1f);
    }
    EXPECT_EQ(atm->MoneyCount, 20);
    EXPECT_TRUE(atm->none->IsShown());
    EXPECT_FALSE(atm->have->IsActive());
    EXPECT_EQ(atm->object->GetAllInChildren<MoneyItem>().size(), 20);

    // The twenty withdrawals left quQian in the trace; unless it is emptied here, the check that
    // this sound stays silent would find those.
    TakeTrace();
    Tap("CashMachine");
    EXPECT_TRUE(Heard(Sound::meiqian));
    EXPECT_FALSE(Heard(Sound::quQian));
    EXPECT_EQ(atm->object->GetAllInChildren<MoneyItem>().size(), 20);

    Wait(1);
    Carry(atm->object->GetAllInChildren<MoneyItem>().back()->object, "BlindBoxMachine/CoinSlot");  // the front one
    Wait(2);
    // Spending one note drops the count from 20 to 19, which brings `have` back and lets the next
    // tap succeed.
    EXPECT_EQ(atm->MoneyCount, 19);
    EXPECT_TRUE(atm->have->IsShown());
    TakeTrace();
    Reveal("CashMachine");
    Tap("CashMachine");
    EXPECT_TRUE(Heard(Sound::quQian));
    EXPECT_EQ(atm->MoneyCount, 20);
}

}  // namespace

namespace {

using Mop = PlayTest;

TEST_F(Mop, WipesAPuddleOnceWithOneSound) {
    Enter("School", 2);
    Reveal("Mop");
    const Ref<Object> mop = Find("Mop");
    const Ref<Object> puddle = Spawn("Yue", mop->XY() + Vec2(-2.5f, 0.1f));
    Wait(1);
    Down(mop);
    Move(puddle->XY(), 0.4f);
    // The finger is at the puddle now, but the mop need not be centred on it, so this covers the
    // gap that remains.
    MoveBy(puddle->XY() - mop->XY(), 0.1f);
    // Rubbing on does not start the shrinking over again: the puddle is gone in its half second.
    for (int rub = 0; rub < 4; ++rub) MoveBy({rub % 2 ? 0.05f : -0.05f, 0}, 0.2f);
    // The four rubs cancel out in distance and last 0.8 s, past that half second. The Ref tests
    // false once its object is gone.
    EXPECT_FALSE(puddle);
    Up();
    EXPECT_EQ(std::ranges::count(TakeTrace().sounds, std::string("tuoBaClearWuZi")), 1);
}

}  // namespace

namespace {

using Toilet = PlayTest;

TEST_F(Toilet, SeatsOneCharacterFlushesWheneverItGetsUpAndItsLidSwitchesOnlyWhileFree) {
    Enter("School", 2);
    Reveal("Toilet");
    const auto toilet = Find<MaTong>("Toilet");
    const Ref<Object> lidUp = toilet->object->Child("Opened"), lidDown = toilet->object->Child("Closed");
    Tap("Toilet");
    EXPECT_TRUE(Heard(Sound::switchMaTong));
    EXPECT_TRUE(lidDown->IsShown());
    Tap("Toilet");
    EXPECT_TRUE(lidUp->IsShown());

    Bring("Mao", "Toilet");
    Wait(1);
    const Ref<Goods> mao = toilet->GetLastGoods();
    ASSERT_TRUE(mao);
    EXPECT_EQ(mao->Name(), "Mao");
    TakeTrace();
    Tap("Toilet/Mao");  // Someone sits on it: the lid stays.
    EXPECT_FALSE(Heard(Sound::switchMaTong));
    EXPECT_TRUE(lidUp->IsShown());

    for (int visit = 0; visit < 2; ++visit) {
        TakeTrace();
        Drag("Toilet/Mao", toilet->object->XY() + Vec2(-2.5f, -0.8f));
        EXPECT_TRUE(toilet->flush->IsPlaying());
        Wait(1);
        EXPECT_EQ(toilet->itemCount, 0);
        EXPECT_EQ(std::ranges::count(TakeTrace().sounds, std::string("chongMaTong")), 1);
        // Only the first round puts the character back, so the second shows that a later visit
        // flushes too.
        if (visit == 0) Drag("Mao", "Toilet");
        Wait(1);
    }
}

}  // namespace
