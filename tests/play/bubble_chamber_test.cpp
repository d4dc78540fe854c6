/*
 * Plays the magic shop's bubble chamber: buttons colour its liquid, and what is put into its inner
 * vessel gets a bubble and floats. The fixture enters the room and keeps that vessel; the tests
 * carry a toy or a character in, wait, and judge the float by comparing two heights. A toy has to
 * rise before it floats and a character does not, so the waits differ between them.
 */
#include "hospital/surgery/bubble_chamber.h"
#include "characters/character.h"
#include "play/play_test.h"

namespace {

class BubbleChamber : public PlayTest {
protected:
    BubbleChamber() {
        Enter("MagicShop");
        Reveal("BubbleChamber");
        inside = Find<Wxs_Vessel>("BubbleChamber/Inside");
    }

    /// How high the item floats over the chamber's floor.
    static float Height(Ref<Goods> item) { return item->object->LocalPosition().y; }

    /// Whether it goes on moving by itself.
    bool Bobs(Ref<Goods> item) {
        // Two samples half a second apart stand for the whole motion, so an item met at the same
        // height twice counts as still.
        const float before = Height(item);
        Wait(0.5f);
        return std::abs(Height(item) - before) > 0.02f;
    }

    void TakeOut(Ref<Goods> item) {
        Carry(item, Find("ColourLab")->XY() + Vec2(0, -1.3f));
        Wait(1.5f);
    }

    Ref<Wxs_Vessel> inside;
};

TEST_F(BubbleChamber, AButtonColoursTheLiquidAndTheLastChoiceHolds) {
    for (const char* colour : {"Pink", "Blue", "Green", "Yellow"})
        EXPECT_FALSE(IsShown(std::string("Liquids/") + colour));
    Tap("PinkButton");
    EXPECT_TRUE(IsShown("Liquids/Pink"));
    Tap("BlueButton");
    Tap("BlueButton");
    EXPECT_FALSE(IsShown("Liquids/Pink"));
    EXPECT_TRUE(IsShown("Liquids/Blue"));
}

TEST_F(BubbleChamber, AToyRisesThenFloatsAndTakingItOutEarlyCancelsTheFloat) {
    const auto toy = Find<Goods>("Scissors");
    Carry(toy, inside);
    EXPECT_TRUE(IsShown("BubbleChamber/Bubble"));
    // Taken out while it still rises: the float that would follow the rise must not start outside
    // the chamber.
    TakeOut(toy);
    EXPECT_FALSE(IsShown("BubbleChamber/Bubble"));
    EXPECT_FALSE(Bobs(toy));

    Carry(toy, inside);
    Wait(1.5f);
    EXPECT_FALSE(toy->this_Coll2D()->IsEnabled()) << "a rising toy is out of reach";
    // 1.5 + 1.7 = 3.2 s after the drop the rise is over, and the collider is on again.
    Wait(1.7f);
    EXPECT_NEAR(Height(toy), 0.85f, 0.1f) << "a toy first rises";
    EXPECT_TRUE(toy->this_Coll2D()->IsEnabled()) << "a floating toy can be taken";
    EXPECT_TRUE(Bobs(toy));

    Enter("SelectRoom");
    Enter("MagicShop");
    EXPECT_TRUE(IsShown("BubbleChamber/Bubble"));
    EXPECT_TRUE(Bobs(toy)) << "it floats on when the room is shown again";
}

TEST_F(BubbleChamber, AGhostElsewhereDoesNotDisturbTheNextFloat) {
    Bring("Mao", inside);
    const auto mao = Find<Character>("Mao");
    Wait(1.2f);
    EXPECT_TRUE(Bobs(mao)) << "a character floats without rising first";
    TakeOut(mao);

    const auto toy = Find<Goods>("Scissors");
    Carry(toy, inside);
    // Long enough for the toy to end its rise, so that the ghost meets a float already under way.
    Wait(3.2f);
    mao->SetState(CharaState::sleep);
    mao->ChangeYouLing();
    Wait(0.5f);
    EXPECT_TRUE(Bobs(toy));
    EXPECT_TRUE(IsShown("BubbleChamber/Bubble"));
    EXPECT_EQ(inside->itemCount, 1);
}

TEST_F(BubbleChamber, AFloatingCharacterWhoTurnsIntoAGhostLosesItsBubble) {
    Bring("Mao", inside);
    const auto mao = Find<Character>("Mao");
    Wait(1.5f);
    mao->SetState(CharaState::sleep);
    mao->ChangeYouLing();
    Wait(0.5f);
    EXPECT_FALSE(IsShown("BubbleChamber/Bubble"));
    EXPECT_EQ(inside->itemCount, 0);
    Wait(2);  // the ghost has settled where it fell
    EXPECT_FALSE(Bobs(mao));
}

}  // namespace
