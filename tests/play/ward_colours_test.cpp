/*
 * Plays the ward, entered as DarkMagic, in two halves: beds whose patients ask for a food and pay
 * for it with a colour swatch, and the colour corner, where swatches hang on a scrolling rail and
 * are laid on the floor to change its colour. The halves meet in Record().BfColor, which keeps a
 * pair of numbers for each swatch, the first being 1 once it is earned. Tests that count swatches
 * take the count after entering and compare against it. Fixed waits let the falling, revealing and
 * eating finish before anything is checked.
 */
#include "core/camera/scene_property.h"
#include "core/cast_names.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "hospital/ward/colour_carousel.h"
#include "hospital/ward/food_bed.h"
#include "hospital/ward/swatches.h"
#include "interaction/food/food_title.h"
#include "play/play_test.h"

namespace {

/// The cart's foods, in the order in which the beds ask for them.
const std::vector<std::string> kFoodObjects{
    "FoodCart/MangoJam",        "FoodCart/StrawberryJam",   "FoodCart/Taco",
    "FoodCart/IceCream",        "FoodCart/LowShelf/HotDog", "FoodCart/LowShelf/Grapes",
    "FoodCart/LowShelf/Orange", "FoodCart/LowShelf/Apple"};

class WardBeds : public PlayTest {
protected:
    // Beds are numbered from 1, as in their object names.
    Ref<BedNeedVessel> Bed(int index) const { return Find<BedNeedVessel>("FoodBed" + std::to_string(index)); }
    int Earned() const {
        int earned = 0;
        for (const auto& [swatch, state] : Record().BfColor) earned += state[0];
        return earned;
    }
    // CurIndex picks from kFoodObjects, so that list has to keep the beds' own order: an index of
    // 2 means FoodCart/Taco.
    std::string Asked(int bed) const { return kFoodObjects[Bed(bed)->CurIndex]; }
    /// The swatch earned last: the one earned that was still hidden at the start.
    Ref<Object> NewestSwatch() const {
        // Gives the first match in the record's order, so it names the new swatch surely only
        // while a single one stands at {1, 0}.
        for (const auto& [swatch, state] : Record().BfColor)
            if (state[0] == 1 && state[1] == 0 && swatch != BfColorEnum::none)
                return SeKuaiCtrl::Instance()->Item(swatch);
        // Null when nothing fits, so callers check before use.
        return nullptr;
    }
};

TEST_F(WardBeds, ANewRecordDressesBedOneTheFloorAndTheWall) {
    Enter("DarkMagic");
    Wait(3.5f);
    EXPECT_TRUE(Heard(Sound::changColor));
    EXPECT_EQ(Find<SpriteRenderer>("FoodBed1/Quilt")->sprite,
              Find<ChangeBedColorSp>("FoodBed1/ColorTarget")->BeiZiSp[1]);
    // Bed two is the counterpart: it still wears sprite 0, while bed one has changed to sprite 1.
    EXPECT_EQ(Find<SpriteRenderer>("FoodBed2/Quilt")->sprite,
              Find<ChangeBedColorSp>("FoodBed2/ColorTarget")->BeiZiSp[0]);
    EXPECT_EQ(Find<SpriteRenderer>("ColourCorner/Floor/Paper")->sprite,
              Find<ChangeColorSp>("ColourCorner/Floor")->ColorSp[1]);
}

TEST_F(WardBeds, TheAskedFoodEarnsOneSwatchAndAWrongOneNothing) {
    Enter("DarkMagic");
    Bring("Mao", "FoodBed2");
    Wait(1.5f);
    ASSERT_TRUE(Bed(2)->haveRen);
    EXPECT_TRUE(Heard(Sound::headNeed));
    const int before = Earned();
    // The next food in the list, wrapping at the end: from index 7 it is (7 + 1) % 8 = 0, the
    // mango jam.
    const std::string wrong = kFoodObjects[(Bed(2)->CurIndex + 1) % kFoodObjects.size()];
    Give(wrong, "Mao/Mouth");
    // Longer than the wait after the right food, so a late reward for the wrong one would still be
    // caught.
    Wait(6);
    EXPECT_TRUE(Bed(2)->haveRen);
    EXPECT_EQ(Earned(), before);

    Give(Asked(2), "Mao/Mouth");
    Wait(4);
    EXPECT_FALSE(Bed(2)->haveRen);
    EXPECT_TRUE(Heard(Sound::needDone));
    ASSERT_EQ(Earned(), before + 1);
    // The new swatch has fallen to the floor beside the bed, to its right.
    const Ref<Object> swatch = NewestSwatch();
    ASSERT_TRUE(swatch && swatch->IsShown());
    EXPECT_NEAR(swatch->XY().x, Bed(2)->object->XY().x + 1.5f, 0.05f);
}

TEST_F(WardBeds, FoodEatenInAnotherRoomNeverMeetsTheRequest) {
    Enter("DarkMagic");
    const Ref<BedNeedVessel> bed = Bed(2);
    Bring("Mao", "FoodBed2");
    Wait(1.5f);
    ASSERT_TRUE(bed->haveRen);
    const std::string asked = bed->FoodNeed[bed->CurIndex];
    const int before = Earned();

    Enter("MagicShop");  // Mao goes along in the tray, and the ward hears nothing of it.
    Bring("Mao", Vec2(MainCameraObject()->XY().x, -3.6f));
    Wait(1.5f);
    const Ref<Object> food = Spawn("common/food", {MainCameraObject()->XY().x + 3, -4.4f});
    // The food carries the very name the bed asked for, so the room is the only thing left that
    // can keep the request from being met.
    food->Get<FoodTitle>()->foodName = asked;
    Give(food, "Mao/Mouth");
    Wait(4);
    EXPECT_FALSE(Heard(Sound::needDone));
    EXPECT_EQ(Earned(), before);
}

TEST_F(WardBeds, APatientMovedToAnotherBedMeetsOnlyTheNewRequest) {
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    Enter("DarkMagic");
    Bring("Mao", "FoodBed1");
    Wait(1.5f);
    Bring("Mao", "FoodBed2");
    Wait(1.5f);
    // Moving on drops the old request at once; Mao never ate for bed one.
    EXPECT_FALSE(Bed(1)->haveRen);
    ASSERT_TRUE(Bed(2)->haveRen);
    // A special visitor asks for nothing, and getting up from the old bed leaves Mao's new request alone.
    Bring("Special_XueRen", "FoodBed1");
    Wait(1.5f);
    // The visitor lies in the bed, yet haveRen stays false: it tells of a patient with an open
    // request, not of a bed in use.
    EXPECT_FALSE(Bed(1)->haveRen);
    Carry("Special_XueRen", "FoodBed3");
    Wait(1.5f);
    EXPECT_FALSE(Bed(3)->haveRen);
    const int before = Earned();
    // Mao's request has to have outlived the visitor's stay in bed one and his leaving it.
    Give(Asked(2), "Mao/Mouth");
    Wait(4);
    EXPECT_FALSE(Bed(2)->haveRen);
    EXPECT_EQ(Earned(), before + 1);
}

TEST_F(WardBeds, ASwatchOnTheFloorPushesTheOldOneOutRevealsItsColourAndIsKept) {
    Enter("SelectRoom");
    // Written outside the ward, then saved and restarted, so the ward finds the swatch in the
    // stored record when it is built.
    Record().BfColor[BfColorEnum::FloorYellow_3] = {1, 0};
    SaveRecord();
    Restart();
    Enter("DarkMagic");
    Wait(3.5f);
    Carry("ColourCorner/Rail/Peg8/3", "ColourCorner/Floor/Spot");
    Wait(0.5f);
    // Half a second after the drop the reveal is still running, and the swatch must not be picked
    // up in the middle of it.
    EXPECT_FALSE(Find<Goods>("ColourCorner/Floor/3")->CanTouch());  // still revealing
    {                                                               // from the old colour to the new one
        const auto floor = Find<ChangeColorSp>("ColourCorner/Floor");
        // During the reveal TempTarget still shows the old colour 1, while TargetSp already has
        // the new colour 3.
        EXPECT_TRUE(floor->TempTarget->object->IsShown());
        EXPECT_EQ(floor->TempTarget->sprite, floor->ColorSp[1]);
        EXPECT_EQ(floor->TargetSp->sprite, floor->ColorSp[3]);
    }
    Wait(3);
    // The swatch pushed out stays earned but ends with 0 in second place; the one lying on the
    // floor has 1 there.
    EXPECT_EQ((Record().BfColor[BfColorEnum::FloorYellow_1]), (std::array<int, 2>{1, 0}));
    EXPECT_EQ((Record().BfColor[BfColorEnum::FloorYellow_3]), (std::array<int, 2>{1, 1}));
    const auto floor = Find<ChangeColorSp>("ColourCorner/Floor");
    EXPECT_EQ(floor->TargetSp->sprite, floor->ColorSp[3]);
    // The effect has to be back at its starting place, or the next reveal would begin from the
    // wrong spot.
    EXPECT_EQ(floor->ShowEffect->LocalPosition(), floor->ShowEffectInitPos);

    // The test does not save after the swap, so the colour survives only if the game stored it by
    // itself.
    Restart();
    Enter("DarkMagic");
    Wait(3.5f);
    const auto again = Find<ChangeColorSp>("ColourCorner/Floor");
    EXPECT_EQ(again->TargetSp->sprite, again->ColorSp[3]);
}

TEST_F(WardBeds, TheRightArrowRestsAtTheRightEndUntilTheRailMovesLeft) {
    Enter("DarkMagic");
    Reveal("ColourCorner/RightArrow");
    Down("ColourCorner/RightArrow");
    Wait(1);
    Up();
    EXPECT_FALSE(MyConst::Get().rightArrow);
    const float x = Find("ColourCorner/Rail/Peg1")->XY().x;
    Down("ColourCorner/RightArrow");
    Wait(0.5f);
    Up();
    // Compared exactly: at the end a further press must not shift the rail at all.
    EXPECT_EQ(Find("ColourCorner/Rail/Peg1")->XY().x, x);
    Reveal("ColourCorner/LeftArrow");
    Down("ColourCorner/LeftArrow");
    Wait(0.2f);
    Up();
    // Even a short move to the left frees the right arrow again.
    EXPECT_TRUE(MyConst::Get().rightArrow);
    EXPECT_LT(Find("ColourCorner/Rail/Peg1")->XY().x, x);
}

TEST_F(WardBeds, ASwipeOfATwentiethOfTheScreenMovesTheRailAndLiftingTheFingerStopsIt) {
    Enter("DarkMagic");
    const Ref<Object> peg = Find("ColourCorner/Rail/Peg8");
    Reveal(peg);
    const float x = peg->XY().x;
    // The finger lands on the rail 0.6 to the left of the peg, so the stroke starts beside it.
    const Vec2 press = Target(Vec2(x - 0.6f, Find("ColourCorner/Rail")->XY().y)).PointOnScreen();
    // Each share is measured from the first press, not from the last position: on a screen 1000
    // pixels wide, 0.04 and 0.06 are 40 and 60 pixels, on either side of the limit of 50.
    const auto fingerLeftBy = [&](float share) { return Target::Pixel{press - Vec2(share * Screen::Width(), 0)}; };
    Down(Target::Pixel{press});
    Move(fingerLeftBy(0.04f), 0.3f);
    Wait(0.3f);
    EXPECT_EQ(peg->XY().x, x) << "a stroke shorter than a twentieth of the screen starts nothing";
    Move(fingerLeftBy(0.06f), 0.1f);
    Wait(0.3f);
    EXPECT_LT(peg->XY().x, x);
    Up();
    const float stopped = peg->XY().x;
    Wait(0.5f);
    // The rail must not glide on after the finger is lifted.
    EXPECT_EQ(peg->XY().x, stopped);
}

TEST_F(WardBeds, AnotherStripAtItsRightEndLeavesTheWardsRightArrowAlone) {
    Enter("DarkMagic");
    // With this off the rail behaves as any other strip: it still scrolls to its end but must not
    // touch the shared rightArrow.
    Find<ScrollColorView>("ColourCorner/Rail")->drivesRightArrow = false;
    Reveal("ColourCorner/RightArrow");
    Down("ColourCorner/RightArrow");
    Wait(1);
    Up();
    EXPECT_FALSE(Find<ScrollColorView>("ColourCorner/Rail")->RightDrag);  // it did reach its end
    EXPECT_TRUE(MyConst::Get().rightArrow);
}

TEST_F(WardBeds, RandomSortAlwaysPutsTheFirstLast) {
    // The order of the others may differ from run to run, so one pass could be luck; {2, 3, 1} and
    // {3, 2, 1} are both fine.
    for (int run = 0; run < 20; ++run) {
        const std::vector<int> sorted = BedNeedVessel::RandomSort(std::vector<int>{1, 2, 3});
        ASSERT_EQ(sorted.size(), 3u);
        EXPECT_EQ(sorted.back(), 1);
    }
    // A single item is first and last at once and comes back unchanged.
    EXPECT_EQ(BedNeedVessel::RandomSort(std::vector<int>{7}), std::vector<int>{7});
    EXPECT_EQ(ColorTarget::ToEnum<BfColorEnum>("FloorYellow_3"), BfColorEnum::FloorYellow_3);
}

}  // namespace
