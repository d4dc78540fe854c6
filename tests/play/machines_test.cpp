/*
 * Works the machines and fixtures of several rooms: coin machines, a sink, a drinks machine, a
 * record player and a paper dispenser. Most tests first bring about a state, such as paid, running
 * or playing, and then interrupt it by taking something away or leaving the room. The checks read
 * the visible parts and the music volume to see that the machine stops, carries on or becomes
 * ready again.
 */
#include "play/play_test.h"

#include "behaviours/blind_box_machine.h"
#include "behaviours/paper_dispenser.h"
#include "behaviours/room_music.h"
#include "behaviours/water_taps.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/props.h"
#include "interaction/food/cup.h"

namespace {

class Machines : public PlayTest {
protected:
    // The slot is looked up inside the given machine because more than one machine has a CoinSlot.
    void Pay(const std::string& machine) {
        Carry("CoinDish", Find(machine)->Find("CoinSlot"));
        Wait(1);
    }

    // Each liquid is a child of the cup named "water_" plus its kind, so coffee is "water_coffee".
    static bool Holds(Ref<Cup> cup, const std::string& liquid) { return cup->Child("water_" + liquid)->IsShown(); }
    static float MusicVolume() { return AudioManager::Instance()->musicAudioSource->volume; }
};

TEST_F(Machines, ACoinBuysOneSurpriseBoxThatCanBeCarriedOff) {
    // Searches the scene anew on each call, so the counts before and after a draw can be compared.
    // A surprise box is recognised by having both a sprite and an "Open" child.
    const auto boxes = [] {
        auto found = Scene::FindAll<Goods>();
        std::erase_if(found, [](Ref<Goods> item) { return !item->Get<SpriteRenderer>() || !item->Child("Open"); });
        return found;
    };
    Enter("School", 1);
    Reveal("DrawButton");
    const size_t before = boxes().size();
    Tap("DrawButton");
    // As long as the wait for the paid draw below, so a box that was coming would have appeared.
    Wait(5);
    ASSERT_EQ(boxes().size(), before) << "it drew without being paid";

    Pay("BlindBoxMachine");
    const Ref<Object> bubble = Find("BlindBoxMachine")->Find("MoneyPao");
    // The bubble shrinks to nothing once the coin is in, and is back at nearly full size after the
    // draw.
    EXPECT_EQ(bubble->LocalScale().x, 0);
    EXPECT_TRUE(IsShown("BlindBoxMachine/Arrow"));
    Tap("DrawButton");
    Wait(5);
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_TRUE(Heard(Sound::chouMangHe));
    EXPECT_GT(bubble->LocalScale().x, 0.9f);

    const Ref<Goods> box = boxes().back();
    const float startX = box->object->XY().x;
    Down(box);
    MoveBy({-2, -1});
    Up();
    Wait(1);
    EXPECT_NEAR(box->object->XY().x, startX - 2, 0.5f);
}

TEST_F(Machines, CoffeeRunsForACoinUntilItsCupIsTaken) {
    Enter("School", 1);
    const auto machine = Find<XCoffeePoolBtn>("CoffeeMachine");
    const auto cup = Find<Cup>("CoffeeCup");
    Reveal(machine);
    // Unpaid, a tap does nothing. After Pay there is no second tap: the coin alone starts the
    // coffee.
    Tap(machine);
    Wait(2);
    EXPECT_TRUE(cup->isEmpty);

    Pay("CoffeeMachine");
    Wait(1);
    EXPECT_TRUE(Holds(cup, "coffee"));
    Down(cup);
    MoveBy({-1, -2});
    Up();
    // Checked without waiting: taking the cup must stop the stream at once.
    EXPECT_FALSE(machine->WaterPar->IsEmitting());
    EXPECT_TRUE(machine->MoneyPao->isShow);
}

TEST_F(Machines, ATapLeftRunningStillFillsACupOnTheNextVisit) {
    Enter("DarkMagic");
    Reveal("Sink/Pool");
    Tap("Sink/Pool");
    // The tap is left open across two room changes and must still be running on return.
    Enter("Home");
    Enter("DarkMagic");

    const auto cup = Find<Cup>("Mug");
    const auto tap = Find<XPoolBtn>("Sink");
    EXPECT_TRUE(tap->WaterPar->IsEmitting());
    Carry(cup, "WaterPool");
    Wait(2);
    EXPECT_TRUE(Holds(cup, "water"));
    // Set while water runs onto the cup, and cleared within 1.1 s of the tap being closed.
    EXPECT_TRUE(cup->mpb);
    EXPECT_EQ(tap->Water->LocalScale().y, tap->initScaleY);

    Tap(tap);
    Wait(1.1f);
    EXPECT_FALSE(cup->mpb);
    EXPECT_EQ(tap->Water->LocalScale().y, 0);
}

TEST_F(Machines, TheDrinksMachineFillsAGlass) {
    Enter("Home");
    Carry("JuiceGlass", "JuiceSpout");
    Wait(1.5f);
    EXPECT_TRUE(Holds(Find<Cup>("JuiceGlass"), "juice"));
}

TEST_F(Machines, ARecordTakenStraightOutAgainLeavesTheMusicOn) {
    Enter("Home");
    Carry("StarRecord", "Turntable");
    Wait(0.1f);
    // Without this the test could pass with a record that never started.
    ASSERT_TRUE(Find<PlayerCD>()->isPlay);
    EXPECT_EQ(MusicVolume(), 0);
    Down("StarRecord");
    MoveBy({0, -2}, 0.1f);
    Wait(1);
    EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(Machines, ARecordLeftPlayingNeverCostsARoomItsMusic) {
    Enter("Home");
    Carry("StarRecord", "Turntable");
    // Two visits, so that coming home to a playing record is tried more than once: other rooms
    // have their music, home stays silent.
    for (int visit = 0; visit < 2; ++visit) {
        Enter("DarkMagic");
        Wait(3);
        EXPECT_GT(MusicVolume(), 0);
        Enter("Home");
        EXPECT_EQ(MusicVolume(), 0);
    }
    Carry("StarRecord", "LowerRecordShelf");
    Wait(3);
    EXPECT_EQ(AudioManager::Instance()->GetNowMusicClipName(), "Home_Bg");
    EXPECT_GT(MusicVolume(), 0);
}

TEST_F(Machines, TheDispenserRunsOutAtTenAndRefillsFromTheBin) {
    Enter("School", 2);
    const auto dispenser = Find<ToiletPaper>("PaperDispenser");
    Reveal(dispenser->createdPaper);
    Ref<Object> sheet;
    int taken = 0;
    // Ends when the dispenser has no sheet left; the limit of 20 stops a dispenser that never runs
    // out.
    for (; dispenser->createdPaper && taken < 20; ++taken) {
        Down(sheet = dispenser->createdPaper);
        // Drops the sheets side by side, from 2 units left for the first to 2.5 right for the
        // tenth.
        MoveBy({taken * 0.5f - 2, -4});
        Up();
        Wait(1);
    }
    EXPECT_EQ(taken, 10);

    // The second time round, the sheet is one that has been through the bin already.
    for (int round = 0; round < 3; ++round) {
        Carry(sheet, "Bin");
        Wait(2);
        // The assignment is intended: the new sheet is the one binned in the next round.
        ASSERT_TRUE(sheet = dispenser->createdPaper);
        // Only this dispenser's sheets: the lobby's ticket machine hands out tickets of the same kind.
        EXPECT_EQ(std::ranges::count_if(Scene::FindAll<ToiletPaperItem>(),
                                        [](const Ref<ToiletPaperItem>& item) { return item->Name() == "PaperTowel"; }),
                  10);
    }
}

}  // namespace
