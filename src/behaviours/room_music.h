#pragma once

#include "core/enums.h"
#include "core/sound/sound.h"
#include "interaction/vessel.h"

class ClickChangeSpine;

/// The tunes that have taken over from a room's own music; the last one plays.
class SceneMusicGlobal : public Component {
public:
    std::vector<SoundType> musicSounds;
    /// What plays when there is no other; unless set, the room's own tune, if it has one.
    SoundType defSoundBg = kNoSound;

    /// That of the room shown; empty when it has none.
    static Ref<SceneMusicGlobal> Instance() { return Scene::FindFirst<SceneMusicGlobal>(); }

    void Describe(Fields& fields) override;
    void Start() override;
    void AddMusicSound(SoundType soundType);
    void RemoveMusicSound(SoundType soundType);
    /// The tune that ought to be playing.
    SoundType Top() const { return musicSounds.empty() ? defSoundBg : musicSounds.back(); }
};

/// A record player: while a record lies in it, a song plays in place of the room's music.
class PlayerCD : public Vessel {
public:
    /// Shows its next look with each song.
    Ref<ClickChangeSpine> clickChange;
    bool isPlay = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    /// Starts a song.
    void ChangeColor();

private:
    void StopSong();

    SoundHandle sourceItem;
};
