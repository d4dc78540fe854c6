#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

class Voice;

/// Plays one clip at a time. Whether it is playing follows the game's clock, never the device's, so the game runs
/// the same with any sound device or none.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    /// Plays whenever the object is shown.
    bool playOnAwake = false;
    /// Pans towards the object's side of the listener, and fades evenly to nothing at `maxDistance`.
    bool positional = false;
    float maxDistance = 15;

    AudioSource();
    ~AudioSource() override;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    double endsAt_ = 0;
    std::unique_ptr<Voice> voice_;
};

/// The ears that positional sounds are heard with. The one enabled last counts.
class AudioListener : public Component {
public:
    void OnEnable() override;
};

/// A clip is written as its resource path.
template <>
struct FieldCodec<const AudioClip*> {
    static void Read(const Data& data, const AudioClip*& clip);
    static Data Write(const AudioClip* clip);
};
