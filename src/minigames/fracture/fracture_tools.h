#pragma once

#include "engine/tween/tween.h"
#include "minigames/game_tool.h"

/// Tweezers that carry pieces of bone: four to the big gap, then two to the small one. Child 0 holds the piece, and
/// child 1 is the tip.
class Gz_Niezi : public GameTool {
public:
    enum class Stage { BigGap, SmallGap, Done };

    /// What the tip picks up, and where it puts it: into the big gap first, then into the small one.
    static constexpr std::string_view TakeName = "Take", PutName1 = "guzhe_02", PutName2 = "Put";

    Stage Step = Stage::BigGap;
    /// How many pieces fill the big gap, and then the small one.
    int bigGapPieces = 4, smallGapPieces = 2;
    /// A gap is full.
    Event<> NextStep;

    void Describe(Fields& fields) override;
    /// Wiggles until it is picked up.
    void Hint();

private:
    void PickUp() override;
    void PutDown() override;
    void Work() override;

    void Take(Ref<Object> piece);
    void Place(Ref<Object> gap);
    Tween TurnTo(float angle);

    Ref<Object> carried_;
    int placed_ = 0;
};

/// The bandage, which dresses the arm the moment it touches it.
class Gz_BD : public GameTool {
public:
    /// Where it dresses the arm.
    static constexpr std::string_view PutName2 = "BDPut";

    /// The dressing is finished.
    Event<> NextStep;

private:
    void PickUp() override;
    void Work() override;
};
