#pragma once

#include <vector>

#include "engine/base/random.h"

/// Hands out the items of a list in shuffled passes, so that each comes once before any comes again.
template <class T>
class Random_Round {
public:
    Random_Round() = default;
    explicit Random_Round(std::vector<T> items) : list(std::move(items)) {}

    /// A default T when the list is empty.
    T GetRandomItem() {
        if (list.empty()) return {};
        if (list_Ran.empty()) {
            list_Ran = list;
            Random::Shuffle(list_Ran);
        }
        T item = std::move(list_Ran.back());
        list_Ran.pop_back();
        return item;
    }

private:
    std::vector<T> list;
    std::vector<T> list_Ran;
};
