/*
 * Renders one layer of a sound into a buffer of samples. A Synthesiser does it in a fixed order:
 * the source fills the buffer, Shape applies level, fades and tremolo, the buffer grows by a short
 * tail, and Sweep filters it in place. All these stages work on the same signal_, and look up
 * their curves by Progress, which is measured against the length before the tail. Random values
 * come from the caller's dice, so the number and order of the draws affect the result.
 */
#include "synthesis.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace bake::sound {
namespace {

// The first two are the fades in Shape; the third is the tail in which the filters can die away.
constexpr double kAttackSeconds = 0.002, kReleaseSeconds = 0.012, kRingSeconds = 0.06;
constexpr float kHighestPartial = 7000;

/// One way in which a struck thing rings: against its pitch, how loud, and for what share of the length.
struct Mode {
    float ratio, level, life;
};
constexpr Mode kWood[] = {
    {1, 1, 1}, {1.58f, 0.5f, 0.6f}, {2.57f, 0.45f, 0.45f}, {4.2f, 0.25f, 0.25f}, {6.3f, 0.12f, 0.15f}};
constexpr Mode kMetal[] = {{1, 1, 1},           {1.47f, 0.7f, 0.9f}, {2.09f, 0.6f, 0.7f},
                           {2.56f, 0.5f, 0.6f}, {3.39f, 0.3f, 0.4f}, {4.83f, 0.2f, 0.3f}};
// The second mode lies so close to the first that the two beat: at 1000 Hz they are 4 Hz apart,
// which swells and fades four times a second.
constexpr Mode kGlass[] = {{1, 1, 1}, {1.004f, 0.5f, 1}, {2.76f, 0.3f, 0.5f}, {5.4f, 0.1f, 0.2f}};

/// The three resonances of a mouth shape, and how open it is.
struct Mouth {
    std::array<float, 3> formants;
    float openness;
};

Mouth MouthFor(char vowel) {
    switch (vowel) {
        case 'a': return {{780, 1250, 2600}, 1};
        case 'e': return {{560, 1850, 2550}, 0.9f};
        case 'i': return {{310, 2250, 3000}, 0.7f};
        case 'o': return {{490, 850, 2500}, 0.8f};
        case 'u': return {{330, 750, 2400}, 0.5f};
        case 'r': return {{480, 1350, 1700}, 0.7f};
        // Any other letter is a nearly closed mouth. Voice still lets the chest through in full,
        // so it hums rather than falls silent.
        default: return {{260, 1100, 2300}, 0.12f};
    }
}

float Swing(const Wobble& wobble, size_t sample) {
    return std::sin(kTurn * wobble.hertz * sample / kSampleRate);
}

/// Renders one start of a layer: the source, then its envelope, then its filters.
class Synthesiser {
public:
    Synthesiser(const Layer& layer, float transpose, Dice& dice)
        : layer_(layer), transpose_(transpose), dice_(dice), signal_(Samples(layer.seconds)), count_(signal_.size()) {}

    Signal Render() {
        switch (layer_.source) {
            case Source::sine: Sine(); break;
            case Source::reed: Harmonics(2, 1.5f); break;
            case Source::buzz: Harmonics(1, 1); break;
            case Source::noise: std::ranges::generate(signal_, [&] { return dice_.Noise(); }); break;
            case Source::wood: Strike(kWood); break;
            case Source::metal: Strike(kMetal); break;
            case Source::glass: Strike(kGlass); break;
            case Source::bubbles: Scatter(&Synthesiser::Bubble); break;
            case Source::crackle: Scatter(&Synthesiser::Crumb); break;
            case Source::voice: Voice(); break;
            case Source::notes: break;
        }
        Shape();
        // The tail must come after Shape, whose release fade belongs at the end of the source, and
        // before the filters, which need silent input to ring into.
        signal_.resize(signal_.size() + Samples(kRingSeconds));
        Sweep(layer_.band, layer_.q, &Filter::Output::band);
        Sweep(layer_.lowpass, 0.8f, &Filter::Output::low);
        // Two poles leave a hiss above a band of noise; a second, wider filter takes it off.
        if (layer_.source == Source::noise || layer_.source == Source::crackle) {
            Sweep(layer_.band, 0.6f, &Filter::Output::band);
        }
        // A member is not moved by a plain return. The move leaves signal_ spent, so an object can
        // render only once.
        return std::move(signal_);
    }

private:
    float Progress(size_t sample) const { return static_cast<float>(sample) / count_; }

