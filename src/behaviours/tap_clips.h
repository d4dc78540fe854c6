#pragma once

#include "core/sound/sound.h"
#include "engine/rig/rig.h"
#include "interaction/tap_target.h"

/// Base of the props whose rig answers a tap with one of two clips. An empty clip name means the rest pose.
class TapClipPlayer : public MyCollButton {
public:
    /// Unless set, the first rig on or below the object.
    Ref<Rig> SA;
    std::string animName = "animation";
    std::string OtherAnimName;
    SoundType sound = kNoSound;

    void Describe(Fields& fields) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Start() override;

protected:
    virtual void Tapped() = 0;
    void Show(const std::string& clip, bool loop);

    SoundHandle sourceItem;
};

/// Performs `animName` once on a tap, then idles with `OtherAnimName`.
class XClickPlaySpine : public TapClipPlayer {
protected:
    void Tapped() override;
    virtual void Performed();
};

/// The same for a chair.
class XClickPlaySpineChair : public XClickPlaySpine {};

/// Performs `animName` once on a tap, then `OtherAnimName` once.
class XClickYaToySpine : public XClickPlaySpine {
protected:
    void Performed() override;
};

/// Loops `animName` for `playTime` seconds on a tap, then idles with `OtherAnimName`.
class XClickPlaySpineCount : public TapClipPlayer {
public:
    float playTime = 0.8f;

    void Describe(Fields& fields) override;

protected:
    void Tapped() override;
};

/// A switch: `animName` and the sound while on, `OtherAnimName` while off.
class ClickSwitchSpine : public TapClipPlayer {
public:
    /// Of the clips and the sound.
    bool loop = false;
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

protected:
    void Tapped() override;
};

/// A switch the other way round: `OtherAnimName` (or a freeze) and the sound while on, `animName` while off.
class XClickPlaySpineLing : public TapClipPlayer {
public:
    bool is3D = false;
    bool soudLoop = false;
    /// The positional sound starts again when the room is shown with the switch on.
    bool initPlayAudio = false;
    bool open = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    void Tapped() override;
    bool SoundsByItself() const { return initPlayAudio && is3D; }
    void StartSound();

private:
    bool hasSounded = false;
};

/// The same, but sounding from the start.
class XClickPlaySpineSwitch : public XClickPlaySpineLing {
public:
    void Start() override;
};

/// Loops the next of several clips on each tap.
class ClickChangePlaySpine : public MyCollButton {
public:
    Ref<Rig> sa;
    std::vector<std::string> animNames;
    int index = 0;

    void Describe(Fields& fields) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Start() override;
};
