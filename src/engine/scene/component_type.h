#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene_entity.h"

/// Why a component class exists. The content check wants every `Placed` one in some template.
enum class Role { Placed, Base, AddedAtRunTime, AuthoringAid };

/// What `REGISTER` can say about a class.
struct ComponentOptions {
    Role role = Role::Placed;
    /// Lower goes first, among components that wake, start or update together.
    int order = 0;
};

/// What the engine knows about a component class.
struct ComponentType {
    std::string_view name;
    ComponentOptions options;
    /// Null for an abstract class.
    Component* (*create)() = nullptr;
    ComponentTest includes = nullptr;
    /// Which per-frame steps the class has, so that the others cost nothing.
    bool hasFixedUpdate = false, hasUpdate = false, hasLateUpdate = false;

    template <class T>
    static ComponentType& Of();

    /// Null when no class is registered under this name.
    static const ComponentType* Find(std::string_view name);
    /// Every registered class, by name.
    static std::vector<const ComponentType*> All();

    bool Register(std::string_view className, ComponentOptions classOptions);
};

// A step that is still Component's own has Component's pointer type. One that is private has been overridden.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

template <class T>
ComponentType& ComponentType::Of() {
    static ComponentType type = {
        .create = []() -> Component* (*)() {
            if constexpr (std::is_abstract_v<T>) {
                return nullptr;
            } else {
                return []() -> Component* { return new T(); };
            }
        }(),
        .includes = IsA<T>,
        .hasFixedUpdate = !InheritsFixedUpdate<T>,
        .hasUpdate = !InheritsUpdate<T>,
        .hasLateUpdate = !InheritsLateUpdate<T>,
    };
    return type;
}

/// Lets templates name a component class: `REGISTER(NightLamp);`, `REGISTER(Goods, .role = Role::Base);`.
#define REGISTER(Class, ...) \
    [[maybe_unused]] static const bool kRegistered##Class = ComponentType::Of<Class>().Register(#Class, {__VA_ARGS__})

/// A short key of a template that stands for one field of one component, such as `sprite`.
struct Shorthand {
    std::string_view key, component, field;

    static const Shorthand* Find(std::string_view key);
    static bool Register(Shorthand shorthand);
};

#define REGISTER_SHORTHAND(key, component, field) \
    [[maybe_unused]] static const bool JOIN_NAMES(kShorthand, __LINE__) = Shorthand::Register({key, component, field})
#define JOIN_NAMES(a, b) JOIN_EXPANDED_NAMES(a, b)
#define JOIN_EXPANDED_NAMES(a, b) a##b
