#pragma once

#include <utility>
#include <vector>

#include "engine/base/random.h"

/// Shuffles as the magic rooms do: each entry in turn is taken out and put back at a random place among the others.
template <class T>
void ShuffleAmongOthers(std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        T entry = std::move(list[i]);
        list.erase(list.begin() + long(i));
        list.insert(list.begin() + Random::Int(0, int(list.size())), std::move(entry));
    }
}

/// Hands out every entry of a list once, in shuffled order, before any comes out again.
template <class T>
class ShuffleBag {
public:
    /// The next entry; a default one when the list is empty.
    T Next(const std::vector<T>& all) {
        if (left_.empty()) {
            left_ = all;
            ShuffleAmongOthers(left_);
        }
        if (left_.empty()) return {};
        T entry = std::move(left_.front());
        left_.erase(left_.begin());
        return entry;
    }

private:
    std::vector<T> left_;
};
