#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 32000;
constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of audio.
using Signal = std::vector<float>;

size_t Samples(double seconds);
float FromDecibels(float decibels);
float FromSemitones(float semitones);

/// A value that passes through evenly spaced points as its layer plays.
struct Curve {
    std::vector<float> points;

    bool Empty() const { return points.empty(); }
    /// The value at a progress from 0 to 1; it stays at the last point beyond that.
    float At(float progress) const;
};

/// A resonant two-pole filter that stays stable while its frequency is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    Filter(float hertz = 1000, float q = 0.7f) { Tune(hertz, q); }
    void Tune(float hertz, float q);
    Output Pass(float sample);

private:
    float slope_ = 0, damping_ = 0, feedback_ = 0;
    float band_ = 0, low_ = 0;
};

/// Random numbers that are the same with every compiler and library.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed | 1) {}
    float Between(float low, float high);
    float Noise() { return Between(-1, 1); }

private:
    uint32_t state_;
};

/// Adds `source` to `target` from the given sample on, lengthening `target` as needed.
void MixInto(Signal& target, const Signal& source, size_t start, float gain);

/// The RMS level of the loudest moment, weighted roughly as a small loudspeaker and an ear would.
float Loudness(const Signal& signal);

/// Adds the reflections of a small room. Rooms of different `side` differ slightly, which gives a stereo pair width.
void AddRoom(Signal& signal, float amount, int side);

}  // namespace bake::sound
