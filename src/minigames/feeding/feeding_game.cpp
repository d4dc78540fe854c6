/*
 * Leads the feeding game through its steps and moves the hand that supplies them. Reports arrive
 * at NextStepManager, which opens the kitchen, sends for a tool through Zg_HandManager or ends the
 * game. The hand gives each item to its own parent on arrival, so the same ItemIndex then finds
 * the child that followed. HintManager is separate and shows a drag from one point to another.
 */
#include "minigames/feeding/feeding_game.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/rig/rig.h"
#include "engine/tween/moves.h"
#include "interaction/tap_target.h"
#include "minigames/feeding/bottle.h"

REGISTER(Zg_Game);
REGISTER(Zg_HandManager);
REGISTER(HintManager);

namespace {

constexpr float kHandSeconds = 1, kLeaveKitchenSeconds = 1, kPointSeconds = 1.5f;

}  // namespace

void Zg_Game::Describe(Fields& fields) {
    FIELDS(Hint, handManager, baobao, babies, BG2, weinai);
}

void Zg_Game::StartStep(const std::string& name) {
    // The first baby stands unless a name matches; if several match, the last one wins.
    Ref<Object> baby = babies->Child(0);
    for (const Ref<Object>& each : babies->ChildList()) {
        if (each->name == name) baby = each;
    }
    baby->SetActive(true);
    skeletonAni = baby->GetInChildren<Rig>();
}

void Zg_Game::Start() {
    // Skipped if SetCharaName has already chosen a baby. Either way skeletonAni is set before a
    // feed needs it.
    if (!skeletonAni) StartStep({});
    baobao->OnMouseClick.Add(this, [this] { NextStepManager(Step::BabyTapped); });
    PlaySound(Sound::ZgGame_5);
}

void Zg_Game::NextStepManager(Step step) {
    switch (step) {
        case Step::BabyTapped: return Step1();
        case Step::LidOff: return Step2();
        case Step::WaterIn: return Step3();
        case Step::PowderIn: return handManager->MoveStart();
        case Step::Shaken: return Step4();
        case Step::Fed: return GameEnd();
    }
}

void Zg_Game::Step1() {
    baobao->canClick = false;
    BG2->SetActive(true);
    Hint->SetActive(true);
}

void Zg_Game::Step2() {
    handManager->MoveEndTween();
}

void Zg_Game::Step3() {
    handManager->MoveEndTween();
}

void Zg_Game::Step4() {
    handManager->MoveStart1({this, [this] {
                                 weinai->object->SetParent(handManager->object);
                                 weinai->object->SetLocalPosition(weinai->setp1EndPos);
                             }});
    // The hand also takes 1 second to withdraw, so the kitchen closes at about the time it turns
    // back with the bottle.
    After(kLeaveKitchenSeconds, [this] { BG2->SetActive(false); });
}

void Zg_HandManager::MoveEndTween() {
    const Ref<Object> item = Child(ItemIndex);
    item->SetActive(true);
    GlideTo(EndPos).OnComplete(this, [this, item] {
        item->Get<TouchItem>()->canTouch = true;
        // The item leaves the hand before the hand glides off, or it would be carried away again.
        item->SetParent(Parent());
        GlideTo(StartPos);
    });
}

void Zg_HandManager::MoveStart() {
    GlideTo(StartPos).OnComplete(this, [this] {
        // The index moves on only here, because this child is hidden and stays in the hand instead
        // of being given away.
        Child(ItemIndex++)->SetActive(false);
        MoveEndTween();
    });
}

void Zg_HandManager::MoveStart1(const CallBack<>& load) {
    GlideTo(StartPos).OnComplete(this, [this, load] {
        // This has to come before MoveEndTween, which looks up the child to bring as soon as it is
        // called.
        load();
        MoveEndTween();
    });
}

Tween Zg_HandManager::GlideTo(Vec3 place) {
    return MoveTween.Replace(MoveLocal(this, place, kHandSeconds));
}

void HintManager::ResetPos(Vec2 start, Vec2 end) {
    StartPos = start;
    EndPos = end;
    PlayMove();
}

void HintManager::PlayMove() {
    // An earlier run may have left the pointer at EndPos, so each run puts it back first.
    MoveItem->SetXY(StartPos);
    MoveItem->SetActive(true);
    MoveTweene.Replace(Move(MoveItem, EndPos, kPointSeconds)).OnComplete(this, [this] { Stop(); });
}

void HintManager::Stop() const {
    MoveTweene.Kill();
    MoveItem->SetActive(false);
}
