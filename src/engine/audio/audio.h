#pragma once

#include <functional>
#include <string>
#include <vector>

/// Where this run's sound goes. Until it is given an output the game is silent, and otherwise plays just the same.
struct Audio {
    static constexpr int kLoopbackRate = 48000;

    /// Plays through the system's sound device, if it has one.
    static void OpenDevice();

    /// Plays into memory, for `Mix` to fetch.
    static void OpenLoopback();
    /// The next stretch of the loopback output, left and right interleaved.
    static std::vector<float> Mix(double seconds);

    /// For the rest of the run, tells `witness` the name of every clip that starts, with or without an output.
    static void OnPlayed(std::function<void(const std::string& clipName)> witness);
};
