/*
 * Keeps lists of objects by key and hands out an inactive one before making another. The creating
 * overloads end in Take, apart from CreateFresh, whose copies go to a separate list that is not
 * searched for reuse. Switching an object off is what frees it, so the pool need not be told.
 * CleanUp runs beside this and thins both lists.
 */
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

template <class Make>
Ref<Object> GameObjectPool::Take(const std::string& key, Vec3 position, Ref<Object> parent, float angle,
                                 const Make& make) {
    std::vector<Pooled>& list = cache[key];
    // Objects destroyed elsewhere leave empty references, which are dropped before the search.
    std::erase_if(list, [](const Pooled& pooled) { return IsGone(pooled.object); });
    const auto found = std::ranges::find_if(list, [](const Pooled& pooled) { return IsFree(pooled.object); });
    Ref<Object> object;
    if (found != list.end()) {
        // Being taken once between two clean-ups spares the object at the next one, even if it is
        // free again by then.
        found->taken = true;
        object = found->object;
        object->SetParent(parent);
        object->SetPosition(position);
        object->SetAngle(angle);
    } else {
        object = make();
        list.push_back({object});
    }
    // Comes last, so a reused object already has its new parent and place when it is switched on.
    object->SetActive(true);
    return object;
}

Ref<Object> GameObjectPool::CreateObject(const Template& source, Vec3 position, Ref<Object> parent, float angle) {
    return source ? CreateObject(source.Name(), source, position, parent, angle) : nullptr;
}

Ref<Object> GameObjectPool::CreateObject(const std::string& key, const Template& source, Vec3 position,
                                         Ref<Object> parent, float angle) {
    if (!source) return {};
    return Take(key, position, parent, angle, [&] { return Instantiate(source, position, parent, angle); });
}

Ref<Object> GameObjectPool::CreateObject(Ref<Object> model, Vec3 position, Ref<Object> parent, float angle) {
    // Models that share a name share a list, so a free copy of one may be handed out for the
    // other.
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

bool GameObjectPool::HasFree(const Template& source) const {
    const auto found = cache.find(source.Name());
    return found != cache.end() &&
           std::ranges::any_of(found->second, [](const Pooled& pooled) { return IsFree(pooled.object); });
}

void GameObjectPool::MyDestory(Ref<Object> pooled, float delay) {
    After(delay, [this, pooled] { MyDestory(pooled); });
}

Routine GameObjectPool::CleanUp() {
    while (true) {
        co_await Seconds(kCleanUpSeconds);
        for (auto& [key, list] : cache) {
            // An object taken at 10 s and freed at 20 s survives the pass at 30 s, which only
            // clears its mark. The pass at 60 s destroys it, unless it was taken again.
            const auto unused = [](const Pooled& pooled) { return !pooled.taken && IsFree(pooled.object); };
            for (const Pooled& pooled : list) {
                if (unused(pooled)) pooled.object->Destroy();
            }
            std::erase_if(list, unused);
            for (Pooled& pooled : list) pooled.taken = false;
        }
        for (const Ref<Object>& oneOff : oneOffs_) {
            if (IsFree(oneOff)) oneOff->Destroy();
        }
        // Testing for free ones again also drops those destroyed just above, whether or not their
        // references are empty yet.
        std::erase_if(oneOffs_, [](const Ref<Object>& oneOff) { return IsGone(oneOff) || IsFree(oneOff); });
    }
}
