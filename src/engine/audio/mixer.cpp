#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace {

/// All buffers together outlast the longest frame, such as one that loads a room.
constexpr double kBufferSeconds = 0.4;

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

/// Keeps the sound libraries from telling on stderr, in many lines, what our one warning says when there is no device:
/// the sound system's own library, which the audio library loads, takes its handler for errors from this copy of it.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(SayNothing);
    }
}

}  // namespace

class Mixer {
public:
    /// Null when the device cannot be used.
    static std::shared_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        const auto mixer = std::make_shared<Mixer>(device, alcCreateContext(device, attributes));
        if (!mixer->context || !alcMakeContextCurrent(mixer->context)) return nullptr;
        alDistanceModel(AL_NONE);
        return mixer;
    }

    Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    Mixer(const Mixer&) = delete;

    ~Mixer() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* const device;
    ALCcontext* const context;
};

void Audio::OpenDevice() {
    QuietenSoundLibraries();
    PerRun<AudioOutput>().mixer = Mixer::Open(alcOpenDevice(nullptr), nullptr);
    if (!PerRun<AudioOutput>().mixer) LogWarning("No sound device: the game will be silent");
}

void Audio::OpenLoopback() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kLoopbackRate,
                                  0};
    PerRun<AudioOutput>().mixer = Mixer::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::vector<float> Audio::Mix(double seconds) {
    const int frames = std::lround(seconds * kLoopbackRate);
    std::vector<float> samples(frames * 2);
    if (const auto& mixer = PerRun<AudioOutput>().mixer) alcRenderSamplesSOFT(mixer->device, samples.data(), frames);
    return samples;
}

void Audio::OnPlayed(std::function<void(const std::string&)> witness) {
    PerRun<AudioOutput>().witness = std::move(witness);
}

Voice::Voice(std::shared_ptr<Mixer> mixer, const AudioClip& clip, bool loop)
    : mixer_(std::move(mixer)), reader_(clip), loop_(loop) {
    alGenSources(1, &source_);
    alGenBuffers(buffers_.size(), buffers_.data());
    for (const unsigned buffer : buffers_) Queue(buffer);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
}

void Voice::Update(float gain, float pan) {
    // The loudspeakers stand 30 degrees to either side, so half a unit across is all the way over.
    const float across = pan / 2;
    alSourcef(source_, AL_GAIN, gain);
    alSource3f(source_, AL_POSITION, across, 0, -std::sqrt(1 - across * across));

    // The state is read first: a source that ran dry just after the refill would otherwise replay its old buffers.
    ALint state = AL_STOPPED, played = 0, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    drained_ = queued == 0;
    if (state != AL_PLAYING && !drained_) alSourcePlay(source_);
}

void Voice::Queue(unsigned buffer) {
    std::vector<int16_t> samples(std::lround(kBufferSeconds * reader_.SampleRate()) * reader_.Channels());
    const size_t count = reader_.Read(samples, loop_);
    if (count == 0) return;
    alBufferData(buffer, reader_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 count * sizeof(int16_t), reader_.SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
}
