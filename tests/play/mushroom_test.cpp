/*
 * Plays the roof's mushroom trampoline as a child would: characters are dropped on it, watched
 * frame by frame and carried off, and the empty mushroom is tapped. `WatchFor` runs the game one
 * frame at a time and fills a `Watched`, whose methods read the bounce's period, the cap's squash
 * and the swing of the arms out of the recorded frames. Heights are judged against `Landing()`, so
 * the numbers hold wherever the mushroom stands. A test calls `OnTheRoof` first, and again after
 * going to another room.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/body/hand.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "core/sound/sounds/content_only.h"
#include "engine/base/time.h"
#include "hospital/building/mushroom_trampoline.h"
#include "play/play_test.h"

namespace {

class Mushroom : public PlayTest {
protected:
    void OnTheRoof() {
        // Floors are counted from the cellar at 0, so 4 is the roof.
        Enter("School", 4);
        Reveal("Mushroom");
    }

    Ref<St_MushroomVessel> Trampoline() const { return Find<St_MushroomVessel>("Mushroom"); }
    float CapHeight() const { return Trampoline()->Cap()->LocalScale().y; }
    float Landing() const { return Find("Mushroom/Top")->XY().y; }

    /// How far a limb is turned from upright, either way, in degrees.
    static float Tilt(Ref<Object> limb) { return std::abs(std::remainder(limb->Angle(), 360.f)); }

    /// Where the character's feet go over a few bounces, how far its left arm and leg open, and how low the cap
    /// squashes.
    struct Watched {
        /// One frame.
        static constexpr float kStep = 1.f / Time::kFramesPerSecond;
        // The three lists grow together, one entry a frame, so one index means the same moment in
        // each; `CapsAtTouchDown` relies on it.
        std::vector<float> heights, caps, arms;
        float low = 1e9f, high = -1e9f, widestArm = 0, widestLeg = 0, flattestCap = 1;

        /// The time from one touch-down to the next: from the lowest moment of the first half of the watch to the
        /// lowest moment of the two seconds that start one second after it.
        float Period() const {
            // Turns seconds into a place in `heights` and stops at its end, so a window reaching
            // past the watch is cut short.
            const auto at = [&](float t) {
                return heights.begin() + std::ptrdiff_t(std::min(t / kStep, float(heights.size())));
            };
            const auto first = std::min_element(heights.begin(), at(Seconds() / 2));
            // Starting a second later skips the touch-down just found. With a lowest moment at 1.5
            // s the search covers 2.5 to 4.5 s, finds the next one at 3.5 s and gives 2.
            const float after = float(first - heights.begin()) * kStep + 1;
            return float(std::min_element(at(after), at(after + 2)) - first) * kStep;
        }
        /// How flat the cap is at the lowest moment of each bounce.
        std::vector<float> CapsAtTouchDown() const {
            std::vector<float> at;
            for (size_t i = 1; i + 1 < heights.size(); ++i) {
                // Strictly lower than the frame before but only no higher than the one after, so a
                // bottom held for two frames counts once: 3, 2, 2, 3 gives one touch-down.
                if (heights[i] < heights[i - 1] && heights[i] <= heights[i + 1]) at.push_back(caps[i]);
            }
            return at;
        }
        /// The least of the widest the arms open in each two seconds: every jump throws them out.
        float NarrowestJump() const {
            float narrowest = 1e9f;
            const size_t window = size_t(2 / kStep);
            // Frames left over after the last full window are skipped, as they may hold no jump. A
            // watch under two seconds has no window and gives 1e9.
            for (size_t from = 0; from + window <= arms.size(); from += window)
                narrowest = std::min(narrowest, *std::max_element(arms.begin() + std::ptrdiff_t(from),
                                                                  arms.begin() + std::ptrdiff_t(from + window)));
            return narrowest;
        }
        float Seconds() const { return float(heights.size()) * kStep; }
    };
    Watched WatchFor(float seconds, std::string_view who = "Mao") {
        Watched seen;
        const auto character = Find<Character>(who);
        for (float t = 0; t < seconds; t += Watched::kStep) {
            Wait(Watched::kStep);
            const float y = character->object->XY().y;
            seen.heights.push_back(y);
            seen.caps.push_back(CapHeight());
            seen.arms.push_back(Tilt(character->lArm_Hand->object));
            seen.low = std::min(seen.low, y);
            seen.high = std::max(seen.high, y);
            seen.widestArm = std::max(seen.widestArm, Tilt(character->lArm_Hand->object));
            seen.widestLeg = std::max(seen.widestLeg, Tilt(character->LLeg_Tf));
            seen.flattestCap = std::min(seen.flattestCap, CapHeight());
        }
        return seen;
    }
};

TEST_F(Mushroom, ACharacterSinksInAndBouncesWithArmsOutAlsoAfterARoomChangeAndTheCapIsWholeOnceItIsTakenOff) {
    OnTheRoof();
    Bring("Mao", "Mushroom");
    EXPECT_TRUE(Heard(Sound::qTanChair));
    EXPECT_TRUE(Within(1, [&] { return CapHeight() < 0.85f; })) << "the cap squashes under the landing";

    // Passes over the first landing, so that the watch holds the regular bounce.
    Wait(0.6f);
    Watched seen = WatchFor(12);
    EXPECT_NEAR(seen.low, Landing() - 0.2f, 0.1f) << "it sinks in by 0.2, where it falls fastest";
    EXPECT_NEAR(seen.high, Landing() + 1.3f, 0.05f) << "and bounces 1.5 above that";
    EXPECT_NEAR(seen.Period(), 2, 0.05f) << "up in a second and down in a second";
    EXPECT_NEAR(seen.flattestCap, 0.8f, 0.01f) << "the cap squashes to 0.8 at each touch-down";
    EXPECT_GE(seen.NarrowestJump(), 44.5f) << "the arms fly out at every jump";
    EXPECT_LT(seen.widestArm, 75);
    EXPECT_THAT(seen.CapsAtTouchDown(), testing::Each(testing::Le(0.81f))) << "the cap is flat at each touch-down";
    ASSERT_EQ(Find<Character>("Mao")->setClothes->clothesType, clothesType::dress);
    EXPECT_EQ(seen.widestLeg, 0) << "in a dress, only the arms";

    Enter("GengYiShi");
    OnTheRoof();
    EXPECT_TRUE(Contains(Trampoline()->Contents(), Find<Goods>("Mao")));
    Wait(0.6f);
    // Longer than the two-second period, so a whole bounce, bottom and top, is in the watch.
    seen = WatchFor(2.5f);
    EXPECT_GT(seen.high - seen.low, 1.4f) << "back from the tray, it bounces again";

    // Mao is picked up while the cap is flat, or there would be no springing back to see; the 0.1
    // s move and the 0.15 s wait then outlast the 0.2 s allowed for it.
    WaitUntil([&] { return CapHeight() < 0.85f; }, 3);
    Down("Mao");
    MoveBy({-0.5f, 0}, 0.1f);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(CapHeight(), 1) << "picked up, the cap springs back within 0.2 s";
    Move(Find("Mushroom")->XY() + Vec2(-2.5f, -0.6f));
    Up();
    Wait(0.5f);
    const float standing = Find("Mao")->XY().y;
    Wait(1);
    EXPECT_FLOAT_EQ(Find("Mao")->XY().y, standing) << "taken off, it stands still";
    EXPECT_NEAR(Find<Character>("Mao")->lArm_Hand->object->LocalAngle(), 0, 1) << "with its arms down";
    EXPECT_EQ(Find<Character>("Mao")->GetNowFace(), CharacterFace::moren);
}

TEST_F(Mushroom, OutOfADressTheLegsFlyOutToo) {
    OnTheRoof();
    Bring("Zhu", "Mushroom");
    ASSERT_NE(Find<Character>("Zhu")->setClothes->clothesType, clothesType::dress);
    Wait(0.6f);
    const Watched seen = WatchFor(4, "Zhu");
    EXPECT_GE(seen.widestLeg, 14.5f);
    EXPECT_LT(seen.widestLeg, 35);
    EXPECT_GE(seen.widestArm, 44.5f);
}

TEST_F(Mushroom, TheEmptyMushroomWobblesOnATapAndOneWithSomebodyOnItDoesNot) {
    OnTheRoof();
    // Reads the scale of the whole mushroom, not of the cap, which also squashes under a
    // character.
    const auto wobbles = [&] {
        return Within(0.4f, [&] { return std::abs(Find("Mushroom")->LocalScale().y - 1) > 0.05f; });
    };
    Tap("Mushroom");
    EXPECT_TRUE(wobbles());
    EXPECT_TRUE(Heard(Sound::qTanChair));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Find("Mushroom")->LocalScale().y, 1) << "and is its own size again";

    Bring("Mao", "Mushroom");
    Wait(1);
    TakeTrace();
    Tap("Mushroom");
    EXPECT_FALSE(wobbles());
}

}  // namespace
