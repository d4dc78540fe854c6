/*
 * Plays the candy corner: a big candy that is bitten away pixel by pixel and grows back, and a
 * machine, a tray and a jar that give out loose candies. The fixture counts the whole candy's
 * solid pixels first, so that what is left can be told as a share of them. Bites are read from the
 * picture itself, and being eaten up from the candy's colour and canClick. The later tests find
 * the loose candies by name and take the last one found as the newest.
 */
#include <algorithm>
#include <set>

#include "core/sound/sounds/shared.h"
#include "engine/graphics/texture.h"
#include "hospital/dentistry/candy_corner.h"
#include "play/play_test.h"

namespace {

class CandyCorner : public PlayTest {
protected:
    CandyCorner() {
        Enter("MagicStation");
        Reveal("BigCandy");
        candy = Find<St_ClickEatCandy>("BigCandy");
        // Has to be counted before any bite, as ShareLeft divides by it.
        wholePixels = SolidPixels();
    }

    Vec2 Middle() const { return candy->SR->Bounds().Center(); }
    bool SolidAt(Vec2 point) const { return IsSolidAt(*candy->SR, point); }

    /// How many pixels of the picture the candy shows now are not empty.
    int SolidPixels() const {
        int solid = 0;
        // A pixel's alpha runs from 0 to 255 and kEmptyAlpha from 0 to 1, hence the factor. Pixels
        // at the limit itself count as solid.
        for (const Pixel pixel : candy->SR->sprite.GetTexture()->Pixels().pixels)
            solid += pixel.a >= HW_SpriteStamp::kEmptyAlpha * 255;
        return solid;
    }
    float ShareLeft() const { return float(SolidPixels()) / float(wholePixels); }

    /// Bites across the candy, row by row, until it is gone; gives how many bites that took, and how much of it was
    /// left before the last one.
    std::pair<int, float> EatUp() {
        // The bounds are taken once and walked from the top left in steps of 0.5. Both loops stop
        // when the candy no longer takes clicks, which is the sign that it is eaten.
        const Rect bounds = candy->SR->Bounds();
        int bites = 0;
        float before = 1;
        for (float y = bounds.max.y - 0.3f; y > bounds.min.y && candy->canClick; y -= 0.5f) {
            for (float x = bounds.min.x + 0.3f; x < bounds.max.x && candy->canClick; x += 0.5f) {
                // Empty spots take no press, so tapping them would add bites that ate nothing.
                if (!SolidAt({x, y})) continue;
                // Measured before each tap, so the last value kept is the share that the final
                // bite met.
                before = ShareLeft();
                Tap(Vec2(x, y));
                ++bites;
            }
        }
        return {bites, before};
    }

