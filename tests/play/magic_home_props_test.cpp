/*
 * Plays the small props of the "Home" room through taps, drags and frame-by-frame waiting, and
 * checks two of their calculations directly. The calculation tests call static functions with
 * chosen numbers and need no room; the others share a fixture that enters the room first. Those
 * read a prop's state right after an action, let game time pass, then read it again, so the waits
 * are part of what is tested and cannot be reordered or shortened freely.
 */
#include <deque>

#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"
#include "quest/home/small_props.h"

namespace {

class MagicHomeProps : public PlayTest {
protected:
    MagicHomeProps() { Enter("Home"); }

    /// The time from now until `rig` next starts `clip`, counted in frames.
    static int FramesUntilStart(const Ref<Rig>& rig, std::string_view clip, const std::function<void()>& step) {
        // A start is seen as progress falling below its value one frame earlier while the clip is
        // current. A clip already running therefore counts only when it begins anew. The search
        // gives up after ten seconds and returns that many frames.
        int frames = 0;
        for (float last = rig->Progress(); frames < 10 * Time::kFramesPerSecond; ++frames) {
            step();
            const float now = rig->Progress();
            if (rig->Current() == clip && now < last) break;
            last = now;
        }
        return frames;
    }
};

TEST(SparklePouch, TwoHuesLieApartUnlessEveryDrawFallsClose) {
    struct Case {
        std::deque<float> draws;
        std::pair<float, float> hues;
        size_t drawsLeft;
    };
    // The second hue is the first draw far enough from the first. After 0.5, both 0.6 and 0.45 are
    // passed over and 0.71 is taken; after 0.3, 0.7 will do at once, so 0.9 stays undrawn.
    for (Case c : {Case{{0.3f, 0.7f, 0.9f}, {0.3f, 0.7f}, 1}, Case{{0.5f, 0.6f, 0.45f, 0.71f}, {0.5f, 0.71f}, 0},
                   Case{{0.9f, 0.1f}, {0.9f, 0.1f}, 0}}) {
        // The draws are used up below, so a copy is kept to name the case by its first value.
        const std::deque<float> all = c.draws;
        const auto hues = Ho_ClickAnimEffect::BurstHues([&] {
            const float next = c.draws.front();
            c.draws.pop_front();
            return next;
        });
        EXPECT_EQ(hues, c.hues) << all.front();
        EXPECT_EQ(c.draws.size(), c.drawsLeft);
    }
    int draws = 0;
    // Later draws run from 0.552 to 0.571, all too close to 0.5, so only the limit on draws ends
    // the search.
    const auto close = Ho_ClickAnimEffect::BurstHues([&] { return ++draws == 1 ? 0.5f : 0.55f + draws * 0.001f; });
    EXPECT_EQ(draws, Ho_ClickAnimEffect::kMostHueDraws);
    EXPECT_FLOAT_EQ(close.second, 0.55f + 21 * 0.001f) << "the last draw is used";
}

TEST(FloatStep, FallTimes) {
    EXPECT_FLOAT_EQ(Ho_FloatStair::FallSeconds(4, 0), 0.3f);
    EXPECT_NEAR(Ho_FloatStair::FallSeconds(0.6f, 5), 0.15f, 1e-6f);
    // This is 0.3 * sqrt(height / 4): 0.3 s from 4 units, about 0.116 s from 0.6.
    EXPECT_NEAR(Ho_FloatStair::FallSeconds(0.6f, 1), 0.3f * 0.5f * std::sqrt(0.6f), 1e-6f);
}

TEST_F(MagicHomeProps, ThePouchHopsOnATapIgnoresTapsUntilItLandsAndBurstsInTwoColours) {
    Reveal("SparklePouch");
    const Ref<Ho_ClickAnimEffect> pouch = Find<Ho_ClickAnimEffect>("SparklePouch");
    const Ref<Rig> rig = pouch->Get<Rig>();
    EXPECT_EQ(rig->Current(), "moren");
    EXPECT_EQ(rig->SlotPicture("daizi").Name(), "psychiatry/magic/trinkets#pouch_star");

    Tap("SparklePouch");
    EXPECT_EQ(rig->Current(), "dianji");
    // Lets the hop get under way, so that a restart would show as lower progress.
    Wait(0.2f);
    const float progress = rig->Progress();
    Tap("SparklePouch");
    EXPECT_GT(rig->Progress(), progress) << "a tap while it hops does not start it again";
    Wait(0.3f);
    const std::vector<Ref<Particles>> bursts = pouch->GetAllInChildren<Particles>();
    ASSERT_EQ(bursts.size(), 1u) << "one burst for the two taps";
    ASSERT_EQ(bursts[0]->colors.size(), 2u);
    EXPECT_NE(bursts[0]->colors[0], bursts[0]->colors[1]);
    EXPECT_GT(bursts[0]->live.size(), 0u);
    EXPECT_TRUE(Find("SparklePouch/effectPoint"));

    Wait(0.6f);
    EXPECT_EQ(rig->Current(), "moren") << "back to its idle";
    Tap("SparklePouch");
    EXPECT_EQ(rig->Current(), "dianji");
}

TEST_F(MagicHomeProps, TheShelfPouchShowsItsOwnPictureAndTheCrystalBallLightsUpEveryThreeToFiveSeconds) {
    Reveal("CrystalBall");
    EXPECT_EQ(Find<Rig>("ShelfPouch")->SlotPicture("daizi").Name(), "psychiatry/magic/trinkets#pouch_moon");

    const Ref<Rig> ball = Find<Rig>("CrystalBall");
    const float length = ball->ClipLength("shan");
    for (int run = 0; run < 4; ++run) {
        const int frames = FramesUntilStart(ball, "shan", [this] { WaitFrames(1); });
        // The first count begins at an unknown point of the cycle; later ones run from start to
        // start, so taking off the clip's length leaves the pause.
        if (run == 0) continue;  // from somewhere in the first run
        const float pause = float(frames) / Time::kFramesPerSecond - length;
        EXPECT_GE(pause, 3 - 0.05f) << run;
        EXPECT_LE(pause, 5 + 0.05f) << run;
    }
}

TEST_F(MagicHomeProps, TheBatPictureFlipsOneFrameAfterItIsShownAndGoesOnWhereItStopped) {
    Reveal("BatPicture");
    const Ref<Ho_SwitchSRTime> book = Find<Ho_SwitchSRTime>("BatPicture/Bat");
    const auto shows = [&] { return book->SR->sprite.Name().substr(book->SR->sprite.Name().find('#') + 1); };
    // Hiding it before resetting the index makes the showing below a fresh start from a known
    // picture.
    book->object->SetActive(false);
    book->nowIndex = 0;
    book->object->SetActive(true);
    EXPECT_EQ(book->nowIndex, 0);
    WaitFrames(1);
    EXPECT_EQ(shows(), "bat_2");
    Wait(0.5f);
    EXPECT_EQ(shows(), "bat_3");
    Wait(0.5f);
    EXPECT_EQ(shows(), "bat_1");
    book->object->SetActive(false);
    Wait(2);
    EXPECT_EQ(shows(), "bat_1") << "it stands still while hidden";
    book->object->SetActive(true);
    // One frame is enough: the next picture comes on being shown again, not after another half
    // second.
    WaitFrames(1);
    EXPECT_EQ(shows(), "bat_2");
}

TEST_F(MagicHomeProps, AToyPutOnTheFloatingStepLandsOnItAndRidesItsBob) {
    Reveal("FloatStep");
    const Ref<Ho_FloatStair> step = Find<Ho_FloatStair>("FloatStep");
    const Vec2 over = step->object->XY() + Vec2(0, 4);
    Drag("Pixie", over);
    const Ref<Object> pixie = Find("Pixie");
    EXPECT_EQ(pixie->Parent(), step->object);
    // The pixie is now the step's child, so both heights are local and the step's bobbing does not
    // disturb the comparison.
    const float landing = step->object->Child("From")->LocalPosition().y;
    int frames = 0;
    // The one-second limit keeps a pixie that never lands from hanging the test.
    while (std::abs(pixie->LocalPosition().y - landing) > 1e-3f && frames < Time::kFramesPerSecond) {
        WaitFrames(1);
        ++frames;
    }
    EXPECT_NEAR(float(frames) / Time::kFramesPerSecond,
                Ho_FloatStair::FallSeconds(over.y - step->object->XY().y - landing, 0), 0.06f);

    const float before = step->object->XY().y;
    Wait(1);
    EXPECT_GT(std::abs(step->object->XY().y - before), 0.1f) << "the step bobs";
    // An unchanged local height while the step's world height changes means the pixie is carried
    // along.
    EXPECT_NEAR(pixie->LocalPosition().y, landing, 1e-3f) << "and the pixie with it";

    // Let go below the step's top, the pixie first hops up and then settles.
    Drag("Pixie", step->object->XY() + Vec2(2.5f, -3));
    Wait(1);
    Drag("Pixie", step->object->XY() + Vec2(0.2f, -0.15f));
    float highest = pixie->LocalPosition().y;
    for (int i = 0; i < Time::kFramesPerSecond / 2; ++i) {
        WaitFrames(1);
        highest = std::max(highest, pixie->LocalPosition().y);
    }
    EXPECT_EQ(pixie->Parent(), step->object);
    // Heights are sampled once a frame and can miss the exact peak, hence the 0.05 allowance.
    EXPECT_GT(highest, landing + Ho_FloatStair::kFallsFrom - 0.05f);
    EXPECT_NEAR(pixie->LocalPosition().y, landing, 1e-3f);
}

}  // namespace
