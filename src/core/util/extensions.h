#pragma once

/// Tests of a container that may be missing: a pointer to one, or an optional one.
namespace Extensions {

bool isNullOrDefault(const auto& source) {
    return !source;
}
bool isNullOrEmpty(const auto& source) {
    return !source || source->empty();
}
bool isEmpty(const auto& source) {
    return isNullOrEmpty(source);
}

void ContainerClear(auto&& source) {
    if (source) source->clear();
}

}  // namespace Extensions
