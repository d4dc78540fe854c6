/*
 * Solves the swap puzzle and works the flower in the small town by touch alone, reading the result
 * from the pieces' places, the rigs' current animations and what is shown. A piece keeps its
 * number i for good, while its nowIndex tells the place it stands in; the puzzle is solved when
 * the two agree for all nine. Swaps and flower movements take time and lock what is moving, so the
 * waits decide whether a tap falls during a movement or after it.
 */
#include <fmt/format.h>

#include "areas/mini_world/flower.h"
#include "areas/mini_world/swap_puzzle.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"

namespace {

class MiniTownPuzzle : public PlayTest {
protected:
    MiniTownPuzzle() {
        Enter("MiniWorld");
        puzzle = Find<MW_Puzzle>("Puzzle");
    }

    static std::string Name(int piece) { return fmt::format("Piece{}", piece); }
    Ref<MW_PuzzleItem> Piece(int i) const { return puzzle->puzzleItems[i]; }
    /// The piece that stands in place i.
    int InPlace(int place) const {
        // Searches by place, the reverse of Piece, which looks up by number. The answer changes
        // with each swap, so it has to be asked again every time.
        for (int i = 0; i < 9; ++i) {
            if (Piece(i)->nowIndex == place) return i;
        }
        return -1;
    }

    Ref<MW_Puzzle> puzzle;
};

// Six is the fewest swaps possible: a cycle of n pieces takes n - 1, so the pair needs 1 and the
// cycle of six needs 5.
TEST_F(MiniTownPuzzle, SixSwapsByTouchPutThePictureBackTogetherAndItsRewardTakesItsPlace) {
    // The start: piece 3 is in place, pieces 1 and 5 hold each other's places, the other six go round one cycle.
    EXPECT_EQ(Piece(3)->nowIndex, 3);
    EXPECT_EQ(Piece(1)->nowIndex, 5);
    EXPECT_EQ(Piece(5)->nowIndex, 1);
    EXPECT_EQ(Piece(2)->object->LocalPosition(), Vec3(0.92f, -0.92f, 0)) << "piece 2 starts in place 8, bottom right";

    int swaps = 0;
    for (int i = 0; i < 9; ++i) {
        // Skips pieces already home, either from the start or because an earlier swap sent them
        // there as the partner.
        if (Piece(i)->nowIndex == i) continue;
        // Looked up before the taps. This piece is in a place that is not its own, so moving it
        // never disturbs one that is already home.
        const int there = InPlace(i);
        Tap(Name(i));
        Tap(Name(there));
        EXPECT_TRUE(Heard("closeConfirm"));
        Wait(0.6f);
        ++swaps;
        EXPECT_EQ(Piece(i)->nowIndex, i);
        EXPECT_EQ(Piece(i)->object->LocalScale().x, 1) << "a swapped piece is its plain size again";
        // Left out after the sixth swap, which is the one that finishes the picture.
        if (swaps < 6) {
            EXPECT_FALSE(IsShown("Finished")) << "not done after " << swaps << " swaps";
        }
    }
    EXPECT_EQ(swaps, 6);

    // The win: the picture cheers, then the reward stands where the puzzle was.
    EXPECT_TRUE(IsShown("Finished"));
    EXPECT_TRUE(IsShown("Cheer"));
    EXPECT_EQ(Find<Rig>("Finished")->Current(), "animation2");
    EXPECT_FALSE(Piece(0)->canClick) << "the finished pieces are locked";
    // Together with the shorter wait below, this pins the reward's arrival to between 1.4 and 1.7
    // seconds from here.
    Wait(1.4f);
    EXPECT_FALSE(IsShown("ShouJi")) << "the picture cheers a while first";
    Wait(0.3f);
    EXPECT_TRUE(IsShown("ShouJi"));
    EXPECT_FALSE(IsShown("Puzzle"));
    EXPECT_FALSE(IsShown("Finished"));
    // The reward is a toy phone to take down and play with.
    Drag("ToyPhone", Vec2(3.7f, -3.3f));
    Wait(1.5f);
    EXPECT_NEAR(Find("ToyPhone")->XY().y, -3.3f, 0.5f);
}

TEST_F(MiniTownPuzzle, APickedPieceTappedAgainStopsPulsingAndNothingIsSwapped) {
    const Vec3 at = Piece(0)->object->LocalPosition();
    Tap(Name(0));
    Wait(0.25f);
    EXPECT_LT(Piece(0)->object->LocalScale().x, 0.99f) << "picked, it pulses";
    EXPECT_EQ(puzzle->selectPuzzle, Piece(0));
    Tap(Name(0));
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Piece(0)->object->LocalScale().x, 1);
    EXPECT_FALSE(puzzle->selectPuzzle);
    // A pulse that was only paused, or restarted by the second tap, would show within this second.
    Wait(1);
    EXPECT_FLOAT_EQ(Piece(0)->object->LocalScale().x, 1) << "and stays so";
    EXPECT_EQ(Piece(0)->object->LocalPosition(), at);
    EXPECT_FALSE(Heard("closeConfirm"));
}

