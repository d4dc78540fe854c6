#pragma once

#include <cmath>
#include <numbers>
#include <span>

/// How loud a clip sounds as a whole, in decibels against a full-scale tone: its mean power, weighted as an ear hears
/// it, with the rumble taken off and the presence above 1.7 kHz counted 4 dB up. A glassy chime and a deep hum that
/// read the same here sound equally loud. Plain so that the sound baker shares it.
inline float LoudnessDecibels(std::span<const float> samples, float sampleRate) {
    struct Biquad {
        double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
        double Pass(double in) {
            const double out = b0 * in + z1;
            z1 = b1 * in - a1 * out + z2;
            z2 = b2 * in - a2 * out;
            return out;
        }
    };
    const auto turn = [&](double hertz) { return 2 * std::numbers::pi * hertz / sampleRate; };

    const double gain = std::pow(10, 4.0 / 40), shelfTurn = turn(1700), cosine = std::cos(shelfTurn);
    const double slope = std::sin(shelfTurn) / std::numbers::sqrt2, root = 2 * std::sqrt(gain) * slope;
    const double shelf0 = (gain + 1) - (gain - 1) * cosine + root;
    Biquad presence{gain * ((gain + 1) + (gain - 1) * cosine + root) / shelf0,
                    -2 * gain * ((gain - 1) + (gain + 1) * cosine) / shelf0,
                    gain * ((gain + 1) + (gain - 1) * cosine - root) / shelf0,
                    2 * ((gain - 1) - (gain + 1) * cosine) / shelf0,
                    ((gain + 1) - (gain - 1) * cosine - root) / shelf0};

    const double rumbleTurn = turn(38), rumbleCosine = std::cos(rumbleTurn), width = std::sin(rumbleTurn);
    const double rumble0 = 1 + width;
    Biquad rumble{(1 + rumbleCosine) / 2 / rumble0, -(1 + rumbleCosine) / rumble0, (1 + rumbleCosine) / 2 / rumble0,
                  -2 * rumbleCosine / rumble0, (1 - width) / rumble0};

    double power = 0;
    for (const float sample : samples) {
        const double heard = rumble.Pass(presence.Pass(sample));
        power += heard * heard;
    }
    // A full-scale sine has a mean power of one half.
    return static_cast<float>(10 * std::log10(2 * power / std::max<size_t>(samples.size(), 1) + 1e-12));
}
