#pragma once

#include "engine/engine.h"
#include "engine/graphics/text.h"

/// Shows the device's time in digits, 24 hours.
class DianZiClock : public Component {
public:
    Ref<Text> hourText, minutesText;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Update() override;
};

/// Shows the device's time with hands that are drawn pointing to twelve.
class Clock : public Component {
public:
    Ref<Object> hourHand, minuteHand, secondHand;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Update() override;
};

/// Counts a span down second by second, for a display that reads its fields.
class CountDown : public Component {
public:
    double leftTotalSeconds = 0;
    int leftDays = 0, leftHours = 0, leftMinutes = 0, leftSeconds = 0;
    Event<> onSetTextValue, onCountDownFinished;

    void Describe(Fields& fields) override;
    /// Starts afresh. The first tick comes at once.
    void GetCountTime(double seconds);

private:
    Routine StartCountDown();
};
