/*
 * Tests the props of the magic corner in the DarkMagic room, from the firework launcher and
 * tellurion to the bed, the wall masks, the small shelf and the hint scrolls. One plain test
 * checks colour and flight arithmetic without starting the game; the others enter the room at a
 * prop and act with the finger. The launcher links several of them: its rockets and bursts are
 * child objects that are shown and hidden, so counting the active ones tells what was launched.
 */
#include <algorithm>

#include "core/sound/sounds/content_only.h"
#include "engine/graphics/camera.h"
#include "engine/math/hsv.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/toys.h"
#include "play/play_test.h"
#include "quest/dark_magic/firework.h"
#include "quest/dark_magic/small_props.h"
#include "quest/dark_magic/wall_masks.h"
#include "quest/magic_tools.h"

namespace {

/// The brightest and the dullest channel: a colour's value, and value times (1 - saturation).
std::pair<float, float> MostAndLeast(Color c) {
    // Alpha plays no part. A pure hue gives 1 and 0; value 0.97 with saturation 0.89 gives 0.97
    // and about 0.107.
    return {std::max({c.r, c.g, c.b}), std::min({c.r, c.g, c.b})};
}

class MagicCornerProps : public PlayTest {
protected:
    void EnterAt(std::string_view prop) {
        Enter("DarkMagic");
        Reveal(Target(std::string(prop)));
    }

    /// The launcher's rockets and bursts that are still shown.
    std::vector<Ref<Object>> Shown(const Ref<DM_Firework>& launcher, std::string_view name) {
        // Looks at direct children and skips inactive ones, so a rocket that has gone back to the
        // pool is not counted.
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& child : launcher->object->Children()) {
            if (child->Name() == name && child->IsActive()) found.push_back(child);
        }
        return found;
    }
};

TEST(Firework, ColoursAndFlightTime) {
    struct Case {
        float hue, saturation, value, alpha;
        Color expected;
    };
    // Hue runs from 0 to 1 round the circle: a third is green, two thirds blue. A sixth is yellow,
    // where blue is the least channel and falls to 0.97 × 0.11.
    for (const Case& c : {Case{0, 1, 1, 1, {1, 0, 0}}, Case{1.f / 3, 1, 1, 1, {0, 1, 0}},
                          Case{2.f / 3, 1, 1, 1, {0, 0, 1}}, Case{0.5f, 0, 0.5f, 1, {0.5f, 0.5f, 0.5f}},
                          Case{1.f / 6, 0.89f, 0.97f, 0.69f, {0.97f, 0.97f, 0.97f * 0.11f, 0.69f}}}) {
        const Color got = FromHsv(c.hue, c.saturation, c.value, c.alpha);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.hue;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.hue;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.hue;
        EXPECT_EQ(got.a, c.expected.a);
        // Grey has no hue to read back, so the unsaturated case is left out.
        if (c.saturation > 0) {
            EXPECT_NEAR(HueOf(got), c.hue, 1e-4f) << "the hue reads back";
        }
    }
    DM_Firework launcher;
    // From (0, 0) to (3, 4) is 5 units, which at the launcher's default speed of 3 takes 5/3 s.
    EXPECT_FLOAT_EQ(launcher.FlightSeconds({0, 0}, {3, 4}), 5.f / 3);
}