TEST_F(MiniTownPuzzle, AThirdPieceSwapsWhileASwapIsMovingAndTheMovingPiecesIgnoreTaps) {
    // Places and indexes are noted before the first tap, because the swaps change them. Afterwards
    // each pair must have exchanged exactly these values.
    const Vec3 placeOf0 = Piece(0)->object->LocalPosition(), placeOf4 = Piece(4)->object->LocalPosition();
    const Vec3 placeOf6 = Piece(6)->object->LocalPosition(), placeOf7 = Piece(7)->object->LocalPosition();
    const int index0 = Piece(0)->nowIndex, index4 = Piece(4)->nowIndex;
    Tap(Name(0));
    Tap(Name(4));
    EXPECT_FALSE(Piece(0)->canClick && Piece(4)->canClick);
    Tap(Name(6));  // picked while 0 and 4 are on their way
    Tap(Name(7));
    WaitFrames(6);
    // Were this tap accepted, piece 4 would become the picked one and selectPuzzle would be set.
    Tap(Name(4));  // moving: nothing happens
    EXPECT_FALSE(puzzle->selectPuzzle);
    Wait(0.7f);
    EXPECT_EQ(Piece(0)->object->LocalPosition(), placeOf4);
    EXPECT_EQ(Piece(4)->object->LocalPosition(), placeOf0);
    EXPECT_EQ(Piece(6)->object->LocalPosition(), placeOf7);
    EXPECT_EQ(Piece(7)->object->LocalPosition(), placeOf6);
    EXPECT_EQ(Piece(0)->nowIndex, index4);
    EXPECT_EQ(Piece(4)->nowIndex, index0);
    EXPECT_TRUE(Piece(0)->canClick && Piece(4)->canClick) << "once swapped, they answer again";
}

TEST_F(MiniTownPuzzle, TheFlowerClosesOnOneTapAndOpensOnTheNextIgnoringTapsWhileItMoves) {
    const Ref<MW_OpenFlower> flower = Find<MW_OpenFlower>("OpenFlower");
    const Ref<Rig> rig = Find<Rig>("OpenFlower");
    EXPECT_EQ(rig->Current(), "huandong") << "it starts open";
    Tap("OpenFlower");
    EXPECT_EQ(rig->Current(), "dianji2");
    Wait(0.2f);
    // Were this tap accepted, the rig would turn to dianji1, the opening movement, instead of
    // finishing dianji2.
    Tap("OpenFlower");  // still closing: nothing happens
    EXPECT_FALSE(flower->isFlowering);
    Wait(1);
    EXPECT_EQ(rig->Current(), "dianji2");
    EXPECT_FLOAT_EQ(rig->Progress(), 1) << "closed, it holds its last frame";
    // Waits well past the end of the movement, to show that the closing animation neither loops
    // nor gives way to another.
    Wait(2);
    EXPECT_FLOAT_EQ(rig->Progress(), 1);
    EXPECT_TRUE(flower->canClick);

    Tap("OpenFlower");
    EXPECT_EQ(rig->Current(), "dianji1");
    Wait(1);
    EXPECT_EQ(rig->Current(), "huandong") << "open, it nods again";
    EXPECT_TRUE(flower->isFlowering);
    Tap("OpenFlower");
    EXPECT_EQ(rig->Current(), "dianji2") << "and closes again";
}

}  // namespace
