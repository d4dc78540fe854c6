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

/// Sorts `list` keeping equal items in the order they came, as `std::stable_sort` does, but merges through `scratch`
/// (of the same kind), whose room is kept for the next sort: once the scratch has grown, a sort asks for no memory.
template <class List, class Less>
void StableSort(List& list, List& scratch, Less less) {
    if (std::is_sorted(list.begin(), list.end(), less)) return;
    const size_t count = list.size();
    scratch.resize(count);
    List* from = &list;
    List* to = &scratch;
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t low = 0; low < count; low += 2 * width) {
            const auto begin = std::make_move_iterator(from->begin());
            const size_t middle = std::min(low + width, count), high = std::min(low + 2 * width, count);
            std::merge(begin + low, begin + middle, begin + middle, begin + high, to->begin() + low, less);
        }
        std::swap(from, to);
    }
    if (from != &list) list.swap(scratch);
}
