/*
 * Plays the school room's props the way a child would, by taps and drags, and reads the props' own
 * fields to see what each tap did. SetUp brings the room up, and a test then usually reveals its
 * prop, taps it and lets simulated time run. Most waits are set just before or just after a change
 * is due, so shortening or lengthening one can move a check to the wrong side of it. Steps inside
 * a test build on each other: a tap moves a prop on from the state the previous tap left.
 */
#include <cmath>

#include "core/record/save_read_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/school/school_props.h"

namespace {

class SchoolProps : public PlayTest {
protected:
    void SetUp() override {
        // Written before Enter, so that the flag is already cleared when the room comes up.
        Record().FirstEnterSchool = false;
        Enter("School", 4);
    }
    // Read afresh from SiCeng on each call. The light book's landing and ceiling are measured from
    // this height rather than from fixed room coordinates.
    float FloorY() const { return Find("SiCeng")->Position().y; }
};

TEST_F(SchoolProps, TheSpellBookTurnsItsPagesInOrderAndHumsOnlyWhileAPageMoves) {
    Reveal("AnimBook");
    const Ref<Sc_AnimBook> book = Find<Sc_AnimBook>("AnimBook");
    // Looks at sourceItem at the moment of the call, so it follows whatever handle the book holds
    // then, and it counts only the book's own soundType.
    const auto hums = [&] { return book->sourceItem.IsPlaying(book->soundType); };
    struct Page {
        bool moves;
        // Compared for still pages alone; the -1 of a moving page is never checked as a position.
        float progress;
    };
    // From the still first page: the moving page, the still last, the still first, the moving one again.
    for (const Page page : {Page{true, -1}, Page{false, 1}, Page{false, 0}, Page{true, -1}}) {
        Tap("AnimBook");
        // The hum starts a little after the tap, so an immediate check would find silence on a
        // moving page as well.
        Wait(0.3f);
        EXPECT_EQ(hums(), page.moves);
        EXPECT_EQ(book->UAC->Current(), "flip");
        if (!page.moves) {
            EXPECT_NEAR(book->UAC->Progress(), page.progress, 1e-4f);
        }
        Wait(0.5f);
        if (page.moves) {
            EXPECT_TRUE(book->UAC->IsPlaying());
        } else {
            EXPECT_NEAR(book->UAC->Progress(), page.progress, 1e-4f) << "a still page stays still";
        }
    }

    // A page turned on before the moving one's hum has begun: the hum never begins.
    Tap("AnimBook");
    // The loop above ends on the moving page, index 1. Three more taps pass 2 and 0 and come back
    // to 1, which the assertion confirms before the timing matters.
    Tap("AnimBook");
    Tap("AnimBook");
    ASSERT_EQ(book->nowPlayIndex, 1);
    Wait(0.1f);
    // Only 0.1 s after the moving page was reached, this tap goes on to the still last page. The
    // following 0.3 s are long enough for a hum that had not been called off to be heard.
    Tap("AnimBook");
    Wait(0.3f);
    EXPECT_FALSE(book->sourceItem.IsPlaying());

    // Two moving pages in a row: the first hum ends as the second begins.
    book->anims = {{"flip", -1}, {"flip", -1}};
    const SoundHandle first = book->sourceItem;
    Tap("AnimBook");
    Wait(0.3f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(hums());
}

TEST_F(SchoolProps, TheLightBookRisesAndFloatsButNeverAboveTheFloorsCeilingAndDropsWhenShut) {
    Reveal("LightBook");
    const Ref<Sc_Book> book = Find<Sc_Book>("LightBook");
    // Taken before the first tap, because the heights the open book reaches are measured from
    // where it lay.
    const Vec2 lying = book->object->XY();
    Tap("LightBook");
    EXPECT_TRUE(book->childOpenBook && book->childOpenBook->IsShown());
    EXPECT_FALSE(book->bookSR->IsEnabled());
    EXPECT_GT(book->thisColl2D->size.y, 1) << "it is touched as the open book";
    // The rise of two units is over after two seconds; the extra 0.05 s keeps the check clear of
    // its last frame.
    Wait(2.05f);
    EXPECT_NEAR(book->object->XY().y, lying.y + 2, 0.02f);
    Wait(1.5f);
    EXPECT_NEAR(book->object->XY().y, lying.y + 1, 0.03f) << "it floats a unit down and back";

    Tap("LightBook");
    EXPECT_FALSE(book->childOpenBook);
    EXPECT_TRUE(book->bookSR->IsEnabled());
    EXPECT_LT(book->thisColl2D->size.y, 1);
    Wait(1.5f);
    const float landed = book->object->XY().y;
    EXPECT_LT(landed, FloorY() - 2.9f) << "shut, it drops back onto the floor";
    Wait(1);
    // Compared exactly, with no tolerance: a second later the book must not have moved at all, so
    // neither the fall nor the floating may still be running.
    EXPECT_EQ(book->object->XY().y, landed);

    // Opened high up on the roof, it rises only to 5.5 above the roof's floor, not to 5.5 in the room.
    Carry(book, Vec2(lying.x, FloorY() + 1.5f));
    Wait(1.5f);
    // From 4.5 above the floor the usual rise of 2 would end at 6.5. The ceiling cuts it to 5.5,
    // so the book climbs only one unit here.
    book->object->SetXY({lying.x, FloorY() + 4.5f});
    Tap("LightBook");
    Wait(2.05f);
    EXPECT_NEAR(book->object->XY().y, FloorY() + Sc_Book::kCeiling, 0.02f);
}

TEST_F(SchoolProps, TheWindowChangesColourAndItsLastColourPutsTheLightOutTillTheFirstComesBack) {
    Reveal("GlassWindow");
    const Ref<Sc_ColorWindow> window = Find<Sc_ColorWindow>("GlassWindow/Window");
    const Ref<Sc_WinLight> light = window->winLight;
    // Four colours make the four taps below one full round, with indices 1, 2, 3 and then 0 again.
    ASSERT_EQ(window->sprs.size(), 4u);
    struct Step {
        bool lit;
        float ready;
    };
    // Taps 1 and 2 change the glass in a second; 3 also puts the light out and 4 lights it, in 1.2 s.
    for (const Step step : {Step{true, 1}, Step{true, 1}, Step{false, 1.2f}, Step{true, 1.2f}}) {
        // Empties the trace, so that the sounds checked after the tap can only come from that tap.
        TakeTrace();
        Tap("GlassWindow/Window");
        EXPECT_FALSE(TakeTrace().sounds.empty());
        // The index changes with the tap itself, not at the end of the fade. Read here, it shows
        // afterwards whether the early second tap was ignored.
        const int index = window->nowIndex;
        const double tapped = Time::Now();
        Wait(0.5f);
        Tap("GlassWindow/Window");  // not taken yet
        WaitUntil([&] { return window->canClick; }, 2);
        EXPECT_EQ(window->nowIndex, index);
        // Measured from the first tap and so including the half second already waited: the third
        // tap should give the window back after about 1.2 s, not 1.7 s.
        EXPECT_NEAR(Time::Now() - tapped, step.ready, 0.05) << "tap " << index;
        EXPECT_EQ(window->SR_Front->sprite, window->sprs[size_t(window->nowIndex)]);
        EXPECT_EQ(light->projectionSR->sprite, window->sprs[size_t(window->nowIndex)]) << "the spot takes its colours";
        EXPECT_EQ(light->isShowed, step.lit);
        EXPECT_EQ(light->object->IsActive(), step.lit);
    }
    EXPECT_EQ(window->nowIndex, 0);
    EXPECT_NEAR(light->projectionSR->color.a, light->projectionStartFade, 0.01f)
        << "by the time the window takes taps, the spot is as bright as before";
}

TEST_F(SchoolProps, TheProjectorsEmptySlidePutsItsBeamOutAndTheNextSlideLightsItAgain) {
    Reveal("SlideProjector");
    const Ref<Sc_TouYing> projector = Find<Sc_TouYing>("SlideProjector/Projector");
    const Sprite first = projector->sprs[0], last = projector->sprs[2];
    // The middle slide has to be empty for the first tap to put the beam out. The three taps go
    // from slide 0 to 1, to 2 and back to 0.
    ASSERT_FALSE(projector->sprs[1]);
    EXPECT_EQ(projector->SR->sprite, first);

    Tap("SlideProjector/Projector");
    Wait(0.15f);
    EXPECT_FALSE(projector->canClick);
    Wait(0.3f);
    // The two ends of the light list fold along different axes, the front one in x and the back
    // one in y, so each is checked on its own axis.
    EXPECT_NEAR(projector->lightTfs.front()->LocalScale().x, 0, 1e-4f) << "the beam is out";
    EXPECT_NEAR(projector->lightTfs.back()->LocalScale().y, 0, 1e-4f);
    EXPECT_TRUE(projector->canClick);
    EXPECT_EQ(projector->SR->sprite, first) << "the last slide stays on the screen";

    Tap("SlideProjector/Projector");
    EXPECT_EQ(projector->SR->sprite, last);
    Wait(0.45f);
    EXPECT_NEAR(projector->lightTfs.front()->LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(projector->lightTfs.back()->LocalScale().y, 1, 1e-4f);

    // With the beam on, the next slide unrolls down the screen.
    Tap("SlideProjector/Projector");
    EXPECT_EQ(projector->SR->sprite, first);
    Wait(0.1f);
    // Caught at 0.1 s, while the slide is still unrolling; by 0.35 s it must have its full height.
    EXPECT_LT(projector->SR->object->LocalScale().y, 1);
    Wait(0.25f);
    EXPECT_NEAR(projector->SR->object->LocalScale().y, 1, 1e-4f);
}

TEST_F(SchoolProps, TheCrystalBallShowsOneVisionAfterAnotherAndThePhoenixBurnsAndIsReborn) {
    Reveal("CrystalBall");
    const Ref<Sc_MagicBall> ball = Find<Sc_MagicBall>("CrystalBall");
    for (int vision = 0; vision < 4; ++vision) {
        // Wraps round the list, so the round goes on past the last picture: with three pictures,
        // vision 3 would show picture 0 again.
        const size_t shown = size_t(vision) % ball->sprs.size();
        Tap("CrystalBall");
        EXPECT_EQ(ball->hintSR->sprite, ball->sprs[shown]);
        EXPECT_GT(ball->par[0]->rate, 0) << "it twinkles while it shows";
        Wait(0.5f);
        // Had this tap counted, the vision would already be fading out, and its alpha could not be
        // 1 at the check 0.55 s later.
        Tap("CrystalBall");  // not taken while it fades in
        Wait(0.55f);
        EXPECT_NEAR(ball->hintSR->color.a, 1, 1e-3f);
        Tap("CrystalBall");
        EXPECT_EQ(ball->par[0]->rate, 0);
        Wait(1.05f);
        EXPECT_NEAR(ball->hintSR->color.a, 0, 1e-3f);
    }

    Reveal("Phoenix");
    const Ref<Sc_Phoenix> phoenix = Find<Sc_Phoenix>("Phoenix");
    Tap("Phoenix/Big");
    EXPECT_TRUE(Find("SiCeng/Fire")->IsShown()) << "it bursts into flames";
    Wait(1.05f);
    EXPECT_FALSE(phoenix->big_Phoenix->object->IsActive());
    EXPECT_TRUE(phoenix->small_Phoenix->object->IsActive());
    Tap("Phoenix/Small");
    Wait(0.25f);
    EXPECT_TRUE(phoenix->big_Phoenix->object->IsActive());
    EXPECT_FALSE(phoenix->small_Phoenix->object->IsActive());
    EXPECT_TRUE(phoenix->big_Phoenix->canClick && phoenix->small_Phoenix->canClick);
}

TEST_F(SchoolProps, TheCharmSwingsToAndFroWithinItsRange) {
    const Ref<Sc_RotateTween> charm = Find<Sc_RotateTween>("HangingCharm");
    // Each starts beyond the opposite end of the possible angles, so the first sample replaces
    // both.
    float least = 360, most = -360;
    for (int step = 0; step < 8 * 60; ++step) {
        WaitFrames(1);
        // Folds the angle into -180 to 180, so that a swing to the other side reads as negative:
        // 350 becomes -10.
        const float angle = std::remainder(charm->object->LocalAngle(), 360.f);
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    // angleZ.y is the furthest the charm may swing and angleZ.x the least it must reach, on both
    // sides. With 10 and 15, the greatest angle has to lie between 9.5 and 15.01.
    EXPECT_GE(least, -charm->angleZ.y - 0.01f);
    EXPECT_LE(most, charm->angleZ.y + 0.01f);
    EXPECT_LT(least, -charm->angleZ.x + 0.5f) << "it swings to one side";
    EXPECT_GT(most, charm->angleZ.x - 0.5f) << "and to the other";
}

}  // namespace
