#pragma once

#include <string>
#include <variant>

#include "engine/math/vec.h"
#include "engine/scene/object.h"

/// Something to put a finger on: an object, the name or the end of the path of a shown one, or a point.
class Target {
public:
    /// A pixel of the screen, from its bottom left corner.
    struct Pixel {
        Vec2 at;
    };

    Target(const char* nameOrPath) : what_(nameOrPath) {}
    Target(std::string nameOrPath) : what_(std::move(nameOrPath)) {}
    Target(Vec2 worldPoint) : what_(worldPoint) {}
    Target(Pixel pixel) : what_(pixel) {}
    /// An object or one of its components.
    template <class T>
    Target(Ref<T> entity) : what_(ObjectOf(entity.template As<Entity>())) {}

    bool IsPoint() const { return std::holds_alternative<Vec2>(what_) || std::holds_alternative<Pixel>(what_); }
    /// False once an object that was given is destroyed.
    bool Exists() const { return !std::holds_alternative<Ref<Object>>(what_) || std::get<Ref<Object>>(what_); }
    /// Where a point is on the screen now.
    Vec2 PointOnScreen() const;
    /// The object meant. Of several with one name, the one nearest to the middle of the view.
    Ref<Object> Resolve() const;
    /// The same target, which no longer depends on names.
    Target Pinned() const { return IsPoint() ? *this : Target(Resolve()); }
    std::string Label() const;

private:
    static Ref<Object> ObjectOf(Ref<Entity> entity);

    std::variant<std::string, Ref<Object>, Vec2, Pixel> what_;
};

/// The objects, shown or hidden, whose path ends in `nameOrPath`.
std::vector<Ref<Object>> ObjectsCalled(std::string_view nameOrPath);