    // The vibrato's depth is in semitones, so it bends the pitch by the same ratio at any height.
    float Hertz(size_t sample) const {
        const float vibrato = FromSemitones(layer_.vibrato.depth * Swing(layer_.vibrato, sample));
        return layer_.pitch.At(Progress(sample)) * transpose_ * vibrato;
    }

    /// The oscillator's angle at each sample. A steady layer is tuned to a whole number of turns.
    std::vector<double> Angles() {
        std::vector<double> angles(count_);
        Filter drift(12);
        double turns = 0;
        for (size_t i = 0; i < count_; ++i) {
            angles[i] = turns;
            // No throat holds a pitch exactly; one that did would sound like a machine.
            const float unsteadiness = layer_.source == Source::voice ? 0.5f * drift.Pass(dice_.Noise()).low : 0;
            turns += Hertz(i) * (1 + unsteadiness) / kSampleRate;
        }
        // The last angle then leads straight back to the first: 43.7 turns become 44 by stretching
        // every angle by 44/43.7. Shape leaves out the fades of such a layer.
        const double tuning = layer_.steady ? std::round(turns) / turns : 1;
        for (double& angle : angles) angle *= kTurn * tuning;
        return angles;
    }

    void Sine() {
        std::ranges::transform(Angles(), signal_.begin(),
                               [&](double angle) { return std::sin(angle + layer_.fm * std::sin(2 * angle)); });
    }

    /// Sums every `stride`th harmonic, each weaker by the power `rolloff` of its number.
    void Harmonics(int stride, float rolloff) {
        // Keeps the top harmonic below the limit at the curve's highest point: a peak of 440 Hz
        // gives 7000 / 440, so 15 harmonics. The fundamental stays even when it is higher than the
        // limit.
        const int highest = std::max(1.f, kHighestPartial / transpose_ / std::ranges::max(layer_.pitch.points));
        std::vector<float> levels(highest + 1);
        for (int number = 1; number <= highest; number += stride) levels[number] = std::pow(number, -rolloff);
        std::ranges::transform(Angles(), signal_.begin(), [&](double angle) {
            const double step = 2 * std::cos(angle);
            double sum = 0, below = 0, harmonic = std::sin(angle);
            // Each sine follows from the two before it, as sin((n+1)a) = 2 cos(a) sin(na) -
            // sin((n-1)a), which saves a call of sin per harmonic. So the loop must pass through
            // skipped harmonics too; their level is 0.
            for (int number = 1; number <= highest; ++number) {
                sum += levels[number] * harmonic;
                below = std::exchange(harmonic, step * harmonic - below);
            }
            return sum;
        });
    }

    void Strike(std::span<const Mode> modes) {
        const std::vector<double> angles = Angles();
        for (const Mode& mode : modes) {
            // Modes near half the sample rate would fold back as false tones. The check uses the
            // pitch at the start of the layer only.
            if (mode.ratio > 1 && Hertz(0) * mode.ratio > kSampleRate * 0.4f) continue;
            for (size_t i = 0; i < count_; ++i) {
                // At its share of the length a mode has fallen to exp(-5.5), about 0.4%: one with
                // a life of 0.5 is all but gone halfway through.
                signal_[i] += mode.level * std::sin(angles[i] * mode.ratio) * std::exp(-5.5f * Progress(i) / mode.life);
            }
        }
    }

    /// Spreads grains unevenly over the layer, `rate` a second.
    void Scatter(Signal (Synthesiser::*grain)(size_t)) {
        // The gaps lie around 1 / rate: at 20 grains a second they run from 0.0125 to 0.0875
        // seconds.
        for (size_t at = 0; at < count_; at += Samples(dice_.Between(0.25f, 1.75f) / layer_.rate)) {
            // Squared below, so the grains' levels run from 0.25 to 1 and lean towards the quiet
            // end.
            const float strength = dice_.Between(0.5f, 1);
            MixInto(signal_, (this->*grain)(at), at, strength * strength);
        }
    }

