#pragma once

#include "core/util/time_tool.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"

using TimeSpanEvent = Event<TimeSpan>;

/// Counts down once a second of game time, whether or not its owner is shown. Keep it as a member.
class CountDown_C : public Entity {
public:
    /// With `defCleanEvent`, every stop also forgets the listeners.
    explicit CountDown_C(bool defCleanEvent) : defCleanEvent(defCleanEvent) {}

    /// The time left, at the start and after every second.
    TimeSpanEvent onSetTextValue;
    Event<> onCDFin;
    bool IsCding = false;

    void StartCD(TimeSpan startTime);
    void StopCD();
    void PauseCD(bool isPause) { IsCding = !isPause; }
    /// Starts counting if it was not.
    void AddCD(TimeSpan addTime);
    TimeSpan GetLeftCD() const { return leftTime; }
    void SetLeftCD(TimeSpan curleftTime) { leftTime = curleftTime; }
    void CleanAllEvent();

private:
    Routine Count();

    bool defCleanEvent;
    TimeSpan leftTime = 0;
    float timer = 0;
    RoutineHandle cdCoro;
};

/// A lighter countdown, with one callback for each second and one for the end.
class MyCountDown : public Entity {
public:
    TimeSpan leftTime = 0;
    CallBack<> onStepSecond, onFinished;

    void StartCountDown(TimeSpan timeSpan);
    void StopCountDown() const { countDownCoro.Stop(); }
    void PauseCountDown(bool paused) { isPause = paused; }
    void AddTime(TimeSpan timeSpan);

private:
    Routine Count();

    double timeCount = 0;
    bool isPause = false;
    RoutineHandle countDownCoro;
};
