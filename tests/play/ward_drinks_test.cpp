/*
 * Plays the drink machine and the drink fountain of one room by touch and reads the outcome from
 * their components. The first test goes through a whole sale twice: coin, choice, start button, a
 * wait while the drink slides out, and the drink carried away, which makes the slot ask for money
 * again. The second keeps one finger down from Down to Up, so the cup enters the stream twice
 * within a single hold.
 */
#include "behaviours/coin_slot.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared.h"
#include "hospital/ward/drink_machine.h"
#include "interaction/food/cup.h"
#include "play/play_test.h"

namespace {

using WardDrinks = PlayTest;

TEST_F(WardDrinks, ACoinADrinkAndTheButtonSellTheChosenDrink) {
    Enter("DarkMagic");
    const auto machine = Find<DrinkSale>("DrinkMachine");
    const auto tray = Find<XSaleDrinkVessel>("DrinkMachine/Drink");
    Reveal("DrinkMachine");
    Tap("DrinkMachine/Drink/Milk");  // Not paid for: nothing.
    EXPECT_FALSE(machine->isPlay);
    Tap("DrinkMachine/StartButton");
    Wait(0.6f);
    // The start button alone sells nothing: without a coin the tray is still empty 0.6 s later.
    EXPECT_EQ(tray->itemCount, 0);

    Carry("CoinDish", "DrinkMachine/CoinSlot");
    Wait(1.2f);
    Tap("DrinkMachine/Drink/Milk");
    Tap("DrinkMachine/Drink/Soda");  // The second choice holds.
    EXPECT_TRUE(machine->isPlay);
    EXPECT_EQ(machine->drinkIndex, 4);
    Tap("DrinkMachine/StartButton");
    WaitFrames(3);
    Ref<Goods> sliding;
    // The new drink appears as a child of the button that was tapped, so it is looked for there
    // among the active children that carry Goods. If none is found the Ref stays empty, and the
    // ASSERT ends the test before it is used.
    for (const Ref<Object>& made : Find("DrinkMachine/Drink/Soda")->Children())
        if (made->IsActive() && made->Get<Goods>()) sliding = made->Get<Goods>();
    ASSERT_TRUE(sliding);
    EXPECT_FALSE(sliding->CanTouch()) << "a drink cannot be grabbed while it slides out";
    Wait(1);
    EXPECT_TRUE(sliding->CanTouch());
    EXPECT_TRUE(Heard(Sound::outHuoWu));
    ASSERT_EQ(tray->itemCount, 1);
    EXPECT_TRUE(Find("DrinkMachine/SignOpen")->IsShown());
    const Ref<Goods> soda = tray->GetLastGoods();
    EXPECT_EQ(soda->Get<FoodTitle>()->foodName, "汽水");
    EXPECT_FALSE(Find<MoneyPao>("DrinkMachine/CoinSlot/MoneyPao")->isShow);

    Carry(soda->object, "FoodCart");
    Wait(0.6f);
    EXPECT_EQ(tray->itemCount, 0);
    EXPECT_TRUE(Find<MoneyPao>("DrinkMachine/CoinSlot/MoneyPao")->isShow);

    // The sale has opened the slot again: another coin buys another drink.
    Carry("CoinDish", "DrinkMachine/CoinSlot");
    Wait(1.2f);
    Tap("DrinkMachine/Drink/Milk");
    Tap("DrinkMachine/StartButton");
    Wait(1);
    ASSERT_EQ(tray->itemCount, 1);
    EXPECT_EQ(tray->GetLastGoods()->Get<FoodTitle>()->foodName, "牛奶");
}

TEST_F(WardDrinks, AnEmptyCupUnderTheFountainFillsOnce) {
    Enter("DarkMagic");
    const auto glass = Find<Cup>("FountainCups/Glass");
    Reveal("DrinkFountain");
    Down("FountainCups/Glass");
    Move("DrinkFountain/Stream");
    Wait(0.2f);
    EXPECT_FALSE(glass->isEmpty);
    EXPECT_TRUE(glass->object->Child("water_water")->IsShown());
    EXPECT_TRUE(Heard(Sound::addCoffee));
    EXPECT_TRUE(Reported("病房接饮料的次数"));
    // Full now, it passes through the stream again unchanged.
    TakeTrace();
    // Leaving the stream first makes the next move a fresh entry. The trace was emptied just
    // before, so the two checks below see only this second pass.
    Move("FountainCups");
    Move("DrinkFountain/Stream");
    Wait(0.2f);
    EXPECT_FALSE(Reported("病房接饮料的次数"));
    EXPECT_FALSE(Heard(Sound::addCoffee));
    Up();
}

}  // namespace
