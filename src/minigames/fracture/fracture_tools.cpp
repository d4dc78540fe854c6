/*
 * Runs the two fracture tools, which look each held frame for a named object under them and raise
 * `NextStep` when a stage is over. One carries a single piece at a time and changes the name it
 * looks for once the big gap is full. The other passes the game's index to a `PutManager` as its
 * count, puts once, and either finishes there or waits for the taps.
 */
#include "minigames/fracture/fracture_tools.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/tween/rotations.h"
#include "minigames/fracture/fracture_game.h"
#include "minigames/fracture/fracture_targets.h"

REGISTER(Gz_Niezi);
REGISTER(Gz_BD);

namespace {

constexpr float kGripAngle = -25, kTurnSeconds = 0.3f;
constexpr float kWinSeconds = 1;

}  // namespace

void Gz_Niezi::Describe(Fields& fields) {
    GameTool::Describe(fields);
    FIELDS(bigGapPieces, smallGapPieces);
}

void Gz_Niezi::Hint() {
    TurnTo(kGripAngle).Loops(kForever, Yoyo);
}

void Gz_Niezi::PickUp() {
    TurnTo(kGripAngle);
    MoveToGameRoot();
}

void Gz_Niezi::PutDown() {
    TurnTo(0);
}

Tween Gz_Niezi::TurnTo(float angle) {
    // `Hint` swings the tool for ever, so the old tween must end before a new turn starts, or both
    // would drive the same angle.
    KillTweensOf(object);
    return Rotate(this, angle, kTurnSeconds);
}

void Gz_Niezi::Work() {
    const Ref<Object> tip = Child(1);
    if (!carried_) {
        if (const Ref<Object> piece = TargetAt(tip, TakeName)) Take(piece);
    } else if (const Ref<Object> gap = TargetAt(tip, Step == Stage::BigGap ? PutName1 : PutName2)) {
        Place(gap);
    }
}

void Gz_Niezi::Take(Ref<Object> piece) {
    if (Step == Stage::BigGap) {
        PlaySound(Sound::jiaZouLeaf);
        TheGame()->ShowEffect(piece);
    }
    carried_ = piece;
    piece->SetParent(Child(0));
    piece->SetLocalPosition({});
    piece->Get<HintItem>()->EndPlay();
}

void Gz_Niezi::Place(Ref<Object> gap) {
    // Emptying `carried_` here lets the next frame's `Work` look for a piece again.
    const Ref<Object> piece = std::exchange(carried_, {});
    if (Step == Stage::BigGap) {
        piece->SetParent(gap);
        piece->SetLocalPosition({});
        piece->SetLocalAngle(0);
    } else {
        piece->SetActive(false);
        gap->Get<PutManager>()->Put();
    }

    ++placed_;
    // With 4 and 2 pieces, the fourth placing switches to the small gap and the sixth ends the
    // work; the others return below without sound or event.
    if (placed_ == bigGapPieces) {
        Step = Stage::SmallGap;
    } else if (placed_ == bigGapPieces + smallGapPieces) {
        Step = Stage::Done;
        LetGo();
    } else {
        return;
    }
    PlaySound(Sound::setpEffectSound);
    NextStep();
}

void Gz_BD::PickUp() {
    MoveToGameRoot();
    TheGame<Gz_Game>()->handManager->MoveStart();
}

void Gz_BD::Work() {
    const Ref<Object> arm = TargetAt(object, PutName2);
    const Ref<PutManager> dressing = arm ? arm->Get<PutManager>() : nullptr;
    if (!dressing) return;

    dressing->PutCount = TheGame<Gz_Game>()->bdIndex;
    // One above the count, so the single `Put` reaches it: with an index of 2, the count becomes 3
    // and the hint, if there is one, shows at once.
    dressing->PutMax = dressing->PutCount + 1;
    dressing->Put();
    LetGo();
    object->SetActive(false);
    if (dressing->isPlay) {
        dressing->StepPlay.Add(this, [this] { After(kWinSeconds, [this] { NextStep(); }); });
    } else {
        NextStep();
    }
}
