#pragma once

#include "core/sound/sound.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessels/seats.h"

class AudioSourceItem;
class ChangeVolumeCtrl;
class MyCollButton;
class Rig;
class XiuLi;

/// The hearing test chair: headphones come down onto whoever sits in it while its wheel turns, four coloured buttons
/// play four test tones, one at a time, and a knob sets how loud they are.
class EarChair : public Chair {
public:
    Ref<XiuLi> xiuLi;
    Ref<MyCollButton> GreenBtn, YellowBtn, RedBtn, BlueBtn;
    /// Lamps that light in the chosen colour.
    Ref<SpriteRenderer> miniGreen, miniYellow, miniRed, miniBlue;
    Ref<ChangeVolumeCtrl> VolumeBtn;
    /// Turns through "dian1" to "dian3" while someone sits, and rests on "moren".
    Ref<Rig> WheelSpine;
    /// The part that comes down, the part that stretches with it, and the marker of how far down it comes.
    Ref<Object> InitPos, ScaleTo1, TargetPos;
    float moveTime = 1;
    /// Each holds a tone's name and the volume that it is played at.
    Ref<AudioSourceItem> GreenAudioSource, YellowAudioSource, RedAudioSource, BlueAudioSource;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;

    /// The tone that plays now; empty once it has ended.
    const SoundHandle& PlayingTone() const { return curPlayAudioItem; }

private:
    struct Colour {
        Ref<MyCollButton> button;
        Ref<SpriteRenderer> lamp;
        Ref<AudioSourceItem> tone;
    };

    std::array<Colour, 4> Colours() const;
    void SeatPatient();
    void FreeSeat();
    void ChooseTone(const Colour& colour);
    void ChangeVolume(float number);
    Routine WheelPlayAnim();

    static constexpr float kStretchedDown = 1, kStretchedUp = 0.22f;

    float initY = 0, targetY = 0;
    bool playAnim = false;
    Ref<SpriteRenderer> lastBtn, lastMini;
    /// The tone started last. It stands for that one playback, so stopping it never silences another sound.
    SoundHandle curPlayAudioItem;
    SoundType curSoundType = kNoSound;
    RoutineHandle wheel_;
    TweenSlot lowering_, stretching_;
};
