/*
 * Feeds raw finger reports to a touch tracker and compares the touches it shows, frame by frame,
 * with the expected finger numbers and phases. Frame hands over its reports, moves on by one frame
 * and returns what is then seen, in the tracker's own order.
 */
#include "engine/input/touch_tracker.h"

#include <gtest/gtest.h>

namespace {

using enum platform::InputEvent::Kind;
using enum TouchPhase;
using Seen = std::vector<std::pair<int, TouchPhase>>;

class TouchTrackerTest : public testing::Test {
protected:
    Seen Frame(std::initializer_list<platform::InputEvent> reports = {}) {
        for (const auto& report : reports) tracker.Report(report);
        tracker.NextFrame(1080);
        Seen seen;
        for (const Touch& touch : tracker.Touches()) seen.emplace_back(touch.fingerId, touch.phase);
        return seen;
    }
    Vec2 Position() const { return tracker.Touches().front().position; }

    TouchTracker tracker;
};

TEST_F(TouchTrackerTest, TwoTapsWithinOneFrameAreBothSeenWhole) {
    EXPECT_EQ(Frame({{fingerDown, 7}, {fingerUp, 7}, {fingerDown, 7}, {fingerUp, 7}}), Seen({{0, Began}}));
    // The four reports came at once but are played out one phase a frame, so empty frames bring
    // the rest.
    for (const TouchPhase phase : {Ended, Began, Ended}) EXPECT_EQ(Frame(), Seen({{0, phase}}));
    EXPECT_EQ(Frame(), Seen());
}

TEST_F(TouchTrackerTest, FingersKeepTheirNumbersAndCancelledOnesAreHeardNoMore) {
    Frame({{fingerDown, 50}, {fingerDown, 60}});
    Frame({{fingerUp, 50}});
    // Finger 70 takes the number 0 that finger 50 gave up, while 60 keeps its 1 and its place
    // ahead of the newcomer.
    EXPECT_EQ(Frame({{fingerDown, 70}}), Seen({{1, Stationary}, {0, Began}}));
    tracker.CancelAll();
    EXPECT_EQ(Frame(), Seen({{1, Canceled}, {0, Canceled}}));
    EXPECT_EQ(Frame({{fingerMove, 60, 300, 300}, {fingerUp, 70}}), Seen());
}

TEST_F(TouchTrackerTest, AWobblingFingerStandsStillAndADraggingOneDoesNotLag) {
    Frame({{fingerDown, 0, 500, 500}});
    // A shift of 7 and 6 pixels counts as wobble and leaves the position untouched.
    EXPECT_EQ(Frame({{fingerMove, 0, 507, 494}}), Seen({{0, Stationary}}));
    EXPECT_EQ(Position(), Vec2(500, 500));
    EXPECT_EQ(Frame({{fingerMove, 0, 700, 500}}), Seen({{0, Moved}}));
    EXPECT_NEAR(Position().x, 700, 1);
    Frame({{fingerMove, 0, 400, 500}});
    EXPECT_NEAR(Position().x, 400, 1);
}

TEST_F(TouchTrackerTest, ASlowDragNeitherStallsNorTurnsBackAtAnyReportRate) {
    for (const int framesPerReport : {1, 2, 7, 30}) {
        for (const float pixelsPerFrame : {0.05f, 0.4f, 5.f}) {
            tracker = {};
            Frame({{fingerDown, 0, 1900, 500}});
            Frame({{fingerMove, 0, 1880, 500}});
            for (int frame = 1; frame < 300; ++frame) {
                // The drag goes towards lower x, so the extra pixel in each third frame points
                // backwards. At 0.05 pixels a frame the rounded value also stands still for about
                // twenty frames.
                const float tremble = frame % 3 == 0 ? 1 : 0;
                const float x = std::round(1880 - frame * pixelsPerFrame) + tremble;
                if (frame % framesPerReport == 0) tracker.Report({fingerMove, 0, x, 500});
                const float before = Position().x;
                Frame();
                // Must hold in frames without a report too, so the position has to glide on
                // between reports.
                ASSERT_LT(Position().x, before) << framesPerReport << " " << pixelsPerFrame << " " << frame;
            }
        }
    }
}

}  // namespace
