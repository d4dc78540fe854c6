/*
 * Two countdowns whose routines wake once a frame, add up frame times and lower the time left by
 * whole seconds. Starting either again ends its running count first, and pausing only sets a flag
 * that the routine checks.
 */
#include "core/util/countdown.h"

void CountDown_C::StartCD(TimeSpan startTime) {
    if (IsCding) StopCD();
    cdCoro.Stop();
    leftTime = startTime;
    IsCding = true;
    if (startTime > 0) {
        timer += Time::Delta();
        cdCoro = RunFor(this, Count());
    } else {
        onCDFin();
        StopCD();
    }
    onSetTextValue(startTime);
}

void CountDown_C::StopCD() {
    timer = 0;
    IsCding = false;
    cdCoro.Stop();
    if (defCleanEvent) CleanAllEvent();
    leftTime = 0;
}

void CountDown_C::AddCD(TimeSpan addTime) {
    leftTime += addTime;
    // A paused countdown also has IsCding false, so adding time to it sets it going again.
    if (!IsCding) StartCD(leftTime);
}

void CountDown_C::CleanAllEvent() {
    onSetTextValue.Clear();
    onCDFin.Clear();
}

Routine CountDown_C::Count() {
    // A listener may stop this countdown, or replace it with a new one.
    const Ref<CountDown_C> self = this;
    while (true) {
        co_await NextFrame();
        if (!IsCding) continue;
        timer += Time::Delta();
        if (timer >= 1 - Time::kTolerance) {
            // Subtracting 1 rather than zeroing keeps the remainder: 1.02 leaves 0.02 towards the
            // next second.
            timer -= 1;
            leftTime -= 1;
            onSetTextValue(leftTime);
        }
        if (!self || !IsCding || leftTime > 0) continue;
        onCDFin();
        if (self) StopCD();
    }
}

void MyCountDown::StartCountDown(TimeSpan timeSpan) {
    StopCountDown();
    timeCount = leftTime = timeSpan;
    countDownCoro = RunFor(this, Count());
    onStepSecond();
}

void MyCountDown::AddTime(TimeSpan timeSpan) {
    timeCount += timeSpan;
    leftTime += timeSpan;
}

Routine MyCountDown::Count() {
    do {
        co_await NextFrame();
        if (isPause) continue;
        timeCount -= Time::Delta();
        // timeCount runs smoothly while leftTime drops in steps: from 3, they come as timeCount
        // reaches 2, 1 and 0.
        if (timeCount <= leftTime - 1) {
            leftTime -= 1;
            onStepSecond();
        }
    } while (isPause || timeCount >= 0);
    onFinished();
}
