#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/clip_reader.h"

/// An open sound device. It closes when the run and the last of its voices have let go of it.
class Mixer;

/// What `Audio` has set up for this run.
struct AudioOutput {
    /// Null in a silent game.
    std::shared_ptr<Mixer> mixer;
    std::function<void(const std::string&)> witness;
};

/// One playback in the mixer, streamed from its clip until the voice is destroyed.
class Voice {
public:
    Voice(std::shared_ptr<Mixer> mixer, const AudioClip& clip, bool loop);
    ~Voice();

    /// Call every frame; the first call starts the sound. `pan` runs from -1 (left) to 1 (right).
    void Update(float gain, float pan);
    /// The device has played all of a clip that does not loop.
    bool IsDrained() const { return drained_; }

private:
    void Queue(unsigned buffer);

    std::shared_ptr<Mixer> mixer_;
    ClipReader reader_;
    bool loop_, drained_ = false;
    unsigned source_ = 0;
    std::array<unsigned, 4> buffers_{};
};
