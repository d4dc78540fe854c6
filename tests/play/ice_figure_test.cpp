/*
 * Plays the sea hall's ice puzzle from the outside: blocks are tapped open, the pieces that fall
 * out are carried to the figure, and the third one in place completes it. The tests share the
 * helpers for breaking, carrying and checking, and each must enter the hall first. Progress lives
 * in two places: the pieces in place outlast a change of room, while a restart knows just the
 * saved unlockIceMermaid flag. That is why the tests leave the room in one case and restart in
 * others.
 */
#include "core/record/save_read_info.h"
#include "interaction/goods.h"
#include "play/play_test.h"

namespace {

/// Each ice block, the piece inside it and the slot that piece goes back into.
struct Piece {
    const char *block, *piece, *slot;
};
// Tests pick entries by index, so the order matters: 0 is the tail, 1 the body, 2 the head.
constexpr Piece kPieces[] = {
    {"IceBlockTail", "IceTail", "IceFigure/Tail"},
    {"IceBlockBody", "IceBody", "IceFigure/Body"},
    {"IceBlockHead", "IceHead", "IceFigure/Head"},
};

class IceFigure : public PlayTest {
protected:
    // The first-visit flag is cleared before entering, so the room opens with it already off. Call
    // this again after every Restart.
    void EnterTheSeaHall() {
        Record().FirstEnterSchool = false;
        Enter("School", 2);
    }
    void Break(const Piece& piece) {
        Reveal(piece.block);
        Tap(piece.block);
        Wait(1);
    }
    // Expects nothing about the outcome, so it serves for a refused piece as well as for an
    // accepted one.
    void PutBack(const Piece& piece) {
        Carry(piece.piece, piece.slot);
        Wait(1.5f);
    }
    // Compares parents, not positions: a piece merely lying over its slot does not count.
    bool IsInItsSlot(const Piece& piece) { return Find(piece.piece)->Parent() == Find(piece.slot); }
    // Holds for any unfinished figure, with no piece in as well as with one.
    void ExpectOutlineOnly() {
        EXPECT_TRUE(IsShown("IceFigure/Outline"));
        EXPECT_FALSE(IsShown("IceFigure/Figure"));
        EXPECT_FALSE(IsShown("IceFigure/Circle"));
    }
};

TEST_F(IceFigure, ABlockBreaksOnceAndDropsItsPieceOntoTheFloor) {
    EnterTheSeaHall();
    EXPECT_FALSE(IsShown("IceTail"));
    TakeTrace();
    Break(kPieces[0]);
    EXPECT_TRUE(Heard("clickShaoBei"));
    EXPECT_FALSE(IsShown(kPieces[0].block));
    EXPECT_TRUE(IsShown("IceTail"));
    EXPECT_TRUE(IsInView("IceTail"));
    EXPECT_FALSE(Find<Goods>("IceTail")->IsSettling()) << "it has come to rest on the floor";
}

TEST_F(IceFigure, APieceGoesOnlyIntoItsOwnSlot) {
    EnterTheSeaHall();
    Break(kPieces[2]);
    // A made-up entry pairs the head with the tail's slot. The head must neither stay there nor
    // jump to its own slot.
    PutBack({kPieces[2].block, kPieces[2].piece, kPieces[0].slot});
    EXPECT_NE(Find("IceHead")->Parent(), Find("IceFigure/Tail"));
    EXPECT_NE(Find("IceHead")->Parent(), Find("IceFigure/Head"));

    TakeTrace();
    PutBack(kPieces[2]);
    EXPECT_TRUE(IsInItsSlot(kPieces[2]));
    EXPECT_TRUE(Heard("unlockFurniture"));
    EXPECT_FALSE(Find("IceHead")->Get<Goods>()) << "a piece in place is no longer a toy";
    ExpectOutlineOnly();
}

TEST_F(IceFigure, AllPiecesInPlaceMakeTheFigureWholeForGood) {
    EnterTheSeaHall();
    // All three blocks are broken but the head is left lying, so after the room change it can be
    // carried without breaking its block again.
    for (const Piece& piece : kPieces) Break(piece);
    PutBack(kPieces[0]);
    PutBack(kPieces[1]);

    // Leaving and coming back keeps what is in place, and saves nothing yet.
    Enter("SelectRoom");
    EnterTheSeaHall();
    EXPECT_TRUE(IsInItsSlot(kPieces[0]) && IsInItsSlot(kPieces[1]));
    EXPECT_FALSE(Record().unlockIceMermaid);

    TakeTrace();
    PutBack(kPieces[2]);
    EXPECT_TRUE(Record().unlockIceMermaid);
    // The raw string keeps the backslash, because the quote is escaped in the saved text.
    EXPECT_TRUE(IsOnDisk(R"(unlockIceMermaid\":true)")) << "saved at once, not only when the game is closed";
    EXPECT_TRUE(Heard("needDone"));
    EXPECT_TRUE(IsShown("IceFigure/Figure"));
    EXPECT_TRUE(IsShown("IceFigure/Circle"));
    EXPECT_FALSE(IsShown("IceFigure/Outline"));
    for (const Piece& piece : kPieces) EXPECT_FALSE(IsShown(piece.slot)) << piece.slot;

    Restart();
    EnterTheSeaHall();
    EXPECT_TRUE(IsShown("IceFigure/Figure"));
    EXPECT_TRUE(IsShown("IceFigure/Circle"));
    EXPECT_FALSE(IsShown("IceFigure/Outline"));
    for (const Piece& piece : kPieces) {
        EXPECT_FALSE(IsShown(piece.slot)) << piece.slot;
        EXPECT_FALSE(IsShown(piece.block)) << piece.block;
    }
}

TEST_F(IceFigure, ARestartWithAPieceMissingPutsEveryPieceBackInItsBlock) {
    EnterTheSeaHall();
    Break(kPieces[0]);
    Break(kPieces[1]);
    PutBack(kPieces[0]);
    PutBack(kPieces[1]);

    // Two of three pieces were in, so the flag was never set and the restart has nothing to
    // restore them from.
    Restart();
    EnterTheSeaHall();
    ExpectOutlineOnly();
    for (const Piece& piece : kPieces) {
        EXPECT_TRUE(IsShown(piece.block)) << piece.block;
        EXPECT_FALSE(IsShown(piece.piece)) << piece.piece;
        EXPECT_TRUE(IsShown(piece.slot)) << piece.slot;
    }
    Break(kPieces[0]);
    PutBack(kPieces[0]);
    EXPECT_TRUE(IsInItsSlot(kPieces[0]));
    EXPECT_FALSE(Record().unlockIceMermaid);
}

}  // namespace
