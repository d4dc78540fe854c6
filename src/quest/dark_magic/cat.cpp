/*
 * Trades a ball dropped in the vessel for a tool. Start hooks BallLanded to the vessel; it
 * destroys the ball, changes the animation and shows the tool, and HandOver then touches the tool
 * on the player's behalf. The rig may be missing, but Check demands the vessel and the tool.
 */
#include "quest/dark_magic/cat.h"

#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "interaction/vessel.h"
#include "quest/magic_tools.h"
#include "quest/quest_flow.h"
#include "quest/tools_in_rooms.h"

REGISTER(DM_Cat);

namespace {

constexpr const char* kWaiting = "huandong1";
constexpr const char* kHappy = "huandong";
constexpr const char* kPaws = "钥匙";

}  // namespace

void DM_Cat::Describe(Fields& fields) {
    FIELDS(catBallVessel, keyTC);
}

void DM_Cat::Check(Problems& problems) const {
    problems.Require(catBallVessel && keyTC, "needs its ball's place and its tool");
}

void DM_Cat::Start() {
    anim = object->GetInChildren<Rig>();
    if (anim) anim->Play(kWaiting);
    catBallVessel->onChildAddedFin.Add(this, &DM_Cat::BallLanded);
}

void DM_Cat::BallLanded(Ref<Goods> ball) {
    catBallVessel->Uncount(ball);
    ball->object->Destroy();
    if (anim) {
        anim->Play(kHappy);
        anim->SetSlotIndex(kPaws, 1);
    }
    // Once found, the tool is never handed over again: a restart brings back the ball, not the tool.
    const LToolStatesEnum state = ToolState(keyTC->lToolsEnum);
    // In any other state the ball is still used up, but nothing is given.
    if (state != LToolStatesEnum::Hide && state != LToolStatesEnum::ToUse) return;
    QuestFlow::Instance()->BringIntoPlay(keyTC->lToolsEnum);
    keyTC->SetCanDrag(false);
    keyTC->object->SetActive(true);
    Run(HandOver());
}

Routine DM_Cat::HandOver() {
    // The tool has only just been made active, so its touch waits two frames.
    co_await NextFrame();
    co_await NextFrame();
    keyTC->MyOnTouchDown();
}
