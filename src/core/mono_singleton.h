#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

/// The base of a manager of which there is one: `class Post : public MonoSingleton<Post>`, then `Post::Instance()`.
template <class T>
class MonoSingleton : public Component {
public:
    /// The one in the scene, or else a new one.
    static Ref<T> Instance() {
        if (const Ref<T> existing = Existing()) return existing;
        return Adopt(Object::Create("Singleton of " + TypeName(typeid(T)))->template Add<T>());
    }

    /// Like `Instance`, but empty where that would create one.
    static Ref<T> Existing() {
        if (const Ref<T> cached = PerRun<Cache>().instance) return cached;
        return Adopt(Scene::FindFirst<T>());
    }

protected:
    /// Once, when the instance is first asked for.
    virtual void Init() {}

private:
    struct Cache {
        Ref<T> instance;
    };

    static Ref<T> Adopt(Ref<T> found) {
        // A new component may have asked for itself while it woke.
        Ref<T>& instance = PerRun<Cache>().instance;
        if (found && !instance) {
            instance = found;
            static_cast<MonoSingleton&>(*found).Init();
        }
        return instance;
    }
};

/// A manager that lives on from the title into the hospital.
template <class T>
class PersistentSingleton : public MonoSingleton<T> {
protected:
    void Init() override { this->object->KeepAcrossScenes(); }
};
