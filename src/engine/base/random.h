#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/base/per_run.h"

/// A small generator (SplitMix64) that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    uint32_t Next() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return (bits ^ bits >> 31) >> 32;
    }

    /// From `low` up to but not including `end`; `low` when there is no such number.
    int Int(int low, int end) { return end > low ? low + static_cast<int>(uint64_t{Next()} * (end - low) >> 32) : low; }
    /// From `low` to `high`, either end included.
    float Real(float low, float high) { return low + (high - low) * ((Next() >> 8) / float{0xffffff}); }

private:
    uint64_t state_;
};

/// The game's one source of chance, seeded at launch.
struct Random {
    /// From `low` up to but not including `end`.
    static int Int(int low, int end) { return PerRun<RandomSource>().Int(low, end); }
    /// From `low` to `high`, either end included.
    static float Real(float low, float high) { return PerRun<RandomSource>().Real(low, high); }
    static bool Coin() { return Int(0, 2) == 0; }

    template <class List>
    static auto Pick(const List& list) {
        if (list.size() == 0) throw std::logic_error("picked from an empty list");
        return list[Int(0, list.size())];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int i = list.size(); i > 1; --i) std::swap(list[i - 1], list[Int(0, i)]);
    }
};