    /// A bubble rings briefly, and rises in pitch as it nears the surface.
    Signal Bubble(size_t at) {
        const float hertz = Hertz(at) * FromSemitones(dice_.Between(-6, 6));
        // Lower bubbles last longer: 0.05 seconds at 1000 Hz. The floor of 100 Hz limits the
        // length to 0.275 seconds.
        Signal bubble(Samples(0.025 + 25 / std::max(hertz, 100.f)));
        double angle = 0;
        for (size_t i = 0; i < bubble.size(); ++i) {
            const float age = static_cast<float>(i) / bubble.size();
            // Climbs from 0.8 to 1.6 times the pitch, which is one octave.
            angle += kTurn * hertz * (0.8f + 0.8f * age) / kSampleRate;
            // Fades in over the first 25th of the grain; the last factor brings the end down to
            // nothing, which the exponential alone would not.
            bubble[i] = std::sin(angle) * std::min(1.f, age * 25) * std::exp(-3 * age) * (1 - age);
        }
        return bubble;
    }

    // A few milliseconds of noise with a straight fade. It has no pitch, and takes the position
    // only to match the signature that Scatter calls.
    Signal Crumb(size_t) {
        Signal crumb(Samples(dice_.Between(0.003f, 0.012f)));
        for (size_t i = 0; i < crumb.size(); ++i) crumb[i] = dice_.Noise() * (crumb.size() - i) / crumb.size();
        return crumb;
    }

    /// A buzzing throat and some breath, through a mouth that moves from vowel to vowel.
    void Voice() {
        constexpr float kFormantLevels[] = {1, 1.1f, 0.6f}, kFormantQs[] = {4, 7, 9}, kChest = 0.3f;
        Curve formants[3], openness;
        for (const char vowel : layer_.vowels) {
            const Mouth mouth = MouthFor(vowel);
            // A larger size lowers the resonances but not the pitch: at size 1.3 the first one of
            // 'a' falls from 780 to 600 Hz.
            for (int f = 0; f < 3; ++f) formants[f].points.push_back(mouth.formants[f] * transpose_ / layer_.size);
            openness.points.push_back(mouth.openness);
        }
        // Fills signal_ with the throat's buzz, which the loop below reads and replaces sample by
        // sample.
        Harmonics(1, 1);
        Filter mouth[3], chest(std::ranges::max(layer_.pitch.points) * transpose_);
        for (size_t i = 0; i < count_; ++i) {
            // Must be taken before signal_[i] is overwritten. A breath of 0 is all buzz, and 1 is
            // all noise.
            const float air = std::lerp(signal_[i], dice_.Noise(), layer_.breath);
            signal_[i] = kChest * chest.Pass(air).low;
            for (int f = 0; f < 3; ++f) {
                mouth[f].Tune(formants[f].At(Progress(i)), kFormantQs[f]);
                signal_[i] += kFormantLevels[f] * openness.At(Progress(i)) * mouth[f].Pass(air).band;
            }
        }
    }

    void Shape() {
        const float attack = Samples(kAttackSeconds), release = Samples(kReleaseSeconds);
        for (size_t i = 0; i < signal_.size(); ++i) {
            if (!layer_.level.Empty()) signal_[i] *= layer_.level.At(Progress(i));
            // The fades prevent clicks at both ends, and count from signal_.size(), not count_.
            if (!layer_.steady) signal_[i] *= std::min({1.f, i / attack, (signal_.size() - i) / release});
            // The gain moves between 1 and 1 - depth, so a tremolo never makes the layer louder: a
            // depth of 0.4 gives 0.6 to 1.
            signal_[i] *= 1 - layer_.tremolo.depth * (1 - Swing(layer_.tremolo, i)) / 2;
        }
    }

    // Filters the whole signal in place, retuning at each sample; `output` picks which result of
    // the filter to keep. An empty curve means no filter.
    void Sweep(const Curve& hertz, float q, float Filter::Output::*output) {
        if (hertz.Empty()) return;
        Filter filter;
        for (size_t i = 0; i < signal_.size(); ++i) {
            filter.Tune(hertz.At(Progress(i)) * transpose_, q);
            signal_[i] = filter.Pass(signal_[i]).*output;
        }
    }

    const Layer& layer_;
    float transpose_;
    Dice& dice_;
    Signal signal_;
    // Set from signal_, so it must be declared after it. It keeps the length before the tail,
    // where Progress runs past 1.
    size_t count_;
};

}  // namespace

Signal Synthesise(const Layer& layer, float transpose, Dice& dice) {
    return Synthesiser(layer, transpose, dice).Render();
}

}  // namespace bake::sound
