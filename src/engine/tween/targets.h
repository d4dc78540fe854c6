#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/tintable.h"

/// The tween verbs are kept one kind to a header (moves, axis_moves, scales, rotations, colours, wobbles, numbers),
/// so that a file includes only the kinds it calls and a change to one rebuilds only its callers.

/// The object that a verb moves. A component stands for its object: `Scale(this, 1.2f, 0.1f)`.
class Moved : public Ref<Object> {
public:
    Moved(Ref<Object> object) : Ref(object) {}
    Moved(const Object* object) : Ref(object) {}
    Moved(const Component* component) : Ref(component->object) {}
    template <std::derived_from<Component> T>
    Moved(const Ref<T>& component) : Ref(component->object) {}
};

/// What a verb colours: a renderer, text or image, or else the one on the given object or beside the given component.
class Tinted : public Ref<Tintable> {
public:
    template <class T>
    Tinted(const Ref<T>& target) : Tinted(&*target) {}
    template <class T>
    Tinted(const T* target) {
        // The check takes the two branches of one instantiation for twins.
        if constexpr (std::derived_from<T, Tintable>) {  // NOLINT(bugprone-branch-clone)
            Ref::operator=(Ref(target));
        } else {
            Ref::operator=(target->template Get<Tintable>());
        }
    }
};
