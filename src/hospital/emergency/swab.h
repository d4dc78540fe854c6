#pragma once

#include "interaction/toys.h"

class Character;

/// The swab: dragged over a patient on the swab chair, it takes a test. Most come out negative, and the patient gags;
/// a positive one shows the virus sign and sends the stretcher for the patient. Either way the swab is used up, and a
/// fresh one grows back in its place.
class Mz_HeSuanMianQian : public Toys {
public:
    /// Of a hundred tests, so many come out negative.
    static constexpr int kNegativeOdds = 60;
    static constexpr float kGuardSeconds = 6, kSignSeconds = 2;
    static constexpr float kUsedUpSeconds = 0.3f, kLetGoSeconds = 0.1f, kRegrowSeconds = 0.1f;

    /// True from a test until the swab is put away.
    bool isPlaying = false;

    void Describe(Fields& fields) override;
    void Reset() override;
    void DragMove() override;
    void RebuildAndInVessel() override;
    void OnDisable() override;

private:
    Ref<Character> PatientOnSwabChair() const;
    void Test(Ref<Character> patient);
    void Negative(Ref<Character> patient);
    void Positive(Ref<Character> patient);
    void PutAway();

    RoutineHandle guard_;
};
