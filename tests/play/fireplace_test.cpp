/*
 * Plays the home's fireplace through taps, drags and waits, and reads the outcome from the flame
 * particles, the audio players and the dropped things. The fixture's constructor enters the room
 * and brings the fire into view, so each test starts there. The helpers look the hearth up anew at
 * each call, which lets a test leave the room, come back and go on using them.
 */
#include <algorithm>

#include "core/sound/audio_manager.h"
#include "engine/math/hsv.h"
#include "engine/particles/particles.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/home/fireplace.h"

namespace {

constexpr std::string_view kCrackle = "diShuiTool";

class Fireplace : public PlayTest {
protected:
    Fireplace() { EnterTheHome(); }

    void EnterTheHome() {
        Enter("Home");
        Reveal("FirePlace");
    }

    static Ref<Ho_FirePlaceVessel> Hearth() { return Scene::FindAll<Ho_FirePlaceVessel>().front(); }
    static Ref<Particles> Flames() { return Hearth()->part; }
    static float FlameHue() { return HueOf(Flames()->startColor); }

    // Both conditions are needed: a player that holds the name but has stopped is silent, and one
    // that plays something else is not the fire.
    static bool Crackles() {
        return std::ranges::any_of(AudioManager::Instance()->SourceItems, [](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == kCrackle;
        });
    }

    // Hue is a circle of length 1, so the shorter way round counts: 0.95 and 0.05 differ by 0.9
    // but lie 0.1 apart.
    static float HueApart(float a, float b) { return std::min(std::abs(a - b), 1 - std::abs(a - b)); }
};

TEST_F(Fireplace, ATapPutsTheFireOutAndTheNextLightsItInANewColourEvenAfterAVisitElsewhere) {
    EXPECT_TRUE(Crackles()) << "it burns from the start";
    for (int lighting = 0; lighting < 3; ++lighting) {
        SCOPED_TRACE(lighting);
        // Read before the fire goes out, to be compared with the hue after it is lit again.
        const float hue = FlameHue();
        Tap("FirePlace");
        Wait(0.2f);
        EXPECT_FALSE(Flames()->object->IsShown());
        EXPECT_FALSE(Crackles());
        if (lighting == 2) {
            // The fire stays out while the child is away, and comes back out and silent.
            Enter("SelectRoom");
            EnterTheHome();
            EXPECT_FALSE(Flames()->object->IsShown());
            EXPECT_FALSE(Crackles());
        }
        Tap("FirePlace");
        Wait(0.2f);
        EXPECT_TRUE(Flames()->object->IsShown());
        EXPECT_TRUE(Crackles());
        EXPECT_GE(HueApart(FlameHue(), hue), Ho_FirePlaceVessel::kNearestHue);
    }
}

TEST_F(Fireplace, ItCracklesAgainWhenTheChildComesBackToABurningFire) {
    Enter("SelectRoom");
    EXPECT_FALSE(Crackles());
    EnterTheHome();
    EXPECT_TRUE(Crackles());
}

TEST_F(Fireplace, WhatIsDroppedInBurnsAwayAndComesBackAndEachBurnFlaresTheFireForFiveSecondsMore) {
    const Ref<Particles> flames = Flames();
    const float calmRate = flames->rate, calmRadius = flames->radius;
    const Vec2 home = Find("FireLog")->XY();
    const float hue = FlameHue();
    Drag("FireLog", "FirePlace");
    WaitUntil([&] { return flames->rate != calmRate; }, 1.5f);
    EXPECT_EQ(flames->rate, Hearth()->ps_rateOverTime);
    EXPECT_EQ(flames->radius, Hearth()->ps_radius);
    EXPECT_EQ(flames->simulationSpeed, Hearth()->ps_simSpeed);
    EXPECT_GE(HueApart(FlameHue(), hue), Ho_FirePlaceVessel::kNearestHue);
    EXPECT_FALSE(Find<Goods>("FireLog")->canTouch) << "it burns";
    Wait(1.05f);
    EXPECT_LT(Find("FireLog")->LocalScale().x, 0.05f);

    // Put out, the fire still burns what falls in; the second burn starts the five seconds again.
    Wait(1);
    Tap("FirePlace");
    const float secondHue = FlameHue();
    Drag("FireLog2", "FirePlace");
    // By now at least 1.05 + 1 + 4.5 = 6.55 s have passed since the first flare, but under 5 s
    // since the second burn; the 1.5 s that follow take that one past its end too.
    Wait(4.5f);
    EXPECT_EQ(flames->rate, Hearth()->ps_rateOverTime) << "5 s after the first burn, but not the second";
    EXPECT_NE(FlameHue(), secondHue);
    Wait(1.5f);
    EXPECT_EQ(flames->rate, calmRate);
    EXPECT_EQ(flames->radius, calmRadius);
    EXPECT_EQ(flames->simulationSpeed, 1);
    WaitUntil([&] { return Find<Goods>("FireLog")->canTouch; }, 5);
    EXPECT_NEAR(Find("FireLog")->XY().x, home.x, 0.05f) << "the log came back where it lay";
}

TEST_F(Fireplace, ACharacterIsNotTakenByTheFire) {
    Bring("Huli", "FirePlace");
    // Longer than the 1.05 s in which the log shrinks to almost nothing, so a burning character
    // would show in its scale.
    Wait(1.5f);
    const Ref<Goods> fox = Find<Goods>("Huli");
    EXPECT_NE(fox->parentVessel, Ref<Vessel>(Hearth()));
    EXPECT_NEAR(fox->object->LocalScale().x, 1, 0.01f) << "it does not burn";
    EXPECT_TRUE(fox->canTouch);
}

}  // namespace
