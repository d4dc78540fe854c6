#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct AudioClip;

/// Decodes a clip piece by piece. A damaged clip reads as an empty one.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    double Seconds() const { return seconds_; }

    /// Fills `samples` with interleaved channels and returns how many it wrote: fewer only at the end of the clip,
    /// which a looping read never reaches.
    size_t Read(std::span<int16_t> samples, bool loop = false);

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder_;
    int channels_ = 0, sampleRate_ = 0;
    double seconds_ = 0;
};
