/*
 * Drives the hearing test from two sides that do not depend on each other. A patient sitting down
 * starts the wheel routine and two tweens and closes the seat; leaving turns all of this back, and
 * the seat opens again when the stretching tween completes. The buttons and the volume knob share
 * the last tone's type and its playback handle, so one tone sounds at a time and the knob can
 * change it or start it again.
 */
#include "hospital/ear_nose_throat/hearing_chair.h"

#include "core/sound/audio_manager.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/shaped_scales.h"
#include "hospital/ear_nose_throat/sliders.h"
#include "hospital/repair/wear.h"
#include "interaction/tap_target.h"
#include "services/analytics/my_flurry.h"

REGISTER(EarChair);

namespace {

constexpr std::array kWheelClips{"dian1", "dian2", "dian3"};
constexpr auto kWheelRest = "moren";

Ref<SpriteRenderer> Lit(Ref<MyCollButton> button) {
    return button->Get<SpriteRenderer>();
}

}  // namespace

void EarChair::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(xiuLi, GreenBtn, YellowBtn, RedBtn, BlueBtn, miniGreen, miniYellow, miniRed, miniBlue, VolumeBtn, WheelSpine,
           InitPos, ScaleTo1, TargetPos, moveTime, GreenAudioSource, YellowAudioSource, RedAudioSource,
           BlueAudioSource);
}

void EarChair::Check(Problems& problems) const {
    Chair::Check(problems);
    REQUIRE_FIELDS(xiuLi, GreenBtn, YellowBtn, RedBtn, BlueBtn, miniGreen, miniYellow, miniRed, miniBlue, VolumeBtn,
                   WheelSpine, InitPos, ScaleTo1, TargetPos, GreenAudioSource, YellowAudioSource, RedAudioSource,
                   BlueAudioSource);
    if (WheelSpine) WheelSpine->RequireClips(problems, {kWheelClips.begin(), kWheelClips.end()});
    for (const Colour& colour : Colours()) {
        if (colour.button) problems.Require(bool(Lit(colour.button)), "each tone button needs its lit picture");
        if (colour.tone) {
            // ChooseTone dereferences the parsed name without a test, so a name that is no
            // SoundType has to be caught here.
            problems.Require(ParseEnum<SoundType>(colour.tone->audioname).has_value(), "a tone must name a sound");
            problems.Require(bool(colour.tone->audioSource), "a tone holds its volume in an audio source");
        }
    }
}

std::array<EarChair::Colour, 4> EarChair::Colours() const {
    return {{{GreenBtn, miniGreen, GreenAudioSource},
             {YellowBtn, miniYellow, YellowAudioSource},
             {RedBtn, miniRed, RedAudioSource},
             {BlueBtn, miniBlue, BlueAudioSource}}};
}

void EarChair::Start() {
    Chair::Start();
    // Both heights are read before anything moves, because FreeSeat sends the part back to this
    // first height. The target height is applied to InitPos as it stands, so both objects need the
    // same local space.
    initY = InitPos->LocalPosition().y;
    targetY = TargetPos->LocalPosition().y;
    for (const Colour& colour : Colours()) {
        const bool green = colour.button == GreenBtn;
        Lit(colour.button)->SetEnabled(green);
        colour.lamp->SetEnabled(green);
        // The colour is captured by value, since the array from Colours() lives only as long as
        // the loop.
        colour.button->OnMouseClick.Add(this, [this, colour] { ChooseTone(colour); });
    }
    // Green is lit from the start, yet no tone is chosen until a button is tapped.
    lastBtn = Lit(GreenBtn);
    lastMini = miniGreen;
    onChildAdded.Add(this, [this](Ref<Goods>) { SeatPatient(); });
    onChildRemoved.Add(this, [this](Ref<Goods>) { FreeSeat(); });
    VolumeBtn->ChangeObjVolume.Add(this, &EarChair::ChangeVolume);
}

void EarChair::OnEnable() {
    Chair::OnEnable();
    // A patient keeps its seat while the room is away, and the wheel, which stopped with the room, turns on.
    if (playAnim) wheel_ = Run(WheelPlayAnim());
}

void EarChair::SeatPatient() {
    MyFlurry::LogEvent("五官科人放听力测试上的次数");
    PlaySound(Sound::WgRoom_4);
    playAnim = true;
    // The earlier run is stopped first, so that two routines never drive the wheel at once.
    wheel_.Stop();
    wheel_ = Run(WheelPlayAnim());
    SetVesselCanUse(false);
    lowering_.Replace(MoveLocalY(InitPos, targetY, moveTime));
    stretching_.Replace(ScaleY(ScaleTo1, kStretchedDown, moveTime));
}

// The flag is tested only between full rounds: cleared during "dian1", it would still let "dian2"
// and "dian3" play. A prompt end therefore needs the routine itself to be stopped, as FreeSeat
// does.
Routine EarChair::WheelPlayAnim() {
    while (playAnim) {
        for (const char* clip : kWheelClips) {
            WheelSpine->PlayOnce(clip);
            co_await Seconds(WheelSpine->ClipLength(clip));
        }
    }
}

void EarChair::FreeSeat() {
    playAnim = false;
    // The routine stops before the rest clip is set, or its next step would play a wheel clip over
    // it.
    wheel_.Stop();
    WheelSpine->Loop(kWheelRest);
    lowering_.Replace(MoveLocalY(InitPos, initY, moveTime));
    // Only once it is all the way up may the next patient sit; a worn-out chair waits for its repair.
    stretching_.Replace(ScaleY(ScaleTo1, kStretchedUp, moveTime).OnComplete(this, [this] {
        if (xiuLi->GetCount() > 0) SetVesselCanUse(true);
    }));
}

void EarChair::ChooseTone(const Colour& colour) {
    MyFlurry::LogEvent("五官科听力测试机器的点击次数");
    // The old light goes out before the new one comes on. When the same button is tapped twice
    // both are one picture, and the reverse order would leave it dark.
    lastBtn->SetEnabled(false);
    lastBtn = Lit(colour.button);
    lastBtn->SetEnabled(true);
    lastMini->SetEnabled(false);
    lastMini = colour.lamp;
    lastMini->SetEnabled(true);

    curPlayAudioItem.Stop();
    curSoundType = *ParseEnum<SoundType>(colour.tone->audioname);
    // The volume comes from the tone's own source, where ChangeVolume keeps the knob's last
    // setting.
    curPlayAudioItem = AudioManager::Instance()->PlaySound(curSoundType, colour.tone->audioSource->volume, 0, false);
}

void EarChair::ChangeVolume(float number) {
    // All four tones take the new volume, so the one chosen next is as loud as the one heard now.
    for (const Colour& colour : Colours()) colour.tone->audioSource->volume = number;
    if (curSoundType == kNoSound) return;
    // A tone that still sounds only changes its loudness: started afresh at every step of a drag, it would never be
    // heard beyond its first moment.
    if (curPlayAudioItem) {
        curPlayAudioItem.SetVolume(number);
    } else {
        // Once the last tone has ended, moving the knob to 0.5 plays that same tone again at 0.5.
        curPlayAudioItem = AudioManager::Instance()->PlaySound(curSoundType, number, 0, false);
    }
}
