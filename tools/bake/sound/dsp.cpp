/*
 * Supplies the arithmetic on audio signals: unit conversion, curves, filtering, repeatable noise,
 * mixing, loudness and room echo. A Filter carries state from one Pass to the next, so each signal
 * needs its own and must go through it in order. Loudness chains two of them, and AddRoom lays its
 * echoes over the dry signal with MixInto.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {

size_t Samples(double seconds) {
    return std::lround(seconds * kSampleRate);
}

float FromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

// Needs at least one point. With three points, progress 0.75 gives place 1.5, halfway between the
// second and the third.
float Curve::At(float progress) const {
    const float place = std::clamp(progress, 0.f, 1.f) * (points.size() - 1);
    const size_t before = place;
    return before + 1 < points.size() ? std::lerp(points[before], points[before + 1], place - before) : points.back();
}

void Filter::Tune(float hertz, float q) {
    // The cap of 0.45, or 14400 Hz, keeps the tangent short of its pole at half the sample rate.
    // The running state is left alone, so a filter can be retuned between samples.
    slope_ = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45f));
    damping_ = 1 / q;
    feedback_ = 1 / (1 + slope_ * (slope_ + damping_));
}

Filter::Output Filter::Pass(float sample) {
    const float band = feedback_ * (band_ + slope_ * (sample - low_));
    const float low = low_ + slope_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, damping_ * band, sample - damping_ * band - low};
}

float Dice::Between(float low, float high) {
    // A state of zero would stay zero for ever, which the constructor's `| 1` rules out.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + (high - low) * (state_ >> 8) / (1 << 24);
}

void MixInto(Signal& target, const Signal& source, size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

float Loudness(const Signal& signal) {
    const size_t window = Samples(0.15);
    Filter bass(110, 0.5f), presence(1800, 0.6f);
    std::vector<float> powers;
    powers.reserve(signal.size());
    double sum = 0, loudest = 0;
    for (const float sample : signal) {
        const float body = bass.Pass(sample).high;
        const float heard = body + 0.7f * presence.Pass(body).high;
        sum += powers.emplace_back(heard * heard);
        if (powers.size() > window) sum -= powers[powers.size() - 1 - window];
        loudest = std::max(loudest, sum);
    }
    // A signal shorter than the window is still divided by all 4800 samples, so a brief click
    // counts as quieter.
    return std::sqrt(loudest / window);
}

void AddRoom(Signal& signal, float amount, int side) {
    constexpr float kDecaySeconds = 0.8f, kDullness = 0.4f, kDiffusion = 0.6f;
    signal.resize(signal.size() + Samples(kDecaySeconds));
    Signal wet(signal.size()), echo(signal.size());
    for (const size_t wall : {743, 857, 953, 1049, 1163, 1277}) {
        const size_t delay = wall + 19 * side;
        // The loss grows with the delay, so that echoes off each wall fall by 60 dB in 0.8 s: a
        // delay of 743 loses 1.74 dB a trip, a factor of 0.82.
        const float reflected = FromDecibels(-60.f * delay / Samples(kDecaySeconds));
        float dulled = 0;
        std::ranges::copy(signal, echo.begin());
        for (size_t i = delay; i < echo.size(); ++i) {
            dulled = std::lerp(echo[i - delay], dulled, kDullness);
            echo[i] += dulled * reflected;
            wet[i] += dulled;
        }
    }
    // These all-pass stages smear the echoes in time without favouring a pitch. They reuse `echo`
    // as memory: each entry is overwritten before it is read.
    for (const size_t delay : {337, 163, 59}) {
        for (size_t i = 0; i < wet.size(); ++i) {
            const float earlier = i < delay ? 0 : echo[i - delay];
            echo[i] = wet[i] + kDiffusion * earlier;
            wet[i] = earlier - kDiffusion * echo[i];
        }
    }
    MixInto(signal, wet, 0, amount / 4);
}

}  // namespace bake::sound