    Ref<St_ClickEatCandy> candy;
    int wholePixels = 0;
};

TEST_F(CandyCorner, ATouchBitesWhereTheFingerIsAndABittenHoleTakesNoPress) {
    const Vec2 bite = Middle();
    // About 0.67 away from the bite, √(0.6² + 0.3²), which must lie outside the hole.
    const Vec2 beside = bite + Vec2(0.6f, 0.3f);
    Tap(bite);
    EXPECT_TRUE(Heard(Sound::eatFood1));
    EXPECT_TRUE(IsShown("StarColor_"));
    EXPECT_FALSE(SolidAt(bite));
    EXPECT_TRUE(SolidAt(beside));

    TakeTrace();
    Tap(bite);
    EXPECT_FALSE(Heard(Sound::eatFood1));
    EXPECT_TRUE(SolidAt(beside));
}

TEST_F(CandyCorner, AnEatenCandyVanishesAndGrowsBackInAPuff) {
    const Vec2 middle = Middle();
    const auto [bites, before] = EatUp();
    EXPECT_GT(bites, 3);
    // The two shares enclose the limit: one bite earlier at least 30 % was there, and now less is.
    EXPECT_GE(before, 0.3f) << "it is there as long as 30 % of it is";
    EXPECT_LT(ShareLeft(), 0.3f) << "and goes with the bite that leaves less";
    EXPECT_EQ(candy->SR->color.a, 0);
    EXPECT_FALSE(candy->canClick);

    // Still gone after 19 s and back after 20.2 s, so an eaten candy takes about 20 s to return.
    Wait(19);
    EXPECT_EQ(candy->SR->color.a, 0);
    Wait(1.2f);
    EXPECT_TRUE(IsShown("CandySmoke"));
    EXPECT_EQ(candy->SR->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(SolidAt(middle));
    TakeTrace();
    Tap(middle);
    EXPECT_TRUE(Heard(Sound::eatFood1));
}

TEST_F(CandyCorner, ABittenCandyIsWholeAfterAWhileOrOnceTheRoomIsLeft) {
    const Vec2 bite = Middle(), later = bite + Vec2(0, 0.7f);
    Tap(bite);
    Wait(20);
    Tap(later);
    // The first bite is now 40 s old, the second 20 s. At 29 s after the second nothing has grown
    // back, at 30.2 s both holes have closed together.
    Wait(20);
    EXPECT_FALSE(SolidAt(bite)) << "each bite puts off its growing back";
    Wait(9);
    EXPECT_FALSE(SolidAt(later));
    Wait(1.2f);
    EXPECT_TRUE(SolidAt(bite));
    EXPECT_TRUE(SolidAt(later));
    EXPECT_FALSE(candy->IsEaten());

    Tap(bite);
    // Leaving the room heals a candy that is merely bitten at once, without its wait.
    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    Enter("MagicStation");
    EXPECT_TRUE(SolidAt(bite));
    EXPECT_FALSE(candy->IsEaten());
}

TEST_F(CandyCorner, ACandyEatenUpBeforeTheRoomIsLeftIsWholeButHiddenUntilItsTimeHasCome) {
    const Vec2 middle = Middle();
    EatUp();
    Enter("GengYiShi");
    Enter("MagicStation");
    // The picture is whole again, but its alpha of 0 and canClick keep it hidden and out of reach
    // until its time has come.
    EXPECT_TRUE(SolidAt(middle));
    EXPECT_EQ(candy->SR->color.a, 0);
    EXPECT_FALSE(candy->canClick);

    Enter("GengYiShi");
    // Spent in another room: the time to grow back must run on while the candy's room is hidden.
    Wait(20);
    Enter("MagicStation");
    EXPECT_EQ(candy->SR->color, Color(1, 1, 1, 1)) << "it grew back while the room was hidden";
    TakeTrace();
    Tap(middle);
    EXPECT_TRUE(Heard(Sound::eatFood1));
}

/// Each candy has a name of its own, so that the pool never hands out one for another.
const std::set<std::string, std::less<>> kCandyNames = {"Lolly", "StarCandy", "WrappedCandy"};

/// The loose candies in the room, oldest first.
std::vector<Ref<Goods>> Candies() {
    std::vector<Ref<Goods>> candies;
    for (const Ref<Goods>& goods : Scene::FindAll<Goods>()) {
        if (kCandyNames.contains(goods->object->Name())) candies.push_back(goods);
    }
    return candies;
}

std::string PictureOf(Ref<Goods> candy) {
    return std::string(candy->Get<SpriteRenderer>()->sprite.Id());
}

TEST_F(CandyCorner, TheMachineDropsItsCandiesInTurnAndEachHopsOutOntoTheFloor) {
    Reveal("CandyMachine");
    std::vector<std::string> pictures;
    // Four taps for three pictures, so that the fourth shows the turn starting over.
    for (int tap = 0; tap < 4; ++tap) {
        Tap("CandyMachine");
        Wait(1);
        pictures.push_back(PictureOf(Candies().back()));
    }
    EXPECT_THAT(pictures, testing::ElementsAre("lolly", "star", "wrapped", "lolly"));

    const Vec3 low = Find("HopOutFrom")->Position(), high = Find("HopOutTo")->Position();
    for (const Ref<Goods>& candy : Candies()) {
        const Vec3 at = candy->object->Position();
        EXPECT_GE(at.x, low.x - 0.01f);
        EXPECT_LE(at.x, high.x + 0.01f);
        EXPECT_LE(at.y, high.y + 0.01f);
        EXPECT_TRUE(candy->canMove);
        EXPECT_FALSE(candy->IsSettling());
    }
    // A candy that has hopped out is the child's to carry away.
    const Ref<Goods> first = Candies().front();
    // Aims 1.5 beyond the right end of the hop's range, so a candy still held to that range would
    // fall short.
    Drag(first, Vec2(high.x + 1.5f, high.y));
    EXPECT_NEAR(first->object->Position().x, high.x + 1.5f, 0.3f);
}

TEST_F(CandyCorner, ACandyFourUnitsAboveTheTrayFallsForAFewTenthsThenHopsOut) {
    Reveal("CandyMachine");
    Tap("CandyMachine");
    Wait(1);
    const Ref<Goods> sweet = Candies().back();
    const Ref<St_DropCandyVessel> tray = Find<St_DropCandyVessel>("CandyTray");
    const float trayY = tray->object->Position().y;
    // Placed by hand and handed to the tray directly, so the fall begins exactly 4 above it.
    sweet->object->SetPosition(tray->object->Position() + Vec3(0, 4, 0));
    tray->InVessel(sweet);
    // √4 × 0.5 × 0.3 = 0.3 s of falling, ever faster, then 0.3 s of hopping.
    Wait(0.2f);
    // At a steady speed 0.2 of 0.3 s would leave 4 / 3, about 1.33; more than 1.5 shows that the
    // fall starts slowly.
    EXPECT_GT(sweet->object->Position().y, trayY + 1.5f);
    // 0.45 s in, the fall is over and the hop half done; at 0.7 s both have ended.
    Wait(0.25f);
    EXPECT_FALSE(sweet->canMove) << "it cannot be caught in the air";
    Wait(0.25f);
    EXPECT_TRUE(sweet->canMove);
    // Clamping leaves a position inside the range as it is, so this asks that the candy lies
    // between the two ends.
    EXPECT_NEAR(
        sweet->object->Position().x,
        std::clamp(sweet->object->Position().x, Find("HopOutFrom")->Position().x, Find("HopOutTo")->Position().x),
        0.01f);
}

TEST_F(CandyCorner, AnItemFallsIntoTheTrayAsLongAsItsHeightAndWidthSay) {
    // The longer of the two parts counts, not their sum: in the third row the height gives √1 ×
    // 0.5 = 0.5 and the side 9 / 5, held to 0.5, and the result is 0.5. The last row lies below
    // its landing, so the side alone gives 2 / 5 = 0.4.
    const std::tuple<Vec3, Vec3, float> kFalls[] = {
        {{0, 4, 0}, {0, 0, 0}, 1},     // 4 above: √4 × 0.5
        {{1, 0, 0}, {0, 0, 0}, 0.2f},  // level, one unit aside: 1 / 5
        {{9, 1, 0}, {0, 0, 0}, 0.5f},  // far aside, the sideways part is at most 0.5
        {{0, -3, 0}, {0, 0, 0}, 0},    // below its landing it does not fall
        {{-2, -3, 0}, {0, 0, 0}, 0.4f},
    };
    for (const auto& [item, landing, seconds] : kFalls) {
        EXPECT_FLOAT_EQ(St_DropCandyVessel::FallSeconds(item, landing), seconds) << item.x << ", " << item.y;
    }
}

TEST_F(CandyCorner, TheJarHandsOutCandiesOfEveryPicture) {
    Reveal("CandyJar");
    const Vec3 jar = Find("CandyJar")->Position();
    std::set<std::string> pictures;
    for (int draw = 0; draw < 12; ++draw) {
        // Each candy goes 0.2 further left than the one before, from 1 to 3.2 units beside the
        // jar, so they do not pile up on one spot.
        Drag("CandyJar", Vec2(jar.x - 1 - 0.2f * float(draw), jar.y - 0.6f));
        pictures.insert(PictureOf(Candies().back()));
    }
    // The set drops repeats: the twelve draws must bring each picture at least once, in whatever
    // order.
    EXPECT_EQ(pictures, (std::set<std::string>{"lolly", "star", "wrapped"}));
}

}  // namespace
