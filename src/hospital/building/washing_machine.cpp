/*
 * Runs a wash once two conditions meet, a paid coin and a shut door. `CanUse` handles the coin and
 * `ChangeOpenClose` the door, and whichever comes second calls `RotateFunc`, which locks the door
 * through `canClick` and turns the drum. `Rinsed` ends the wash, unlocks the door and leaves
 * `GangXiWan` set for the next opening.
 */
#include "hospital/building/washing_machine.h"

#include <utility>

#include "behaviours/coin_slot.h"
#include "core/game_object_pool.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/log.h"
#include "engine/content/require_fields.h"
#include "engine/tween/rotations.h"
#include "interaction/vessel.h"

REGISTER(XiYiJiCtrl);

void XiYiJiCtrl::Describe(Fields& fields) {
    OpenCloseShelf_Coll::Describe(fields);
    FIELDS(Bubble, MyBubble, YiFuVessel, rmbVessel);
}

void XiYiJiCtrl::Check(Problems& problems) const {
    OpenCloseShelf_Coll::Check(problems);
    REQUIRE_FIELDS(Bubble, MyBubble, YiFuVessel, rmbVessel);
    problems.Require(YiFuVessel && YiFuVessel->Get<Vessel>(), "the drum needs a Vessel for the clothes");
}

void XiYiJiCtrl::Start() {
    OpenCloseShelf_Coll::Start();
    rmbVessel->OpenFunc.Add(this, &XiYiJiCtrl::CanUse);
    YiFuVessel->Get<Vessel>()->onChildAdded.Add(this, [this](Ref<Goods>) { rmbVessel->MoneyPao->Show(); });
    rmbVessel->MoneyPao->Hide();
}

void XiYiJiCtrl::ChangeOpenClose(bool open, bool isInit) {
    OpenCloseShelf_Coll::ChangeOpenClose(open, isInit);
    if (!open && isCanUse) RotateFunc();
    // The exchange clears the flag as it reads it, so a second opening after the same wash lets
    // out no bubbles.
    if (open && std::exchange(GangXiWan, false)) {
        GameObjectPool::Instance()->CreateObject(MyBubble, object->Position() + Vec3(0, kBubblesRise, 0), object);
    }
}

void XiYiJiCtrl::CanUse(bool canUse) {
    isCanUse = canUse;
    if (!isOpened && !IsWashing()) RotateFunc();
}

void XiYiJiCtrl::RotateFunc() {
    if (IsWashing()) return;
    // The coin is spent now, so that one paid while the drum turns is kept for the next wash.
    isCanUse = false;
    // `IsWashing` reads this too, so clearing it also keeps a second wash from starting over this
    // one.
    canClick = false;
    PlaySound(Sound::XiYiJiXi);
    SetActive(Bubble, true);
    // Five full turns of one second each bring the drum back to the angle it started from.
    RotateBy(YiFuVessel, -360, kTurnSeconds).Ease(Linear).Loops(kTurns).OnComplete(this, &XiYiJiCtrl::Rinsed);
}

void XiYiJiCtrl::Rinsed() {
    canClick = true;
    SetActive(Bubble, false);
    GangXiWan = true;
    LogDebug("---旋转完毕->{}", Bubble->IsActive());
    for (const Ref<Object>& item : YiFuVessel->Children()) {
        if (const Ref<Object> dirt = item->Find("zha")) SetActive(dirt, false);
    }
}
