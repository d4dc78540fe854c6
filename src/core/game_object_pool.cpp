#include "core/game_object_pool.h"

namespace {

constexpr float kCleanUpSeconds = 30;

bool IsGone(Ref<Object> pooled) {
    return !pooled;
}
bool IsFree(Ref<Object> pooled) {
    return pooled && !pooled->IsActive();
}

}  // namespace

Ref<Object> GameObjectPool::CreateObject(const Template& source, Vec3 position, Ref<Object> parent, float angle) {
    return source ? CreateObject(source.Name(), source, position, parent, angle) : nullptr;
}

Ref<Object> GameObjectPool::CreateObject(const std::string& key, const Template& source, Vec3 position,
                                         Ref<Object> parent, float angle) {
    if (!source) return {};
    return Take(key, position, parent, angle, [&] { return Instantiate(source, position, parent, angle); });
}

Ref<Object> GameObjectPool::CreateObject(Ref<Object> model, Vec3 position, Ref<Object> parent, float angle) {
    return Take(model->name, position, parent, angle, [&] {
        const Ref<Object> copy = model->Copy(parent);
        copy->SetPosition(position);
        copy->SetAngle(angle);
        return copy;
    });
}

Ref<Object> GameObjectPool::CreateFresh(Ref<Object> model, Vec3 position, Ref<Object> parent) {
    const Ref<Object> copy = model->Copy(parent);
    copy->SetPosition(position);
    copy->SetActive(true);
    std::erase_if(oneOffs_, IsGone);
    oneOffs_.push_back(copy);
    return copy;
}

Ref<Object> GameObjectPool::Take(const std::string& key, Vec3 position, Ref<Object> parent, float angle,
                                 const std::function<Ref<Object>()>& make) {
    Ref<Object> pooled = FindUsable(key);
    if (pooled) {
        pooled->SetParent(parent);
        pooled->SetPosition(position);
        pooled->SetAngle(angle);
    } else {
        pooled = make();
        Add(key, pooled);
    }
    pooled->SetActive(true);
    return pooled;
}

void GameObjectPool::MyDestory(Ref<Object> pooled, float delay) {
    After(delay, [this, pooled] { MyDestory(pooled); });
}

Ref<Object> GameObjectPool::FindUsable(const std::string& key) {
    std::vector<Ref<Object>>& list = cache[key];
    std::erase_if(list, IsGone);
    const auto found = std::ranges::find_if(list, IsFree);
    return found == list.end() ? nullptr : *found;
}

Routine GameObjectPool::CleanUp() {
    while (true) {
        co_await Seconds(kCleanUpSeconds);
        for (auto& [key, list] : cache) {
            for (const Ref<Object>& pooled : list) {
                if (IsFree(pooled)) pooled->Destroy();
            }
            std::erase_if(list, IsFree);
        }
        for (const Ref<Object>& oneOff : oneOffs_) {
            if (IsFree(oneOff)) oneOff->Destroy();
        }
        std::erase_if(oneOffs_, [](const Ref<Object>& oneOff) { return IsGone(oneOff) || IsFree(oneOff); });
    }
}
