#pragma once

#include <vector>

#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

class MW_PuzzleItem;
class Rig;

/// A picture of the town cut into nine pieces that start scrambled. A tap picks a piece, which pulses, and a tap on
/// another swaps the two; once every piece is back in its place the picture cheers and a toy takes the puzzle's place.
class MW_Puzzle : public Component {
public:
    /// In solved order: piece i belongs in place i, the place where the room data puts it.
    std::vector<Ref<MW_PuzzleItem>> puzzleItems;
    /// The place that each piece starts in.
    std::vector<int> startRandomList = {2, 5, 8, 3, 6, 1, 0, 4, 7};
    Ref<MW_PuzzleItem> selectPuzzle;
    /// Shown at the win.
    Ref<Object> effect;
    Ref<Rig> CompleteSpine;
    /// The reward, shown once the win has played.
    Ref<Object> ShouJi;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Swaps the picked piece with this one, and nothing is picked any more.
    void SwitchPuzzle(Ref<MW_PuzzleItem> puzzleItem);
    /// Whether every piece is in its place; if so, the win plays.
    void DecideFin();
    Routine SwitchPuzzleAnim(Ref<MW_PuzzleItem> lastPuzzleItem, Ref<MW_PuzzleItem> puzzleItem);

private:
    void Finish();
};

/// One piece of the swap puzzle. It answers taps only while it is not being swapped.
class MW_PuzzleItem : public MyCollButton {
public:
    Ref<MW_Puzzle> puzzleCtrl;
    /// The place that it is in.
    int nowIndex = 0;
    /// Where it is going, in its parent.
    Vec3 endPosL;
    TweenSlot moveTween, scaleTween;

    void Start() override;

    /// Pulses while it is picked.
    void Pulse();
    /// Back to its plain size.
    void Unpulse();

private:
    void Tapped();
};
