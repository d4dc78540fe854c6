#pragma once

#include <utility>
#include <vector>

#include "engine/base/random.h"

/// Hands out every entry of a list once, in shuffled order, before any comes out again.
template <class T>
class ShuffleBag {
public:
    /// The next entry; a default one when the list is empty.
    T Next(const std::vector<T>& all) {
        if (left_.empty()) {
            left_ = all;
            // Each entry is taken out and put back at a random place among the others.
            for (size_t i = 0; i < left_.size(); ++i) {
                const T entry = left_[i];
                left_.erase(left_.begin() + long(i));
                left_.insert(left_.begin() + Random::Int(0, int(left_.size())), entry);
            }
        }
        if (left_.empty()) return {};
        T entry = std::move(left_.front());
        left_.erase(left_.begin());
        return entry;
    }

private:
    std::vector<T> left_;
};
