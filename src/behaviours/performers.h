#pragma once

#include "core/sound/sound.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "interaction/tap_target.h"

/// The clips of a prop that picks one for each tap, and the sounds that go with them.
struct Repertoire {
    std::vector<std::string> animNames;
    /// Otherwise at random, but never the same twice running.
    bool isPlayInOrder = true;
    int nowPlayIndex = 0;
    std::vector<SoundType> soundType;
    /// From the start of the clip to its sound.
    float delayAudio = 0;
    Ref<Rig> UAC;

protected:
    void DescribeRepertoire(Fields& fields);
    /// Picks the next clip, and has `host` play a sound for it. There must be a clip.
    const std::string& TakeTurn(Ref<Component> host);
};

/// Performs one of its clips on a tap, then returns to the one that it began with.
class PlayAnimRandomReturn_Click : public MyCollButton, public Repertoire {
public:
    std::string startAnimName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    virtual void PlayDBAmin();
    virtual void ResetDBAnim();
};

/// Blends into one of its clips on a tap, and stays with it.
class PlayAnimRandom_Click : public Component, public Repertoire {
public:
    Event<> onTargetAnimPlay;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void PlayDBAmin();
};

/// Idles, and performs a random clip now and then, or else on a tap.
class PlayAnimRandomTime : public Component {
public:
    /// The idle; unless set, the clip that the rig begins with.
    std::string startAnimName;
    std::vector<std::string> animNames;
    /// Performs by itself, and takes no taps.
    bool randomPlay = false;
    /// The shortest and longest pause.
    Vec2 delayTime{4, 7};
    int loopsTimes = kForever;
    SoundType playSoundType = kNoSound;
    float soundDely = 0;
    Event<> onTargetAnimPlay, onAnimBackPlay;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    /// Only while it idles.
    void PlayDBAmin();
    void PlayDBAmin(const std::string& animName);

private:
    Routine PerformNowAndThen();
    void ClipEnded(const std::string& clip);

    Ref<Rig> UAC;
    std::string lastAnimName;
};

/// Tells whether the prop is back at the start of its clip.
using OnAnimFinished = Event<bool>;

/// Plays a clip forwards on one click of the item that it sits on, and backwards on the next.
class PlayDBAnimFB : public Component {
public:
    std::string startAnimName;
    std::string animName;
    bool isForword = true;
    bool isPlayDone = true;
    OnAnimFinished onAnimFinished;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void PlayDBAmin();

private:
    Ref<Rig> UAC;
};

/// Performs "hd" each time that the camera comes back to it.
class Main_YiLong : public Component {
public:
    /// On a child, which is hidden between performances.
    Ref<Rig> UAC;
    bool canPlay = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override { Run(WatchCamera()); }

private:
    Routine WatchCamera();
};

/// Chooses which of its pictures a bone of the rig shows.
class SetDBDisplayIndex : public Component {
public:
    std::string slotName;
    int displayIndex = 0;

    void Describe(Fields& fields) override;
    void Start() override;
};
