#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/component.h"

/// Handed to `Component::Check`. Each problem is reported with the file and line that made the component's object.
class Problems {
public:
    explicit Problems(Ref<Component> component) : component_(component) {}

    void Add(std::string_view problem) const;
    void Require(bool holds, std::string_view problem) const;
    /// Each is a child's name or a path.
    void RequireChildren(std::initializer_list<std::string_view> paths) const;
    /// Each is a name at any depth.
    void RequireDescendants(std::initializer_list<std::string_view> names) const;

    /// The object must also carry a T.
    template <class T>
    void RequireComponent() const {
        Require(bool(component_->Get<T>()), "needs a " + TypeName(typeid(T)) + " on the same object");
    }

private:
    Ref<Component> component_;
};

/// Runs the rules of every component at or below `root`.
void CheckComponents(Ref<Object> root);
