/*
 * Opens the stable once the horse has been fed its tool. Start sets the bubble, the horse and the
 * door from the lock state, so a stable fed earlier is shown open, and TakeOpenLook does the same
 * when the twin is fed. A tool fed here glides into the mouth first; Eaten then opens the door and
 * also makes the horse stand up.
 */
#include "areas/wonder_room/stable.h"

#include "areas/wonder_room/horse.h"
#include "behaviours/cabinets.h"
#include "behaviours/hint_bubble.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "interaction/goods.h"

REGISTER(WR_HorseMouth);

namespace {

constexpr float kIntoMouthSeconds = 0.2f;

}  // namespace

void WR_HorseMouth::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(hintBubble, door, horseGoods);
}

void WR_HorseMouth::Reset() {
    Mytitle = _MyTitleEnum::food;
    pointCount = 1;
}

void WR_HorseMouth::Check(Problems& problems) const {
    LToVessel::Check(problems);
    problems.Require(hintBubble && door && horseGoods, "needs its bubble, the stable's door and the horse");
    problems.Require(!horseGoods || horseGoods->Get<DG_Horse>(), "its horse needs a DG_Horse");
    problems.Require(!object->ChildList().empty(), "needs the point where the tool goes in");
}

void WR_HorseMouth::Start() {
    LToVessel::Start();
    hintBubble->object->SetActive(!IsUnlock());
    horseGoods->SetCanDrag(IsUnlock());
    // IsUnlock is asked again when this runs, a frame later, so the door follows the state of that
    // moment.
    After(NextFrame(), [this] { door->ChangeOpenClose(IsUnlock()); });
    // Its twin may take the tool in another place: then this stable stands open too.
    onUnlockedElsewhere.Add(this, &WR_HorseMouth::TakeOpenLook);
}

void WR_HorseMouth::TakeOpenLook() {
    hintBubble->object->SetActive(false);
    horseGoods->SetCanDrag(true);
    door->ChangeOpenClose(true);
}

Ref<DG_Horse> WR_HorseMouth::Horse() const {
    return horseGoods->Get<DG_Horse>();
}

void WR_HorseMouth::HowDoInVessel(Ref<Goods> tool, Vec3) {
    // Keeps the tool from being pulled out again during its 0.2 s glide.
    tool->SetCanDrag(false);
    tool->MoveLocalTo(Child(0)->LocalPosition(), kIntoMouthSeconds).OnComplete(this, [this, tool] { Eaten(tool); });
}

void WR_HorseMouth::Eaten(Ref<Goods> tool) {
    Spawn(MyGlobal::Smoke_Food(), Child(0)->Position());
    Uncount(tool);
    GameObjectPool::Instance()->MyDestory(tool->object);
    // The bubble is switched off only when its hiding reports back, so that the hiding can be
    // seen.
    hintBubble->HideHint({this, [this] { hintBubble->object->SetActive(false); }});
    door->ChangeState(true);
    if (const Ref<Object> light = door->object->Find("guang")) light->SetActive(true);
    horseGoods->SetCanDrag(true);
    // Going through ChangeHorseState also holds back taps on the horse until it has stood up.
    Horse()->ChangeHorseState(true);
}
