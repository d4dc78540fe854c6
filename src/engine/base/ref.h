#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

/// Names one entity for all time: a slot in a table, and the generation that the slot had while the entity lived.
struct Life {
    uint32_t slot = 0, generation = 0;

    bool Alive() const { return generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Entity;
    static const uint32_t* generations;
};

/// Anything that a `Ref` can point at, and that can own listeners, tweens and routines.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Life GetLife() const { return life_; }
    /// How an error message names this entity.
    virtual std::string Label() const;

private:
    Life life_;
};

/// The readable name of a C++ type.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef();

/// A weak pointer to an entity, or to an interface of one. It reads as empty once the target is destroyed.
/// Following an empty one throws; the engine catches that where it called the component, logs it and goes on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(const U* target) : target_(const_cast<U*>(target)) {
        if (!target) return;
        if constexpr (std::derived_from<U, Entity>) {
            life_ = target->GetLife();
        } else {
            life_ = dynamic_cast<const Entity&>(*target).GetLife();
        }
    }

    template <class U>
    requires(!std::same_as<T, U> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : target_(other.Pointer()), life_(other.life_) {}

    explicit operator bool() const { return life_.Alive(); }
    T* operator->() const {
        if (!life_.Alive()) ThrowEmptyRef();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// Null when empty. For use on the spot: never store it.
    T* Pointer() const { return life_.Alive() ? target_ : nullptr; }

    /// The same target as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.target_ = dynamic_cast<U*>(Pointer());
        if (cast.target_) cast.life_ = life_;
        return cast;
    }

    /// Two refs are equal when they have the same target or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_.Alive() ? life_ == other.life_ : !other;
    }
    bool operator==(const Entity* entity) const { return entity ? life_ == entity->GetLife() : !life_.Alive(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    Life life_;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whose destruction ends a listener, a tween or a delayed action. Usually `this`.
using Owner = Ref<Entity>;
