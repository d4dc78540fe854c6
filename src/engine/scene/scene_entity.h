#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

class Component;
class Object;

/// Whether a search by type looks into objects that are switched off.
enum class Hidden { Skip, Include };

/// Tells whether a component is of some class or has some interface.
using ComponentTest = bool (*)(const Component*);

template <class T>
bool IsA(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
}

template <class T>
std::vector<Ref<T>> CastAll(const std::vector<Ref<Component>>& components) {
    std::vector<Ref<T>> cast;
    cast.reserve(components.size());
    for (const Ref<Component>& component : components) cast.push_back(component.As<T>());
    return cast;
}

/// What objects and components share: a place in the hierarchy to look around from. A component looks from its
/// object. Every search gives an empty `Ref` when it finds nothing.
class SceneEntity : public Entity {
public:
    const std::string& Name() const;
    /// The names from the top of the scene down to the object, joined by '/'.
    std::string Path() const;

    Ref<Object> Parent() const;
    int ChildCount() const;
    Ref<Object> Child(int index) const;
    /// A child by name, or a deeper one by path ("Body/HitBodyPoint", "../Door"). Sees hidden objects.
    Ref<Object> Child(std::string_view path) const;
    /// The first descendant of this name, depth first. Sees hidden objects.
    Ref<Object> Find(std::string_view name) const;
    /// A copy, so it is safe to re-parent while walking it.
    std::vector<Ref<Object>> Children() const;

    /// The object's first component of a class or interface.
    template <class T>
    Ref<T> Get() const {
        return FirstOwn(IsA<T>).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return CastAll<T>(AllOwn(IsA<T>));
    }
    /// On the object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        return FirstBelow(IsA<T>, hidden).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        return CastAll<T>(AllBelow(IsA<T>, hidden));
    }
    /// Calls `action` with each T on the object or below it, depth first, without making a list.
    template <class T, class Action>
    void ForAllInChildren(Hidden hidden, Action action) const {
        VisitBelow(IsA<T>, hidden, [&action](Component* found) { action(dynamic_cast<T&>(*found)); });
    }
    /// On the object or above it, nearest first.
    template <class T>
    Ref<T> GetInParent() const {
        return FirstAbove(IsA<T>).template As<T>();
    }

    Ref<Component> FirstOwn(ComponentTest test) const;
    Ref<Component> FirstBelow(ComponentTest test, Hidden hidden) const;
    Ref<Component> FirstAbove(ComponentTest test) const;
    std::vector<Ref<Component>> AllOwn(ComponentTest test) const;
    std::vector<Ref<Component>> AllBelow(ComponentTest test, Hidden hidden) const;
    void VisitBelow(ComponentTest test, Hidden hidden, const std::function<void(Component*)>& visit) const;

protected:
    Object* node_ = nullptr;
};
