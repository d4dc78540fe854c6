/*
 * Plays clips for scene objects by keeping two things apart: an end time on the unscaled clock,
 * which alone decides whether a source counts as playing, and an optional voice that makes the
 * sound. `Play` sets both, and `LateUpdate` then feeds the voice its gain and pan until it drains.
 * Positional sources measure from the object that a listener stored for the run, or from the
 * origin without one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/engine.h"

REGISTER(AudioSource, .role = Role::AddedAtRunTime);
REGISTER(AudioListener, .role = Role::AddedAtRunTime);

namespace {

/// How far to one side a sound is when it comes from that side alone: about the edge of the screen.
constexpr float kFullPanDistance = 10;

struct Ears {
    Ref<Object> object;

    Vec2 Position() const { return object ? object->XY() : Vec2{}; }
};

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    FIELDS(clip, volume, loop, playOnAwake, positional, maxDistance);
    OPERATION(Play);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Comes before the checks, so a call that starts nothing still ends the previous clip.
    Stop();
    if (!clip || !IsRunning()) return;
    endsAt_ = loop ? INFINITY : Time::Unscaled() + clip->seconds;
    const AudioOutput& output = PerRun<AudioOutput>();
    if (output.witness) output.witness(clip->name);
    if (output.mixer) voice_ = std::make_unique<Voice>(output.mixer, *clip, loop);
}

void AudioSource::Stop() {
    endsAt_ = 0;
    voice_.reset();
}

bool AudioSource::IsPlaying() const {
    return Time::Unscaled() < endsAt_;
}

void AudioSource::LateUpdate() {
    if (!voice_) return;
    const Vec2 offset = positional ? object->XY() - PerRun<Ears>().Position() : Vec2{};
    // With a `maxDistance` of 15, a sound 6 units to the right gets a nearness of 1 - 6/15 = 0.6
    // and a pan of 6/10 = 0.6.
    const float nearness = std::max(0.f, 1 - std::hypot(offset.x, offset.y) / maxDistance);
    voice_->Update(volume * nearness, std::clamp(offset.x / kFullPanDistance, -1.f, 1.f));
    if (voice_->IsDrained()) voice_.reset();
}

void AudioListener::OnEnable() {
    PerRun<Ears>().object = object;
}

void FieldCodec<const AudioClip*>::Read(const Data& data, const AudioClip*& clip) {
    clip = AudioClip::Load(data.Text());
    if (!clip) data.Fail("there is no clip '" + data.Text() + "'");
}

Data FieldCodec<const AudioClip*>::Write(const AudioClip* clip) {
    return clip ? Data::OfText(clip->name) : Data();
}
