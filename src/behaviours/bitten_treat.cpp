#include "behaviours/bitten_treat.h"

#include <utility>

#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"

void BittenTreat::Start(Owner owner, Rules rules) {
    owner_ = owner;
    rules_ = std::move(rules);
    Renew();
    MyEvent::Instance()->startLoadingScene.Add(owner, [this] {
        if (DontDestory::Instance()->lastSceneName == rules_.room && isEated_) Renew();
    });
}

bool BittenTreat::CanBiteAt(Vec2 world) const {
    return stamp_ && IsSolidAt(*rules_.SR, world);
}

void BittenTreat::BiteAt(Vec2 world, const std::function<void()>& alongside) {
    if (!CanBiteAt(world)) return;
    isEated_ = true;
    GameObjectPool::Instance()->CreateObject(MyGlobal::StarColor_Effect(), {world, 0});
    if (alongside) alongside();
    stamp_->StampAtPos(world);
    GrowBackIn(rules_.regrowSeconds);
    if (stamp_->GetStampProgress() >= kGoneBelow) return;
    stamp_.reset();
    rules_.touchable(false);
    rules_.SR->color = {0, 0, 0, 0};
    GrowBackIn(rules_.goneSeconds);
}

void BittenTreat::Renew() {
    isEated_ = false;
    stamp_.reset();
    rules_.renew();
    stamp_.emplace(rules_.SR);
}

void BittenTreat::GrowBackIn(float seconds) {
    growBack_.Stop();
    growBack_ = RunFor(owner_, Delay(Seconds(seconds), {owner_, [this] {
                                                            Renew();
                                                            rules_.touchable(true);
                                                            rules_.SR->color = {1, 1, 1, 1};
                                                            GameObjectPool::Instance()->CreateObject(
                                                                rules_.smoke, rules_.SR->object->Position());
                                                        }}));
}
