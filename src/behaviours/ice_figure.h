#pragma once

#include "core/sound/sound.h"
#include "interaction/toys.h"
#include "interaction/vessel.h"

/// A figure frozen in ice, shown as an outline with empty slots until each slot has taken its own piece. Then the
/// whole figure stands there for good.
class St_IceMermaid : public Component {
public:
    /// Each takes its own piece, and shows the filled piece (its own picture, off at first) once it has landed.
    std::vector<Ref<Vessel>> puzzelVessels;
    Ref<Object> finEffect, mermaid_Line, mermaid;
    /// Shown with the whole figure; the star of the finish bursts from the middle of its collider.
    Ref<Object> circle;
    /// Heard as the whole figure appears.
    SoundType finishSound = kNoSound;
    /// The slots still empty.
    std::vector<Ref<Vessel>> lockedVessels;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    static bool IsDone();

private:
    void SlotFilled(Ref<Vessel> slot, Ref<Goods> piece);
    void SlotCompleted(Ref<Vessel> slot, Ref<Goods> piece);
    void Complete();
};

/// A block of ice with a piece of the figure inside: a tap breaks it and drops the piece where it lay.
class St_IcePuzzle : public Toys {
public:
    /// Hidden until the block breaks.
    Ref<Goods> mermaidPuzzleItem;
    SoundType breakSound = kNoSound;
    /// Bursts where the block broke.
    Template breakEffect;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void Break();
};

/// A piece of the figure: an ordinary toy until it sits in its slot.
class St_IM_PuzzleItem : public Toys {};
