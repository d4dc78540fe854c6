/*
 * Looks around the hierarchy from `node_`: by name or path among objects, and by type among
 * components. The downward type searches share SearchDown and differ in what their callback
 * returns: true ends the walk, false lets it go on. Their results come depth first, an object's
 * own components before its children's.
 */
#include "engine/scene/scene_entity.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace {

/// Offers each matching component at or below `object` to `take`, until that returns true.
template <class Take>
bool SearchDown(const Object& object, ComponentTest test, Hidden hidden, Take take) {
    for (const auto& component : object.Components()) {
        if (test(component.get()) && take(component.get())) return true;
    }
    for (const Ref<Object>& child : object.ChildList()) {
        // Only children are tested, so the object the search starts from is looked into even when
        // it is switched off.
        if ((hidden == Hidden::Include || child->IsActive()) && SearchDown(*child, test, hidden, take)) return true;
    }
    return false;
}

Ref<Object> ChildNamed(const Object& parent, std::string_view name) {
    for (const Ref<Object>& child : parent.ChildList()) {
        if (child->name == name) return child;
    }
    return {};
}

}  // namespace

const std::string& SceneEntity::Name() const {
    return node_->name;
}

std::string SceneEntity::Path() const {
    return Parent() ? Parent()->Path() + '/' + Name() : Name();
}

Ref<Object> SceneEntity::Parent() const {
    return node_->parent_;
}

int SceneEntity::ChildCount() const {
    return Count(node_->children_);
}

std::vector<Ref<Object>> SceneEntity::Children() const {
    return node_->children_;
}

Ref<Object> SceneEntity::Child(int index) const {
    return index >= 0 && index < ChildCount() ? node_->children_[index] : nullptr;
}

// An empty path gives the object itself, which Scene::Find relies on. "../Door" goes first to the
// parent, then to its child Door; `at` turns empty, and the walk stops, when a name is missing or
// ".." leads past the top.
Ref<Object> SceneEntity::Child(std::string_view path) const {
    Ref<Object> at = node_;
    while (at && !path.empty()) {
        const std::string_view step = TakeUntil(path, '/');
        if (step != ".") at = step == ".." ? at->Parent() : ChildNamed(*at, step);
    }
    return at;
}

Ref<Object> SceneEntity::Find(std::string_view name) const {
    for (const Ref<Object>& child : node_->children_) {
        if (child->name == name) return child;
        // Searches all below this child before looking at the next sibling, so a deep match here
        // wins over a later child.
        if (const Ref<Object> deeper = child->Find(name)) return deeper;
    }
    return {};
}

Ref<Component> SceneEntity::FirstOwn(ComponentTest test) const {
    for (const auto& component : node_->components_) {
        if (test(component.get())) return component.get();
    }
    return {};
}

Ref<Component> SceneEntity::FirstBelow(ComponentTest test, Hidden hidden) const {
    Ref<Component> first;
    // The assigned Ref counts as true, which ends the search at the first match.
    SearchDown(*node_, test, hidden, [&](Component* found) { return bool(first = found); });
    return first;
}

Ref<Component> SceneEntity::FirstAbove(ComponentTest test) const {
    for (const Object* at = node_; at; at = at->parent_) {
        if (const Ref<Component> found = at->FirstOwn(test)) return found;
    }
    return {};
}

std::vector<Ref<Component>> SceneEntity::AllOwn(ComponentTest test) const {
    std::vector<Ref<Component>> all;
    for (const auto& component : node_->components_) {
        if (test(component.get())) all.push_back(component.get());
    }
    return all;
}

// `visit` runs in the middle of the walk, whereas AllBelow hands its results over when the walk is
// done.
void SceneEntity::VisitBelow(ComponentTest test, Hidden hidden, const std::function<void(Component*)>& visit) const {
    SearchDown(*node_, test, hidden, [&](Component* found) {
        visit(found);
        return false;
    });
}

std::vector<Ref<Component>> SceneEntity::AllBelow(ComponentTest test, Hidden hidden) const {
    std::vector<Ref<Component>> all;
    SearchDown(*node_, test, hidden, [&](Component* found) {
        all.push_back(found);
        return false;
    });
    return all;
}
