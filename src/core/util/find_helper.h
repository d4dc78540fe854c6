#pragma once

#include "engine/scene/object.h"

namespace FindHelper {

/// The descendant of this name, hidden or not. Unlike `Object::Find`, a direct child wins over a deeper one.
Ref<Object> FindChild(Ref<Object> goParent, std::string_view goName);

/// That descendant's T, which is added if it has none.
template <class T>
Ref<T> FindChild(Ref<Object> goParent, std::string_view goName) {
    const Ref<Object> child = FindChild(goParent, goName);
    return child ? child->GetOrAdd<T>() : nullptr;
}

}  // namespace FindHelper
