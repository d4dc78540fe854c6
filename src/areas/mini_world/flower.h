#pragma once

#include <string>

#include "interaction/tap_target.h"

class Rig;

/// A flower in a pot that folds into a bud on one tap and opens again on the next. It ignores taps while it moves.
class MW_OpenFlower : public MyCollButton {
public:
    std::string toFlowerName = "dianji1";
    std::string toEmptyName = "dianji2";
    /// What it plays once open, and once closed.
    std::string floweringName = "huandong";
    std::string emptyingName = "dianji2";
    /// Whether it holds the last frame of its open or closed clip, in place of playing it.
    bool isFloweringPauseEnd = false;
    bool isEmptyingPauseEnd = true;
    /// It starts open.
    bool isFlowering = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void MouseClck();

private:
    void ClipEnded(const std::string& clip);
    void Settle(const std::string& clip, bool holdLastFrame);

    Ref<Rig> UAC;
};
