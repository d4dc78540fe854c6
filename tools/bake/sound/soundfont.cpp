#include "soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace bake::sound {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrumChannel = 9;
constexpr double kRingOutSeconds = 1.2;

/// A fresh synthesiser, so that a phrase never depends on what was played before it.
class Band {
public:
    Band() {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.polyphony", 64);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        // The library fills its shared tables when the first synthesiser is made, and takes no lock for that.
        static std::mutex making;
        const std::scoped_lock lock(making);
        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_ || fluid_synth_sfload(synth_.get(), kSoundfont, 1) == FLUID_FAILED) {
            throw std::runtime_error(std::string("cannot load ") + kSoundfont + " (package timgm6mb-soundfont)");
        }
    }

    fluid_synth_t* Synth() { return synth_.get(); }

    void PlayUntil(size_t sample, Signal& signal) {
        Signal left(sample - signal.size()), right(left.size());
        fluid_synth_write_float(Synth(), left.size(), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < left.size(); ++i) signal.push_back(left[i] + right[i]);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

/// A key going down, or coming up when its velocity is 0.
struct KeyEvent {
    size_t sample;
    int velocity, key;
    auto operator<=>(const KeyEvent&) const = default;
};

}  // namespace

Signal PlayNotes(const std::vector<Note>& notes, int instrument, int transpose) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({Samples(note.start), note.velocity, note.key + transpose});
        events.push_back({Samples(note.start + note.seconds), 0, note.key + transpose});
    }
    std::ranges::sort(events);

    // While one band lives, the soundfont's samples stay loaded for all the others.
    static const Band keeper;
    Band band;
    const int channel = instrument == kDrumKit ? kDrumChannel : 0;
    if (instrument != kDrumKit) fluid_synth_program_change(band.Synth(), channel, instrument);
    Signal signal;
    for (const KeyEvent& event : events) {
        band.PlayUntil(event.sample, signal);
        fluid_synth_noteon(band.Synth(), channel, event.key, event.velocity);
    }
    const size_t ringOut = Samples(kRingOutSeconds);
    band.PlayUntil(signal.size() + ringOut, signal);
    for (size_t i = 0; i < ringOut; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / ringOut;
    return signal;
}

}  // namespace bake::sound
