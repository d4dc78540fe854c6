#include "mixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/loudness.h"
#include "soundfont.h"
#include "synthesis.h"

namespace bake::sound {
namespace {

constexpr float kEffectDecibels = -19, kSongDecibels = -21, kMusicDecibels = -24;
constexpr float kKnee = 0.5f, kCeiling = 0.8f;  // the ceiling leaves room for the encoder's overshoot
constexpr float kInaudibleDecibels = -42;       // against the clip's peak

uint32_t SeedOf(const std::string& name) {
    uint32_t seed = 2166136261;
    for (const unsigned char letter : name) seed = (seed ^ letter) * 16777619;
    return seed;
}

void MixLayer(std::vector<Signal>& channels, const Recipe& recipe, const Layer& layer, Dice& dice) {
    for (size_t i = 0; i < layer.starts.size(); ++i) {
        const float semitones = layer.climb * i;
        const Signal signal =
            layer.source == Source::notes
                ? PlayNotes(layer.phrases[i], layer.instruments[i % layer.instruments.size()], semitones)
                : Synthesise(layer, FromSemitones(semitones), dice);
        const float loudness = Loudness(signal);
        if (!(loudness > 1e-5f)) throw std::runtime_error(recipe.name + " has a layer that makes no sound");
        const float gain = FromDecibels(layer.gain - layer.fade * i) / loudness;
        for (size_t side = 0; side < channels.size(); ++side) {
            const float share = std::sqrt(1 + (side == 0 ? -layer.pan : layer.pan));
            MixInto(channels[side], signal, Samples(layer.starts[i]), gain * share);
        }
    }
}

/// Takes off the rumble below what a tablet can play, and the glare above what is pleasant.
void Soften(Signal& signal) {
    Filter rumble(45), glare(8000, 0.6f);
    signal.resize(signal.size() + Samples(0.1));
    for (float& sample : signal) sample = glare.Pass(rumble.Pass(sample).high).low;
}

/// Lays whatever rings past the end over the beginning, where it is heard when the loop comes round.
void CloseLoop(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TidyEdges(Signal& signal) {
    const auto size = [](float sample) { return std::abs(sample); };
    const float inaudible = size(std::ranges::max(signal, {}, size)) * FromDecibels(kInaudibleDecibels);
    while (size(signal.back()) < inaudible) signal.pop_back();
    const size_t fadeOut = std::min(Samples(0.04), signal.size() / 2);
    for (size_t i = 0; i < fadeOut; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    // The encoder smears a sharp attack a little ahead of itself; at the very start that would be a click.
    signal.insert(signal.begin(), Samples(0.008), 0.f);
}

/// Leaves the sample alone below the knee, and bends it under the ceiling above.
float Limit(float sample) {
    const float over = std::abs(sample) - kKnee, headroom = kCeiling - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + headroom * std::tanh(over / headroom), sample);
}

/// Effects are heard whole, so they match in their mean loudness; a tune is held to its loudest moment.
float LevellingGain(const std::vector<Signal>& channels, Form form) {
    if (form == Form::sound || form == Form::loop)
        return FromDecibels(kEffectDecibels - LoudnessDecibels(channels[0], kSampleRate));
    float loudness = 0;
    for (const Signal& channel : channels) loudness += Loudness(channel) / channels.size();
    return FromDecibels(form == Form::music ? kMusicDecibels : kSongDecibels) / loudness;
}

void Level(std::vector<Signal>& channels, Form form) {
    const float gain = LevellingGain(channels, form);
    for (Signal& channel : channels) {
        for (float& sample : channel) sample = Limit(sample * gain);
    }
}

}  // namespace

std::vector<Signal> MixDown(const Recipe& recipe) {
    std::vector<Signal> channels(recipe.form == Form::music ? 2 : 1);
    Dice dice(SeedOf(recipe.name));
    for (const Layer& layer : recipe.layers) MixLayer(channels, recipe, layer, dice);
    for (size_t side = 0; side < channels.size(); ++side) {
        AddRoom(channels[side], recipe.room, side);
        Soften(channels[side]);
        if (recipe.form == Form::sound) {
            TidyEdges(channels[side]);
        } else {
            CloseLoop(channels[side], Samples(recipe.loopSeconds));
        }
    }
    Level(channels, recipe.form);
    return channels;
}

}  // namespace bake::sound
