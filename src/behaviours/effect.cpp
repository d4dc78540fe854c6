#include "behaviours/effect.h"

#include "core/game_object_pool.h"

REGISTER(Effect);

void Effect::OnDisable() {
    // Hidden with its room, it must still end on time, or the pool would never get it back.
    if (object->IsActive()) return;
    if (destroyType != DestroyType::destroy) hide_Coro.Stop();
    onCollect.Clear();
}

void Effect::DelayDestroy(DestroyType type, float delay) {
    destroyType = type;
    delayTime = delay;
    hide_Coro.Stop();
    hide_Coro = After(delay, [this] { End(); });
}

void Effect::End() {
    onCollect();
    switch (destroyType) {
        case DestroyType::gameobjectPoolCollect: return GameObjectPool::Instance()->MyDestory(object);
        case DestroyType::destroy: return object->Destroy();
        case DestroyType::justHide: return object->SetActive(false);
    }
}
