/*
 * Decodes an Ogg Vorbis clip held in memory into 16-bit samples. The constructor opens the stream
 * and notes its format and length, and each `Read` goes on where the last one stopped. A length of
 * 0 marks a clip that did not open, and `Read` then leaves the decoder alone.
 */
#include "engine/audio/clip_reader.h"

#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_clip.h"

struct ClipReader::Decoder {
    OggVorbis_File file{};

    ~Decoder() { ov_clear(&file); }
};

ClipReader::ClipReader(const AudioClip& clip) : decoder_(std::make_unique<Decoder>()) {
    // The stream reads the clip's own bytes without copying them, so the clip must outlive the
    // reader.
    FILE* bytes = fmemopen(const_cast<char*>(clip.ogg.data()), clip.ogg.size(), "r");
    if (!bytes) return;
    if (ov_open(bytes, &decoder_->file, nullptr, 0) != 0) {
        // A failed `ov_open` leaves the file to its caller; after a successful one, `ov_clear`
        // closes it.
        std::fclose(bytes);
        return;
    }
    const vorbis_info& info = *ov_info(&decoder_->file, -1);
    channels_ = info.channels;
    sampleRate_ = info.rate;
    seconds_ = ov_time_total(&decoder_->file, -1);
}

ClipReader::~ClipReader() = default;

size_t ClipReader::Read(std::span<int16_t> samples, bool loop) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big, kSigned = true;
    size_t filled = 0;
    while (filled < samples.size() && seconds_ > 0) {
        const std::span<int16_t> rest = samples.subspan(filled);
        const long bytes = ov_read(&decoder_->file, reinterpret_cast<char*>(rest.data()), rest.size_bytes(), kBigEndian,
                                   sizeof(int16_t), kSigned, nullptr);
        // Zero bytes mean the end of the clip, where a looping read seeks back to the first sample
        // and carries on.
        if (bytes < 0 || (bytes == 0 && (!loop || ov_pcm_seek(&decoder_->file, 0) != 0))) break;
        filled += bytes / sizeof(int16_t);
    }
    return filled;
}
