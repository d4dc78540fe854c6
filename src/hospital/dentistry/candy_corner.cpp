#include "hospital/dentistry/candy_corner.h"

#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"

REGISTER(St_ClickEatCandy);

void St_ClickEatCandy::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(SR, resetSmoke);
}

void St_ClickEatCandy::Check(Problems& problems) const {
    REQUIRE_FIELDS(SR, resetSmoke);
}

void St_ClickEatCandy::Start() {
    MyCollButton::Start();
    intact_ = SR->sprite;
    ResetCake();
    // A candy bitten in the dentistry is whole when the child comes back.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (DontDestory::Instance()->lastSceneName == SceneNameType::MagicStation && isEated) ResetCake();
    });
}

bool St_ClickEatCandy::CanClickAt(Vec2 world) {
    return canClick && IsSolidAt(*SR, world);
}

void St_ClickEatCandy::MouseDown() {
    if (!spriteStamp) return;
    isEated = true;
    GameObjectPool::Instance()->CreateObject(MyGlobal::StarColor_Effect(), {mouseDownPos_W, 0});
    PlaySound(Sound::eatFood1);
    spriteStamp->StampAt(mouseDownPos_W);
    DelayToReset(kRegrowSeconds);
    if (spriteStamp->Left() >= kGoneBelow) return;
    spriteStamp.reset();
    canClick = false;
    SR->color = {0, 0, 0, 0};
    DelayToReset(kGoneSeconds);
}

void St_ClickEatCandy::ResetCake() {
    isEated = false;
    SR->sprite = intact_;
    spriteStamp.reset();
    spriteStamp.emplace(SR);
}

void St_ClickEatCandy::DelayToReset(float delay) {
    pendingReset_.Stop();
    pendingReset_ = RunFor(this, Delay(Seconds(delay), {this, [this] {
                                                            ResetCake();
                                                            canClick = true;
                                                            SR->color = {1, 1, 1, 1};
                                                            GameObjectPool::Instance()->CreateObject(
                                                                resetSmoke, SR->object->Position());
                                                        }}));
}
