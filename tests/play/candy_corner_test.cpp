#include "hospital/dentistry/candy_corner.h"
#include "core/sound/sounds/shared.h"
#include "play/play_test.h"

namespace {

class CandyCorner : public PlayTest {
protected:
    CandyCorner() {
        Enter("MagicStation");
        Reveal("BigCandy");
        candy = Find<St_ClickEatCandy>("BigCandy");
    }

    Vec2 Middle() const { return candy->SR->Bounds().Center(); }
    bool SolidAt(Vec2 point) const { return IsSolidAt(*candy->SR, point); }

    /// Bites across the candy, row by row, until it is gone; gives how many bites that took.
    int EatUp() {
        const Rect bounds = candy->SR->Bounds();
        int bites = 0;
        for (float y = bounds.max.y - 0.3f; y > bounds.min.y && candy->canClick; y -= 0.5f) {
            for (float x = bounds.min.x + 0.3f; x < bounds.max.x && candy->canClick; x += 0.5f) {
                if (!SolidAt({x, y})) continue;
                Tap(Vec2(x, y));
                ++bites;
            }
        }
        return bites;
    }

    Ref<St_ClickEatCandy> candy;
};

TEST_F(CandyCorner, ATouchBitesWhereTheFingerIsAndABittenHoleTakesNoPress) {
    const Vec2 bite = Middle();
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
    const int bites = EatUp();
    EXPECT_GT(bites, 3);
    EXPECT_EQ(candy->SR->color.a, 0);
    EXPECT_FALSE(candy->canClick);

    Wait(St_ClickEatCandy::kGoneSeconds - 1);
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
    const Vec2 bite = Middle();
    Tap(bite);
    Wait(St_ClickEatCandy::kRegrowSeconds - 1);
    EXPECT_FALSE(SolidAt(bite));
    Wait(1.2f);
    EXPECT_TRUE(SolidAt(bite));
    EXPECT_FALSE(candy->IsEaten());

    Tap(bite);
    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    Enter("MagicStation");
    EXPECT_TRUE(SolidAt(bite));
    EXPECT_FALSE(candy->IsEaten());
}

}  // namespace
