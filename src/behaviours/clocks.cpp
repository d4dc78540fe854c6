/*
 * Shows the device's time on a digital and a hand clock, and runs a countdown. TimeOfDay splits
 * seconds for all three; the clocks read the time afresh in each Update, while CountDown steps its
 * own total once a second and reports through events.
 */
#include "behaviours/clocks.h"

#include "engine/content/require_fields.h"
#include "engine/runtime.h"
#include "platform/host.h"

REGISTER(DianZiClock);
REGISTER(Clock);
REGISTER(CountDown, .role = Role::AuthoringAid);

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A reading of a clock face.
struct TimeOfDay {
    int h, m, s;

    // Whole days drop out: 90061 seconds, a day and 3661 seconds, reads 1:01:01.
    explicit TimeOfDay(int64_t seconds) : h(seconds % kSecondsPerDay / 3600), m(seconds / 60 % 60), s(seconds % 60) {}
};

TimeOfDay GetNowTime() {
    return TimeOfDay(Engine::Host().device.Now());
}

}  // namespace

void DianZiClock::Describe(Fields& fields) {
    FIELDS(hourText, minutesText);
}

void DianZiClock::Check(Problems& problems) const {
    REQUIRE_FIELDS(hourText, minutesText);
}

void DianZiClock::Update() {
    const TimeOfDay now = GetNowTime();
    hourText->text = fmt::format("{:02}", now.h);
    minutesText->text = fmt::format("{:02}", now.m);
}

void Clock::Describe(Fields& fields) {
    FIELDS(hourHand, minuteHand, secondHand);
}

void Clock::Check(Problems& problems) const {
    REQUIRE_FIELDS(hourHand, minuteHand, secondHand);
}

void Clock::Update() {
    const auto [h, m, s] = GetNowTime();
    // Negative angles turn clockwise. At 3:30:00 the hour hand stands at -105, 90 for the hours
    // and 15 for the minutes.
    hourHand->SetAngle(-(30 * h + 0.5f * m + s / 120.f));
    minuteHand->SetAngle(-(6 * m + 0.1f * s));
    secondHand->SetAngle(-6 * s);
}

void CountDown::Describe(Fields& fields) {
    FIELDS(onSetTextValue, onCountDownFinished);
}

void CountDown::GetCountTime(double seconds) {
    // Rounds up and stops at zero: 2.1 becomes 3, and -5 becomes 0.
    leftTotalSeconds = std::max(0.0, std::ceil(seconds));
    // Without this, a second call would leave two routines counting down the same total.
    StopAllRoutines();
    Run(StartCountDown());
}

Routine CountDown::StartCountDown() {
    for (;; --leftTotalSeconds) {
        const auto total = static_cast<int64_t>(leftTotalSeconds);
        const TimeOfDay left(total);
        leftDays = total / kSecondsPerDay;
        std::tie(leftHours, leftMinutes, leftSeconds) = std::tie(left.h, left.m, left.s);
        onSetTextValue();
        // Checked after the report, so a count from 3 reports 3, 2, 1 and 0, and finishes without
        // a further wait.
        if (total == 0) break;
        co_await Seconds(1);
    }
    onCountDownFinished();
}
