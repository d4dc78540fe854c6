#pragma once

#include <algorithm>
#include <vector>

/// The position of the first item equal to `value`, or -1.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Appends `value` unless the list holds it already.
template <class T, class Value>
void AddOnce(std::vector<T>& list, const Value& value) {
    if (!Contains(list, value)) list.push_back(value);
}

/// The size as a signed number, which mixes safely with counters and indexes.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}
