/*
 * Checks the direct children for the name, then searches each child's own subtree in turn, giving
 * null when nothing matches.
 */
#include "core/util/find_helper.h"

Ref<Object> FindHelper::FindChild(Ref<Object> goParent, std::string_view goName) {
    if (const Ref<Object> child = goParent->Child(goName)) return child;
    for (const Ref<Object>& child : goParent->ChildList()) {
        if (const Ref<Object> found = FindChild(child, goName)) return found;
    }
    return {};
}
