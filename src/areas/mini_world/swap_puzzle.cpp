/*
 * Runs a nine-piece picture puzzle in which two taps swap two pieces. Start reads the solved
 * places from the pieces' own positions and then scatters them. A piece's Tapped either picks it,
 * drops the pick or hands both pieces to SwitchPuzzle, with selectPuzzle on the puzzle as the
 * state they share. The swap routine moves both pieces, exchanges their nowIndex and asks
 * DecideFin, which calls Finish once all indices match.
 */
#include "areas/mini_world/swap_puzzle.h"

#include <algorithm>
#include <array>

#include "core/coroutine_helper.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/moves.h"
#include "engine/tween/scales.h"

REGISTER(MW_Puzzle);
REGISTER(MW_PuzzleItem);

namespace {
constexpr int kPieces = 9;
// The pulse goes from full size to 0.9 and back, half a second each way, so a whole beat takes one
// second.
constexpr float kPulseScale = 0.9f, kPulseSeconds = 0.5f;
constexpr float kUnpulseSeconds = 0.1f;
/// A swapped piece swells a little while it moves.
constexpr float kSwapScale = 1.1f, kSwellSeconds = 0.1f;
constexpr float kSwapSeconds = 0.5f;
/// From the start of a swap until the pieces shrink back.
constexpr float kShrinkAfter = 0.4f;
/// From the win until the reward shows.
constexpr float kRewardAfter = 1.7f;
}  // namespace

void MW_Puzzle::Describe(Fields& fields) {
    FIELDS(puzzleItems, startRandomList, effect, CompleteSpine, ShouJi);
}

void MW_Puzzle::Check(Problems& problems) const {
    REQUIRE_FIELDS(puzzleItems, effect, CompleteSpine, ShouJi);
    // Start indexes both lists up to kPieces, so both need exactly nine entries.
    problems.Require(puzzleItems.size() == kPieces && startRandomList.size() == kPieces, "nine pieces, nine places");
    // Sorting a copy makes a valid list read 0 to 8. With 0 named twice and 1 left out, index 1
    // holds 0 and is reported.
    std::vector<int> places = startRandomList;
    std::ranges::sort(places);
    for (int i = 0; i < int(places.size()); ++i) {
        if (places[i] != i) problems.Add("startRandomList names each place from 0 to 8 once");
    }
    if (CompleteSpine) CompleteSpine->RequireClips(problems, {"animation2"});
}

void MW_Puzzle::Start() {
    // The solved positions have to be read before any piece moves, since they are kept nowhere
    // else.
    std::vector<Vec3> places;
    places.reserve(puzzleItems.size());
    for (const Ref<MW_PuzzleItem>& piece : puzzleItems) places.push_back(piece->object->LocalPosition());
    for (int i = 0; i < kPieces; ++i) {
        const Ref<MW_PuzzleItem> piece = puzzleItems[i];
        // With the default list, piece 0 starts in place 2 and piece 3 already lies in its own
        // place.
        piece->endPosL = places[startRandomList[i]];
        piece->nowIndex = startRandomList[i];
        piece->puzzleCtrl = this;
    }
    for (const Ref<MW_PuzzleItem>& piece : puzzleItems) piece->object->SetLocalPosition(piece->endPosL);
}

void MW_Puzzle::SwitchPuzzle(Ref<MW_PuzzleItem> puzzleItem) {
    // The routine gets the picked piece as an argument, so clearing selectPuzzle right after does
    // not disturb the swap, and another pick can begin meanwhile.
    CoroutineUtils::StartCoroutine_z(SwitchPuzzleAnim(selectPuzzle, puzzleItem));
    selectPuzzle = nullptr;
}

// The later of the two is drawn on top, so the piece that was picked first passes over the other.
Routine MW_Puzzle::SwitchPuzzleAnim(Ref<MW_PuzzleItem> lastPuzzleItem, Ref<MW_PuzzleItem> puzzleItem) {
    PlaySound(Sound::closeConfirm);
    const std::array pair = {puzzleItem, lastPuzzleItem};
    for (const Ref<MW_PuzzleItem>& piece : pair) {
        piece->canClick = false;
        piece->object->SetSiblingIndex(kPieces * 2);
    }
    // Both targets are read before either move starts; otherwise a piece could be sent to a spot
    // that its partner has already left.
    puzzleItem->endPosL = lastPuzzleItem->object->LocalPosition();
    lastPuzzleItem->endPosL = puzzleItem->object->LocalPosition();
    for (const Ref<MW_PuzzleItem>& piece : pair) {
        piece->moveTween.Kill();
        // The picked piece is still in its endless pulse, and the swell takes over the same slot.
        piece->scaleTween.Replace(Scale(piece, kSwapScale, kSwellSeconds));
        piece->moveTween.Replace(MoveLocal(piece, piece->endPosL, kSwapSeconds).Ease(Easing::InOutQuad));
    }
    co_await Seconds(kShrinkAfter);
    for (const Ref<MW_PuzzleItem>& piece : pair) {
        piece->scaleTween.Replace(Scale(piece, 1, kSwellSeconds).Ease(Easing::InQuad));
    }
    // The waits of 0.4 and 0.1 seconds add up to the 0.5 of the move, so the pieces take taps
    // again when they are due to arrive.
    co_await Seconds(kSwellSeconds);
    for (const Ref<MW_PuzzleItem>& piece : pair) piece->canClick = true;
    // Until here both pieces count as being in their old places. Swapping piece 0 in place 2 with
    // piece 6 in place 0 brings piece 0 home and leaves piece 6 in place 2.
    std::swap(puzzleItem->nowIndex, lastPuzzleItem->nowIndex);
    DecideFin();
}

void MW_Puzzle::DecideFin() {
    for (int i = 0; i < kPieces; ++i) {
        if (puzzleItems[i]->nowIndex != i) return;
    }
    Finish();
}

// The reward stands on its own, beside the puzzle, which is hidden for the rest of the visit.
void MW_Puzzle::Finish() {
    // No piece may be picked while the win plays, or the finished picture could be scrambled
    // again.
    for (const Ref<MW_PuzzleItem>& piece : puzzleItems) piece->canClick = false;
    effect->SetActive(true);
    CompleteSpine->object->SetActive(true);
    CompleteSpine->PlayOnce("animation2");
    const Ref<MW_Puzzle> self = this;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo({this,
                                                                     [self] {
                                                                         self->ShouJi->SetActive(true);
                                                                         self->object->SetActive(false);
                                                                         self->CompleteSpine->object->SetActive(false);
                                                                     }},
                                                                    kRewardAfter));
}

void MW_PuzzleItem::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &MW_PuzzleItem::Tapped);
}

void MW_PuzzleItem::Tapped() {
    const Ref<MW_PuzzleItem> picked = puzzleCtrl->selectPuzzle;
    if (picked && picked != this) {
        puzzleCtrl->SwitchPuzzle(this);
    } else if (picked == this) {
        // A second tap on the picked piece puts it down without a swap.
        Unpulse();
        puzzleCtrl->selectPuzzle = nullptr;
    } else {
        puzzleCtrl->selectPuzzle = this;
        Pulse();
    }
}

void MW_PuzzleItem::Pulse() {
    scaleTween.Replace(Scale(this, kPulseScale, kPulseSeconds).Ease(Easing::InOutSine).Loops(-1, Yoyo));
}

void MW_PuzzleItem::Unpulse() {
    scaleTween.Replace(Scale(this, 1, kUnpulseSeconds));
}
