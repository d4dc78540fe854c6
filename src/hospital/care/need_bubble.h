#pragma once

#include "interaction/tap_target.h"

/// A tap target on a character. It takes taps in the tray too, but never through a panel or the loading screen.
class PatientButton : public MyCollButton {
public:
    bool IsHitUI(Vec2 pixel) override;
};

/// The picture of what a patient needs. A tap takes the patient to where that is to be had.
class SetNeed : public PatientButton {
public:
    int NeedId = 1;

    void Describe(Fields& fields) override;
    void Start() override;
    /// Each showing of the display draws a new need.
    void OnDisable() override { object->Destroy(); }

private:
    void ClickFunc();
};
