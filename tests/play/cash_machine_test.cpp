/*
 * Empties the cash machine to its limit of notes, then checks that it refuses with a different
 * sound until one note has been spent elsewhere in the room.
 */
#include "hospital/building/cash_machine.h"
#include "core/sound/sounds/hospital.h"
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

    // Clears the sounds of the first twenty notes, so that quQian is heard below only if the
    // refused tap plays it.
    TakeTrace();
    Tap("CashMachine");
    EXPECT_TRUE(Heard(Sound::meiqian));
    EXPECT_FALSE(Heard(Sound::quQian));
    EXPECT_EQ(atm->object->GetAllInChildren<MoneyItem>().size(), 20);

    Wait(1);
    Carry(atm->object->GetAllInChildren<MoneyItem>().back()->object, "BlindBoxMachine/CoinSlot");  // the front one
    Wait(2);
    // Spending the note is what makes room for another.
    EXPECT_EQ(atm->MoneyCount, 19);
    EXPECT_TRUE(atm->have->IsShown());
    TakeTrace();
    Reveal("CashMachine");
    Tap("CashMachine");
    EXPECT_TRUE(Heard(Sound::quQian));
    EXPECT_EQ(atm->MoneyCount, 20);
}

}  // namespace
