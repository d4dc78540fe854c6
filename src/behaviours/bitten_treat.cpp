/*
 * Each bite presses a hole into the picture through spriteStamp and restarts a single timer that
 * ends in a whole treat. spriteStamp also holds the state: while it is empty the treat is gone and
 * CanBiteAt refuses every point. Start comes first, since the other methods use the rules and
 * owner it stores.
 */
#include "behaviours/bitten_treat.h"

#include <utility>

#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"

void BittenTreat::Start(Owner owner, Rules rules) {
    owner_ = owner;
    rules_ = std::move(rules);
    ResetCake();
    MyEvent::Instance()->startLoadingScene.Add(owner, [this] {
        if (DontDestory::Instance()->lastSceneName == rules_.room && isEated) ResetCake();
    });
}

bool BittenTreat::CanBiteAt(Vec2 world) const {
    return spriteStamp && IsSolidAt(*rules_.SR, world);
}

void BittenTreat::BiteAt(Vec2 world, const std::function<void()>& alongside) {
    if (!CanBiteAt(world)) return;
    isEated = true;
    GameObjectPool::Instance()->CreateObject(MyGlobal::StarColor_Effect(), {world, 0});
    if (alongside) alongside();
    spriteStamp->StampAtPos(world);
    DelayToReset(rules_.regrowSeconds);
    // Exactly 0.3 left still counts as a treat. At 0.29 it goes, and the second DelayToReset
    // replaces the regrow wait set just above.
    if (spriteStamp->GetStampProgress() >= kGoneBelow) return;
    spriteStamp.reset();
    rules_.touchable(false);
    rules_.SR->color = {0, 0, 0, 0};
    DelayToReset(rules_.goneSeconds);
}

void BittenTreat::ResetCake() {
    isEated = false;
    // The old stamp goes before renew changes the picture, and the new one is built on what renew
    // has shown. A due grow-back keeps running, as it alone restores colour and touch.
    spriteStamp.reset();
    rules_.renew();
    spriteStamp.emplace(rules_.SR);
}

void BittenTreat::DelayToReset(float seconds) {
    delayResetCoro.Stop();
    delayResetCoro = RunFor(owner_, Delay(Seconds(seconds), {owner_, [this] {
                                                                 ResetCake();
                                                                 rules_.touchable(true);
                                                                 rules_.SR->color = {1, 1, 1, 1};
                                                                 GameObjectPool::Instance()->CreateObject(
                                                                     rules_.smoke, rules_.SR->object->Position());
                                                             }}));
}
