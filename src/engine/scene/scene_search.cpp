/*
 * Searches the whole scene from its top-level objects, in hierarchy order. Find also looks into
 * hidden objects; the other searches pass over a hidden one with all below it.
 */
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace {

Ref<Object> FindFrom(std::span<const Ref<Object>> objects, std::string_view first, std::string_view rest) {
    for (const Ref<Object>& object : objects) {
        // For "Body/Hand", an object named Body is asked for Hand, and the search goes on if it
        // has none. With a bare name `rest` is empty, and Child then returns the object itself.
        if (object->name == first) {
            if (const Ref<Object> found = object->Child(rest)) return found;
        }
        if (const Ref<Object> deeper = FindFrom(object->ChildList(), first, rest)) return deeper;
    }
    return {};
}

void CollectTagged(std::span<const Ref<Object>> objects, std::string_view tag, std::vector<Ref<Object>>& found) {
    for (const Ref<Object>& object : objects) {
        if (!object->IsShown()) continue;
        if (object->tag == tag) found.push_back(object);
        CollectTagged(object->ChildList(), tag, found);
    }
}

}  // namespace

Ref<Object> Scene::Find(std::string_view nameOrPath) {
    const std::string_view first = TakeUntil(nameOrPath, '/');
    return FindFrom(Roots(), first, nameOrPath);
}

std::vector<Ref<Object>> Scene::FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    CollectTagged(Roots(), tag, found);
    return found;
}

std::vector<Ref<Component>> Scene::FindAll(ComponentTest test) {
    std::vector<Ref<Component>> all;
    for (const Ref<Object>& root : Roots()) {
        // The search below does not test the object it starts from, so a hidden root must be
        // skipped here.
        if (!root->IsShown()) continue;
        const std::vector<Ref<Component>> below = root->AllBelow(test, Hidden::Skip);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

Ref<Component> Scene::FindFirst(ComponentTest test) {
    for (const Ref<Object>& root : Roots()) {
        if (!root->IsShown()) continue;
        if (const Ref<Component> found = root->FirstBelow(test, Hidden::Skip)) return found;
    }
    return {};
}
