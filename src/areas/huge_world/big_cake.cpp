#include "areas/huge_world/big_cake.h"

#include <utility>

#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"

REGISTER(HW_DragEatCake);

void HW_DragEatCake::Describe(Fields& fields) {
    DragToCreateSth::Describe(fields);
    FIELDS(SR, sprs);
}

void HW_DragEatCake::Check(Problems& problems) const {
    DragToCreateSth::Check(problems);
    REQUIRE_FIELDS(SR, sprs);
}

// In place of the supply's own start: a press makes a piece only where there is cake.
void HW_DragEatCake::Start() {
    downPosY_W = SR->Bounds().min.y;
    ResetCake();
    // A cake bitten in the huge world is whole when the child comes back.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (DontDestory::Instance()->lastSceneName == SceneNameType::HugeWorld && isEated) ResetCake();
    });
    MyOnTouchDown.Add(this, &HW_DragEatCake::MouseDown);
}

bool HW_DragEatCake::CanTouchAt(Vec2 world) {
    return CanTouch() && spriteStamp && IsSolidAt(*SR, world);
}

void HW_DragEatCake::MouseDown() {
    const Vec2 at = startTouchPos_W.xy();
    if (!spriteStamp || !IsSolidAt(*SR, at)) return;
    isEated = true;
    GameObjectPool::Instance()->CreateObject(MyGlobal::StarColor_Effect(), {at, 0});
    ToCreateSth();
    spriteStamp->StampAtPos(at);
    DelayToReset(kRegrowSeconds);
    if (spriteStamp->GetStampProgress() >= kGoneBelow) return;
    spriteStamp.reset();
    SetCanDrag(false);
    SR->color = {0, 0, 0, 0};
    DelayToReset(kGoneSeconds);
}

void HW_DragEatCake::ResetCake() {
    isEated = false;
    spriteStamp.reset();
    SR->sprite = NewSpr();
    spriteStamp.emplace(SR);
    const Vec3 at = SR->object->Position();
    SR->object->SetPosition({at.x, downPosY_W + SR->Bounds().Size().y / 2, at.z});
}

void HW_DragEatCake::DelayToReset(float delay) {
    delayResetCoro.Stop();
    delayResetCoro = RunFor(this, Delay(Seconds(delay), {this, [this] {
                                                             ResetCake();
                                                             SetCanDrag(true);
                                                             SR->color = {1, 1, 1, 1};
                                                             GameObjectPool::Instance()->CreateObject(
                                                                 MyGlobal::BigSmoke_Effect(), SR->object->Position());
                                                         }}));
}

// A round shuffles the pictures in place; with fewer than two there is nothing to shuffle.
Sprite HW_DragEatCake::NewSpr() {
    if (sprsRandom.empty()) {
        sprsRandom = sprs;
        const int size = int(sprsRandom.size());
        for (int i = 0; i < size && size >= 2; ++i) {
            const Sprite taken = sprsRandom[i];
            sprsRandom.erase(sprsRandom.begin() + i);
            sprsRandom.insert(sprsRandom.begin() + Random::Int(0, size - 1), taken);
        }
    }
    Sprite next = std::move(sprsRandom.front());
    sprsRandom.erase(sprsRandom.begin());
    return next;
}
