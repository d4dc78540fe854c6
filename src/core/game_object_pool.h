#pragma once

#include <map>

#include "core/mono_singleton.h"
#include "engine/content/template.h"

/// Makes objects from templates and reuses them: one that is switched off is free to be handed out again. A reused
/// object keeps its name, scale and state, so callers reset what they rely on. Every 30 s the free objects that nobody
/// has taken since the last time are destroyed; those still in use come and go without making new ones.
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

    /// Whether one made from the template is free to be handed out again.
    bool HasFree(const Template& source) const;

    /// Gives an object back.
    void MyDestory(Ref<Object> pooled) { SetActive(pooled, false); }
    void MyDestory(Ref<Object> pooled, float delay);

    void Start() override { Run(CleanUp()); }

private:
    struct Pooled {
        Ref<Object> object;
        /// Handed out since the last clean-up.
        bool taken = true;
    };

    /// A free object made under `key`, or one that `make` makes.
    template <class Make>
    Ref<Object> Take(const std::string& key, Vec3 position, Ref<Object> parent, float angle, const Make& make);
    Routine CleanUp();

    std::map<std::string, std::vector<Pooled>> cache;
    std::vector<Ref<Object>> oneOffs_;
};

/// Short for `GameObjectPool::Instance()->CreateObject`.
inline Ref<Object> Spawn(const Template& source, Vec3 position, Ref<Object> parent = {}) {
    return GameObjectPool::Instance()->CreateObject(source, position, parent);
}
