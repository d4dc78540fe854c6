#pragma once

#include <map>

#include "core/mono_singleton.h"
#include "engine/content/template.h"

/// Makes objects from templates and reuses them: one that is switched off is free to be handed out again. A reused
/// object keeps its name, scale and state, so callers reset what they rely on.
class GameObjectPool : public PersistentSingleton<GameObjectPool> {
public:
    /// An active object at `position` in the world, kept under the template's name. An empty template gives nothing.
    Ref<Object> CreateObject(const Template& source, Vec3 position, Ref<Object> parent = {}, float angle = 0);
    Ref<Object> CreateObject(const std::string& key, const Template& source, Vec3 position, Ref<Object> parent = {},
                             float angle = 0);
    /// The same with an object of the scene as the model.
    Ref<Object> CreateObject(Ref<Object> model, Vec3 position, Ref<Object> parent = {}, float angle = 0);

    /// A new copy of `model`, never one handed out before, for an object whose state is its point (a designed item).
    /// It is never handed out again either: once given back, the next clean-up destroys it.
    Ref<Object> CreateFresh(Ref<Object> model, Vec3 position, Ref<Object> parent = {});

    /// Gives an object back.
    void MyDestory(Ref<Object> pooled) { SetActive(pooled, false); }
    void MyDestory(Ref<Object> pooled, float delay);

    Ref<Object> FindUsable(const std::string& key);
    void Add(const std::string& key, Ref<Object> pooled) { cache[key].push_back(pooled); }

    void Start() override { Run(CleanUp()); }

private:
    Ref<Object> Take(const std::string& key, Vec3 position, Ref<Object> parent, float angle,
                     const std::function<Ref<Object>()>& make);
    Routine CleanUp();

    std::map<std::string, std::vector<Ref<Object>>> cache;
    std::vector<Ref<Object>> oneOffs_;
};

/// Short for `GameObjectPool::Instance()->CreateObject`.
inline Ref<Object> Spawn(const Template& source, Vec3 position, Ref<Object> parent = {}) {
    return GameObjectPool::Instance()->CreateObject(source, position, parent);
}
