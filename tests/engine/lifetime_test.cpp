/*
 * Runs delayed calls, routines and event listeners on small counting components and checks when
 * they fire and when they are dropped. A routine or After call belongs to a component, and a
 * listener or callback names its owner, so destroying that owner silences them. Wait and Step
 * advance the frames, 60 to a second, and the tests then read total, count or heard.
 */
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class Counter : public Component {
public:
    int count = 0;
    RoutineHandle handle;

    void Bump() { ++count; }

    Routine Tick(float seconds, int* total) {
        for (;;) {
            ++*total;
            co_await Seconds(seconds);
        }
    }
    Routine StopsItself() {
        // This wait lets Run return first, so that handle is set when Stop is called.
        co_await NextFrame();
        handle.Stop();
        // Stopping takes effect at the next co_await: this line still runs, the last one does not.
        ++count;
        co_await NextFrame();
        ++count;
    }
    Routine Stumble() {
        co_await Frames(2);
        ++count;
        // The counter's object is made without a parent, so this call faults and Outer does not
        // reach its += 100.
        Parent()->Destroy();
    }
    Routine Outer() {
        co_await Stumble();
        count += 100;
    }
    Routine AwaitsShared(std::shared_ptr<int> flag) {
        for (const int awaited : {1, 2}) {
            auto isSet = [flag, awaited] { return *flag == awaited; };
            // Moving the condition leaves no extra share of flag in the routine's own variable,
            // which the use count of 4 in the test relies on.
            co_await Until(std::move(isSet));
            ++count;
        }
    }
};

class LifetimeTest : public EngineTest {
protected:
    Ref<Counter> counter = Object::Create("counter")->Add<Counter>();
    Ref<Counter> other = Object::Create("other")->Add<Counter>();
    int total = 0;
};

TEST_F(LifetimeTest, NothingOutlivesItsOwner) {
    Event<int> event;
    event.Add(counter, [&] { ++total; });
    const CallBack<> callback(counter, [&] { ++total; });
    counter->After(1, [&] { ++total; });
    other->RunEvenHidden(counter->Tick(1, &total));
    // Tick adds 1 as soon as it is run, before its first wait; the reset leaves just what comes
    // after the destruction.
    total = 0;

    counter->DestroyComponent();
    Wait(2);
    event(1);
    callback();
    EXPECT_EQ(total, 0);
}

TEST_F(LifetimeTest, HidingStopsOnlyWhatRunsOnTheComponentAndForGood) {
    counter->Run(counter->Tick(0.5f, &total));
    counter->AfterWhileShown(0.5f, [&] { total += 10; });
    counter->After(0.5f, [&] { total += 100; });
    counter->object->SetActive(false);
    counter->object->SetActive(true);
    Wait(1);
    // 1 comes from Tick's first round, before the hiding, and 100 from After. Showing the object
    // again revives neither Tick nor AfterWhileShown.
    EXPECT_EQ(total, 101);
}

TEST_F(LifetimeTest, WaitsLastTheirFrames) {
    const std::pair<::Wait, int> cases[] = {{Seconds(0), 1}, {Seconds(0.3f), 18}, {Seconds(2.5f), 150},
                                            {Frames(0), 0},  {Frames(2), 2},      {EndOfFrame(), 1}};
    for (const auto& [wait, frames] : cases) {
        const int start = Time::Frame();
        // -1 tells a call that did not come from one in the same frame, which gives 0.
        int took = -1;
        counter->After(wait, [&] { took = Time::Frame() - start; });
        Wait(3);
        EXPECT_EQ(took, frames);
    }
}

TEST_F(LifetimeTest, FrozenTimeHoldsScaledWaitsOnly) {
    Time::SetScale(0);
    counter->After(0, [&] { total += 1; });
    counter->After(UnscaledSeconds(0.5f), [&] { total += 10; });
    Wait(1);
    EXPECT_EQ(total, 10);
    Time::SetScale(1);
    Step();
    EXPECT_EQ(total, 11);
}

TEST_F(LifetimeTest, RoutinesStopByHandleByNameAndByThemselves) {
    counter->Run(counter->Tick(0, &total)).Stop();
    counter->Run(counter->Tick(0, &total), "tick");
    counter->StopRoutine("tick");
    counter->handle = counter->Run(counter->StopsItself());
    Step(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(LifetimeTest, AConditionThatOwnsItsStateHoldsItWhileAwaitedAndLetsGoAfter) {
    auto flag = std::make_shared<int>(0);
    counter->Run(counter->AwaitsShared(flag));
    Step(2);
    EXPECT_EQ(flag.use_count(), 4);  // the test, the routine, the condition it awaits and the task's copy of it
    *flag = 1;
    Step(2);
    *flag = 2;
    Step(2);
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(LifetimeTest, AFaultInAnInnerRoutineEndsTheOuterOne) {
    const RoutineHandle handle = counter->Run(counter->Outer());
    Step(3);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(LifetimeTest, EventsRaiseOnASnapshotAndUnsubscribeByOwnerAndOperation) {
    Event<int> event;
    std::vector<int> heard;
    event.Add(counter, [&](int value) {
        heard.push_back(value);
        event.Remove(other, &Counter::Bump);
    });
    event.Add(other, &Counter::Bump);
    event.Add(counter, &Counter::Bump);
    event(7);
    event(8);
    EXPECT_THAT(heard, ElementsAre(7, 8));
    // The removal comes before this listener's turn, yet it still hears 7 from the snapshot and
    // misses 8. The counter's own Bump stays, since its owner differs.
    EXPECT_EQ(other->count, 1);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(LifetimeTest, AListenerAddedOnceHearsOneRaiseEvenWhenTheRaiseRepeatsOrRemoves) {
    Event<int> event;
    std::vector<int> heard;
    // The listener is taken off before it is called, otherwise the nested raise would call it
    // without end.
    event.AddOnce(counter, [&](int value) {
        heard.push_back(value);
        event(value + 1);
    });
    event.AddOnce(other, &Counter::Bump);
    event.Add(counter, [&](int value) { heard.push_back(-value); });
    event(1);
    event(5);
    // The nested raise reaches the second once-listener first; the outer one then passes it over.
    EXPECT_THAT(heard, ElementsAre(1, -2, -1, -5));
    EXPECT_EQ(other->count, 1);

    // Unlike an ordinary listener, a once-listener removed during a raise is skipped in that same
    // raise.
    event.AddOnce(counter, [&] { event.Remove(other, &Counter::Bump); });
    event.AddOnce(other, &Counter::Bump);
    event.AddOnce(counter, &Counter::Bump);
    event(9);
    event(9);
    EXPECT_EQ(other->count, 1) << "taken back during the raise, before its turn";
    EXPECT_EQ(counter->count, 1);
}

}  // namespace
