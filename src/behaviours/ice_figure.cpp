/*
 * Rebuilds a figure from pieces found in blocks of ice, and remembers it in the saved record. A
 * broken block releases its piece, a slot takes it in two stages, and the last slot to finish
 * completes the figure. Once the record is set, Start shows the whole figure at once and the
 * blocks remove themselves.
 */
#include "behaviours/ice_figure.h"

#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "interaction/tap_target.h"

REGISTER(St_IceMermaid);
REGISTER(St_IcePuzzle);
REGISTER(St_IM_PuzzleItem);

void St_IceMermaid::Describe(Fields& fields) {
    FIELDS(puzzelVessels, finEffect, mermaid_Line, mermaid, circle, finishSound);
}

void St_IceMermaid::Check(Problems& problems) const {
    REQUIRE_FIELDS(puzzelVessels, mermaid_Line, mermaid, circle);
    problems.Require(bool(circle->Get<Collider>()), "circle needs a collider");
    for (const Ref<Vessel>& slot : puzzelVessels) {
        problems.Require(bool(slot->Get<Renderer>()), "each slot needs the picture of its filled piece");
        problems.Require(slot->putInEase != Easing::Unset, "a slot must move its piece into place");
    }
}

bool St_IceMermaid::IsDone() {
    return Record().unlockIceMermaid;
}

void St_IceMermaid::Start() {
    const bool done = IsDone();
    // Counts down the work left: SlotCompleted takes slots out, and the figure is whole when none
    // remain. With the figure done it is not filled, and no slot is listened to.
    if (!done) lockedVessels = puzzelVessels;
    SetActive(mermaid_Line, !done);
    SetActive(mermaid, done);
    SetActive(circle, done);
    for (const Ref<Vessel>& slot : puzzelVessels) {
        slot->Get<Renderer>()->SetEnabled(done);
        SetActive(slot->object, !done);
        if (done) continue;
        slot->onChildAdded.Add(this, [this, slot](Ref<Goods> piece) { SlotFilled(slot, piece); });
        slot->onChildAddedFin.Add(this, [this, slot](Ref<Goods> piece) { SlotCompleted(slot, piece); });
    }
}

// First stage, while the piece is still on its way: the slot is closed to other pieces and this
// one can't be dragged out again before SlotCompleted runs.
void St_IceMermaid::SlotFilled(Ref<Vessel> slot, Ref<Goods> piece) {
    slot->SetVesselCanUse(false);
    piece->SetCanDrag(false);
}

void St_IceMermaid::SlotCompleted(Ref<Vessel> slot, Ref<Goods> piece) {
    // A slot counts once. A repeated event would otherwise bring another star and, with the list
    // already empty, run Complete again.
    if (!Contains(lockedVessels, slot)) return;
    const Ref<Renderer> picture = slot->Get<Renderer>();
    picture->SetEnabled(true);
    // From here the slot's own picture stands for the piece, so the toy is no longer needed.
    piece->DestroyComponent();
    std::erase(lockedVessels, slot);
    Spawn(MyGlobal::StarColor_Effect(), {picture->Bounds().Center(), 0});
    if (lockedVessels.empty()) Complete();
}

void St_IceMermaid::Complete() {
    // Saved ahead of the show, so that the figure is kept even if the room is left while the
    // effects still play.
    Record().unlockIceMermaid = true;
    SaveRecord();
    PlaySound(finishSound);
    SetActive(finEffect, true);
    for (const Ref<Vessel>& slot : puzzelVessels) SetActive(slot->object, false);
    SetActive(mermaid_Line, false);
    SetActive(mermaid, true);
    SetActive(circle, true);
    Spawn(MyGlobal::UnlockStarEffect(), {circle->Get<Collider>()->Bounds().Center(), 0}, circle->Parent());
}

void St_IcePuzzle::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(mermaidPuzzleItem, breakSound, breakEffect);
}

void St_IcePuzzle::Check(Problems& problems) const {
    Toys::Check(problems);
    REQUIRE_FIELDS(mermaidPuzzleItem);
    problems.Require(bool(Get<MyCollButton>()), "needs a MyCollButton to be broken");
}

void St_IcePuzzle::Start() {
    if (St_IceMermaid::IsDone()) {
        object->Destroy();
        return;
    }
    Toys::Start();
    Get<MyCollButton>()->OnMouseClick.Add(this, &St_IcePuzzle::Break);
}

void St_IcePuzzle::Break() {
    const Ref<Goods> piece = mermaidPuzzleItem;
    SetActive(piece->object, true);
    // The piece was hidden until now and may not have been set up, which has to happen before it
    // is placed and dropped. The check avoids doing it twice.
    if (!piece->isInit) piece->InitAll();
    piece->object->SetPosition(object->Position());
    // Lets the piece go from where the block stands, as if a finger had released it there.
    piece->HitVessel();
    PlaySound(breakSound);
    if (breakEffect) Spawn(breakEffect, object->Position());
    object->Destroy();
}