TEST_F(MagicCornerProps, ARocketFliesBurstsAndIsGoneASecondLater) {
    EnterAt("Firework");
    const Ref<DM_Firework> launcher = Find<DM_Firework>("Firework");
    Tap("Firework");
    ASSERT_EQ(Shown(launcher, "Rocket").size(), 1u);
    const Ref<Object> rocket = Shown(launcher, "Rocket").front();
    const Color colour = rocket->GetInChildren<Particles>()->startColor;
    EXPECT_FLOAT_EQ(MostAndLeast(colour).first, 1) << "full value";
    EXPECT_FLOAT_EQ(MostAndLeast(colour).second, 0) << "full saturation";

    const Vec2 start = rocket->XY();
    int frames = 0;
    // Steps single frames so that the flight can be timed to the frame; the 6 s limit ends the
    // loop if no burst comes.
    for (; Shown(launcher, "Burst").empty() && frames < 6 * Time::kFramesPerSecond; ++frames) WaitFrames(1);
    const Vec2 burst = Shown(launcher, "Burst").front()->XY();
    EXPECT_NEAR(float(frames) / Time::kFramesPerSecond, Distance(start, burst) / launcher->speed, 0.05f)
        << "it flies straight there at its speed";
    const Vec2 from = launcher->ldPoint->XY(), to = launcher->ruPoint->XY();
    EXPECT_TRUE(burst.x >= from.x && burst.x <= to.x && burst.y >= from.y && burst.y <= to.y) << "in the burst area";
    // At the burst the trail stops, but the rocket object stays active. The waits below, 0.9 s and
    // then 0.2 s, close in on the moment it is put away.
    EXPECT_FALSE(rocket->GetInChildren<Particles>()->IsEmitting());
    Wait(0.9f);
    EXPECT_TRUE(rocket->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(rocket->IsActive()) << "the rocket goes back to the pool 1 s after its burst";
}

TEST_F(MagicCornerProps, BurstsAreOneColourOrManyAndTheLastSystemIsPale) {
    EnterAt("Firework");
    const Ref<DM_Firework> launcher = Find<DM_Firework>("Firework");
    int oneColour = 0;
    // Colours vary between launches, so eight are made and the test asks for at least one burst of
    // each sort. The pale third system is checked every time.
    for (int launch = 0; launch < 8; ++launch) {
        launcher->Firework();
        const Ref<Object> rocket = Shown(launcher, "Rocket").back();
        const Color colour = rocket->GetInChildren<Particles>()->startColor;
        // The rocket stops emitting when it bursts, which makes this the signal that the burst can
        // be examined.
        WaitUntil([&] { return !rocket->GetInChildren<Particles>()->IsEmitting(); }, 4);
        // Hidden systems are included, so the count and the indices do not depend on which are
        // showing.
        const std::vector<Ref<Particles>> systems =
            Shown(launcher, "Burst").back()->GetAllInChildren<Particles>(Hidden::Include);
        ASSERT_EQ(systems.size(), 3u);
        const auto [most, least] = MostAndLeast(systems[2]->startColor);
        EXPECT_NEAR(most, 0.97f, 1e-4f);
        EXPECT_NEAR(least, 0.97f * 0.11f, 1e-4f);
        EXPECT_FLOAT_EQ(systems[2]->startColor.a, 0.69f);
        if (systems[0]->startColor == colour && systems[1]->startColor == colour) ++oneColour;
        // Longer than the second a rocket stays after its burst, so the next launch does not find
        // the old one active.
        Wait(2.5f);
    }
    EXPECT_GT(oneColour, 0) << "some bursts take the rocket's colour";
    EXPECT_LT(oneColour, 8) << "and some many colours";

    // A burst of one system gets the pale colour.
    launcher->firePSObj = Template::Load("ward/magic/candle_sparkle");
    launcher->Firework();
    const Ref<Object> rocket = Shown(launcher, "Rocket").back();
    WaitUntil([&] { return !rocket->GetInChildren<Particles>()->IsEmitting(); }, 4);
    // The burst object is named after its template, so it is no longer found as "Burst". Its one
    // system is also its last, and therefore pale.
    const Ref<Particles> single = Shown(launcher, "candle_sparkle").back()->Get<Particles>();
    EXPECT_NEAR(MostAndLeast(single->startColor).first, 0.97f, 1e-4f);
    EXPECT_FLOAT_EQ(single->startColor.a, 0.69f);
}

TEST_F(MagicCornerProps, TheTellurionsStarCirclesUntilTappedAgainAndEveryTapLaunches) {
    EnterAt("Tellurion");
    const Ref<DM_Firework> launcher = Find<DM_Firework>("Firework");
    const Ref<Object> star = Find("Tellurion/Globe/Stars");
    const float rest = star->LocalPosition().x;
    Wait(1);
    EXPECT_EQ(star->LocalPosition().x, rest) << "it starts still";

    Tap("Tellurion");
    Wait(1);
    EXPECT_TRUE(Find<DM_Tellurion>("Tellurion")->isPlaying);
    // The speed is 2.676 / 8, about 0.33 units a second. Besides the 1 s wait, 4 frames at 60 a
    // second are allowed for the tap, which gives about 0.36 units to the left.
    EXPECT_NEAR(star->LocalPosition().x, rest - 2.676f / 8 * (1 + 4.f / 60), 0.05f) << "2.676 in 8 s, linear";
    Tap("Tellurion");
    const float stopped = star->LocalPosition().x;
    Wait(1);
    EXPECT_EQ(star->LocalPosition().x, stopped) << "the star keeps its place";
    EXPECT_EQ(Shown(launcher, "Rocket").size(), 2u) << "stopping it launches a rocket too";
}

TEST_F(MagicCornerProps, ASleeperInTheBedLetsASoulRise) {
    EnterAt("MagicBed");
    Bring("Mao", "MagicBed");
    // Waits for the bed itself to count its sleeper, since the soul depends on that and not on
    // where Mao was let go.
    WaitUntil([&] { return Find<DM_Bed>("MagicBed")->itemCount == 1; }, 5);
    Wait(1);
    const Ref<Rig> soul = Find<Rig>("Soul/Wisp");
    EXPECT_TRUE(soul->IsPlaying());
    // The soul is placed from the sleeper's own GlassesPos, 0.2 units above it, rather than from a
    // fixed point on the bed.
    const Vec2 eyes = Find("Mao")->Find("GlassesPos")->XY();
    EXPECT_NEAR(Find("Soul")->XY().x, eyes.x, 0.01f);
    EXPECT_NEAR(Find("Soul")->XY().y, eyes.y + 0.2f, 0.01f);
}

TEST_F(MagicCornerProps, AWallMaskComesOffInTheFingerAndAHookTurnsItIntoItsOwn) {
    EnterAt("CatMask");
    const Ref<Object> onWall = Find("CatMask/OnWall");
    // The mask on the wall and the one that is carried are separate objects. Both are looked up
    // before the press, while they are still found under CatMask.
    const Ref<Toys> mask = Find("CatMask")->Child("Mask")->Get<Toys>();
    Down("CatMask/OnWall");
    Move(Find("MoonHook")->XY() + Vec2{0, -0.2f});
    EXPECT_FALSE(onWall->IsShown()) << "the wall mask is gone";
    EXPECT_TRUE(mask->object->IsShown());
    // A held toy has a finger number of 0 or more. The same press that hid the wall mask must have
    // passed on to this one.
    EXPECT_GE(mask->FingerID, 0) << "the finger carries the mask without being lifted";
    Up();
    Wait(1);
    EXPECT_TRUE(IsShown("MoonHook/Mask")) << "the hook shows its own mask";
    EXPECT_TRUE(Heard(Sound::colorBlueEffect)) << "with a twinkle";
    // The carried mask vanishes as the hook shows its own, so there are never two to be seen here.
    EXPECT_FALSE(mask->object->IsShown());

    // A quick tap drops the mask where it is.
    const Ref<Object> star = Find("StarMask")->Child("Mask");
    Tap("StarMask/OnWall");
    Wait(1.5f);
    EXPECT_FALSE(IsShown("StarMask/OnWall"));
    EXPECT_TRUE(star->IsShown());
    EXPECT_LT(star->XY().y, 0) << "it fell from the wall";
}

TEST_F(MagicCornerProps, TheFlameMaskHoldsFastUntilTheFlameIsFound) {
    EnterAt("ToolWallMask");
    const Ref<Object> onWall = Find("ToolWallMask/OnWall"), mask = Find("ToolWallMask")->Child("Mask");
    const Vec3 place = onWall->Position();
    // Neither while the flame is hidden nor while it lies waiting to be found.
    for (const LToolStatesEnum state : {LToolStatesEnum::Hide, LToolStatesEnum::ToUse}) {
        SCOPED_TRACE(int(state));
        SaveToolState(LToolsEnum::green, state);
        Drag("ToolWallMask/OnWall", place.xy() + Vec2{-2, -2});
        Wait(1);
        EXPECT_TRUE(onWall->IsShown());
        // Compared exactly, because the mask must not give way even slightly.
        EXPECT_EQ(onWall->Position(), place);
        EXPECT_EQ(onWall->Get<SpriteRenderer>()->order, -20) << "nor comes to the front";
        EXPECT_FALSE(mask->IsShown());
    }

    // With the tool in use, the very same drag now succeeds, so the state alone makes the
    // difference.
    SaveToolState(LToolsEnum::green, LToolStatesEnum::IsUsing);
    Drag("ToolWallMask/OnWall", place.xy() + Vec2{-2, -2});
    Wait(1);
    EXPECT_FALSE(onWall->IsShown());
    EXPECT_TRUE(mask->IsShown());
    // Just the sideways distance is compared, 2 units to the left.
    EXPECT_NEAR(mask->XY().x, place.x - 2, 0.3f) << "the finger carried it";
}

TEST_F(MagicCornerProps, ASmallShelfTakesWhatIsAtMostHalfAUnitWiderThanItself) {
    EnterAt("LittleShelfLeft");
    const Ref<LittleShelfVessel> shelf = Find<LittleShelfVessel>("LittleShelfLeft");
    const float shelfWidth = shelf->this_Coll2D()->Bounds().Size().x;
    // The two widths lie on either side of the limit: exactly 0.5 over is still taken, 0.6 over is
    // refused.
    for (const auto& [extra, taken] : {std::pair{0.5f, true}, std::pair{0.6f, false}}) {
        SCOPED_TRACE(extra);
        const Ref<Object> item = Spawn("ward/magic/ore", shelf->object->XY() + Vec2{0, -3});
        // The width is set on the collider, measured against the shelf's own collider, so the
        // picture's size does not matter.
        item->Get<Collider>()->size = {shelfWidth + extra, 0.6f};
        Wait(1);
        Drag(item, shelf->object->XY() + Vec2{0, 0.3f});
        Wait(1);
        // One check for both cases: the item must be on this shelf exactly when it was expected to
        // be taken.
        EXPECT_EQ(item->GetInParent<LittleShelfVessel>() == shelf, taken);
        if (taken) item->Get<Toys>()->RebuildAndInVessel();
    }
}

TEST_F(MagicCornerProps, EachHintScrollShowsItsHintAndClosesWithItsButton) {
    for (const char* scroll : {"CatHint", "CircleHint"}) {
        SCOPED_TRACE(scroll);
        EnterAt(scroll);
        const Ref<Object> camera = Camera::Main()->object;
        Tap(scroll);
        Wait(0.5f);
        // The picture's path is built from the name the scroll itself holds, so a scroll opening
        // another's hint fails.
        const std::string hint = std::string("Brown/") + Find<DM_HintMagicReel>(scroll)->hintName;
        EXPECT_TRUE(IsShown(hint));
        EXPECT_LT(Distance(Find(hint)->XY(), Find("Reel/Brown")->XY()), 60) << "the picture lies on the scroll";
        Tap("Reel/closeBtn");
        Wait(0.3f);
        EXPECT_FALSE(IsShown("Reel"));
        // Read after the scroll has closed, so the movement below comes from the drag alone. If
        // the closed reel still held the room, the camera would stay put.
        const float before = camera->XY().x;
        // Dragged between screen pixels, not objects, since the objects move with the room.
        Drag(Target::Pixel{{700, 300}}, Target::Pixel{{1500, 300}});
        Wait(1);
        EXPECT_NE(camera->XY().x, before) << "the room scrolls again";
    }
}

}  // namespace
