/*
 * Plays rig clips in answer to taps, timers or the camera. The components that return to an idle
 * clip or allow another tap do so from the rig's onComplete, so they remember which clip they
 * started, or that one is running. Repertoire holds the choice of clip and its sound for the two
 * tap components that inherit it.
 */
#include "behaviours/performers.h"

#include "behaviours/rig_rules.h"
#include "core/camera/scene_property.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "interaction/touch_item.h"

REGISTER(PlayAnimRandomReturn_Click);
REGISTER(PlayAnimRandom_Click);
REGISTER(PlayAnimRandomTime);
REGISTER(PlayDBAnimFB);
REGISTER(Main_YiLong);
REGISTER(SetDBDisplayIndex);

namespace {

constexpr float kLookAroundSeconds = 1;

}  // namespace

void Repertoire::DescribeRepertoire(Fields& fields) {
    FIELDS(animNames, isPlayInOrder, nowPlayIndex, soundType, delayAudio);
}

const std::string& Repertoire::TakeTurn(Ref<Component> host) {
    const int count = Count(animNames);
    // The index moves before it is used: with three clips in order and a start of 0, the taps play
    // 1, 2, 0. At random it moves on by at least one place, and the remainder wraps it round.
    nowPlayIndex = (nowPlayIndex + (isPlayInOrder ? 1 : Random::Int(1, count))) % count;
    if (!soundType.empty()) host->AfterWhileShown(delayAudio, [this] { PlaySound(Random::Pick(soundType)); });
    return animNames[nowPlayIndex];
}

void PlayAnimRandomReturn_Click::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    DescribeRepertoire(fields);
}

void PlayAnimRandomReturn_Click::Check(Problems& problems) const {
    REQUIRE_FIELDS(animNames);
    RequireRig(problems, RigOf(this), animNames);
}

void PlayAnimRandomReturn_Click::Start() {
    MyCollButton::Start();
    UAC = RigOf(this);
    startAnimName = UAC->Current();
    // The rig reports other clips too, so the name is compared; the end of the starting clip must
    // not reset anything.
    UAC->onComplete.Add(this, [this](const std::string& clip) {
        if (!animNames.empty() && clip == animNames.at(nowPlayIndex)) ResetDBAnim();
    });
    OnMouseClick.Add(this, &PlayAnimRandomReturn_Click::PlayDBAmin);
}

void PlayAnimRandomReturn_Click::PlayDBAmin() {
    if (animNames.empty()) return;
    // Further taps are refused until ResetDBAnim, so nowPlayIndex still names the running clip
    // when it ends.
    canClick = false;
    UAC->PlayOnce(TakeTurn(this));
}

void PlayAnimRandomReturn_Click::ResetDBAnim() {
    if (!startAnimName.empty()) UAC->Play(startAnimName);
    canClick = true;
}

void PlayAnimRandom_Click::Describe(Fields& fields) {
    DescribeRepertoire(fields);
    FIELDS(onTargetAnimPlay);
}

void PlayAnimRandom_Click::Check(Problems& problems) const {
    REQUIRE_FIELDS(animNames);
    RequireRig(problems, RigOf(this), animNames);
}

void PlayAnimRandom_Click::Start() {
    UAC = RigOf(this);
    // The button is added when the object has none, so the template need not bring one.
    object->GetOrAdd<MyCollButton>()->OnMouseClick.Add(this, &PlayAnimRandom_Click::PlayDBAmin);
}

void PlayAnimRandom_Click::PlayDBAmin() {
    if (animNames.empty()) return;
    UAC->Play(TakeTurn(this)).FadeIn(kClipFadeSeconds);
    onTargetAnimPlay();
}

void PlayAnimRandomTime::Describe(Fields& fields) {
    FIELDS(startAnimName, animNames, randomPlay, delayTime, loopsTimes, playSoundType, soundDely);
    FIELDS(onTargetAnimPlay, onAnimBackPlay);
    // The type arguments choose the overload that takes a clip name; the bare name would be
    // ambiguous.
    fields.Operation<PlayAnimRandomTime, void, PlayAnimRandomTime, const std::string&>("PlayDBAmin", this,
                                                                                       &PlayAnimRandomTime::PlayDBAmin);
}

void PlayAnimRandomTime::Check(Problems& problems) const {
    REQUIRE_FIELDS(animNames);
    RequireRig(problems, RigOf(this), animNames);
}

void PlayAnimRandomTime::Start() {
    UAC = RigOf(this);
    UAC->onComplete.Add(this, &PlayAnimRandomTime::ClipEnded);
    // Read before anything else is played, while the rig still shows the clip that it began with.
    if (startAnimName.empty()) startAnimName = UAC->Current();
    UAC->Play(startAnimName);
    if (randomPlay) {
        Run(PerformNowAndThen());
    } else {
        object->GetOrAdd<MyCollButton>()->OnMouseClick.Add(this, [this] { PlayDBAmin(); });
    }
}

void PlayAnimRandomTime::PlayDBAmin() {
    // A tap or a timer that comes during a performance is dropped, not queued.
    if (UAC->Current() != startAnimName) return;
    After(soundDely, [this] { PlaySound(playSoundType); });
    onTargetAnimPlay();
    // Stored so that ClipEnded can tell this clip from the idle.
    lastAnimName = Random::Pick(animNames);
    UAC->PlayOnce(lastAnimName).FadeIn(kClipFadeSeconds);
}

void PlayAnimRandomTime::PlayDBAmin(const std::string& animName) {
    // Unlike the other overload, this one cuts into a running clip, and it plays no sound and
    // sends no onTargetAnimPlay.
    lastAnimName = animName;
    UAC->PlayOnce(lastAnimName);
}

void PlayAnimRandomTime::ClipEnded(const std::string& clip) {
    if (clip != lastAnimName) return;
    onAnimBackPlay();
    // Listeners hear of the end before the idle starts again.
    UAC->Loop(startAnimName);
}

Routine PlayAnimRandomTime::PerformNowAndThen() {
    // Counts pauses, not performances: a turn that PlayDBAmin drops still uses up one of
    // loopsTimes.
    for (int done = 0; loopsTimes == kForever || done < loopsTimes; ++done) {
        co_await Seconds(Random::Real(delayTime.x, delayTime.y));
        PlayDBAmin();
    }
}

void PlayDBAnimFB::Describe(Fields& fields) {
    FIELDS(startAnimName, animName, isForword, onAnimFinished);
}

void PlayDBAnimFB::Check(Problems& problems) const {
    REQUIRE_FIELDS(animName);
    RequireRig(problems, RigOf(this), {startAnimName, animName});
    problems.RequireComponent<TouchItem>();
}

void PlayDBAnimFB::Start() {
    UAC = RigOf(this);
    UAC->onComplete.Add(this, [this] {
        // isForword was already turned over when the clip started, so it is false after a forward
        // run and true after a backward one, when the prop is back at its start.
        onAnimFinished(isForword);
        isPlayDone = true;
    });
    if (!startAnimName.empty()) UAC->Play(startAnimName).FadeIn(kClipFadeSeconds);
    Get<TouchItem>()->MyOnTouchClick.Add(this, &PlayDBAnimFB::PlayDBAmin);
}

void PlayDBAnimFB::PlayDBAmin() {
    // Clicks during a run are ignored, since the direction has already been set for the next one.
    if (!isPlayDone) return;
    isPlayDone = false;
    UAC->Stop();
    if (isForword) {
        UAC->PlayOnce(animName).FadeIn(kClipFadeSeconds);
    } else {
        GotoAndPlayByProgress_BACK(UAC, animName, 1, 1);
    }
    isForword = !isForword;
}

void Main_YiLong::Describe(Fields& fields) {
    FIELDS(UAC, canPlay);
}

void Main_YiLong::Check(Problems& problems) const {
    RequireRig(problems, UAC, {"hd"});
    // The rig's object is switched off between performances; on this object, that would switch off
    // the watcher as well.
    problems.Require(!Get<Rig>(), "needs its rig on a child");
}

Routine Main_YiLong::WatchCamera() {
    while (true) {
        co_await Seconds(kLookAroundSeconds);
        const float aside = std::abs(object->XY().x - MainCameraObject()->XY().x);
        const float halfView = SceneProperty::Instance()->HalfScreenWidth_World();
        // canPlay means ready for the next visit. With a half view of 9, a distance of 4 plays the
        // clip, and it takes a distance above 9 to make it ready again. As canPlay starts false by
        // default, the camera must first be away once.
        if (canPlay && aside < halfView) {
            canPlay = false;
            UAC->object->SetActive(true);
            UAC->PlayOnce("hd");
        } else if (!canPlay && !UAC->IsPlaying() && aside > halfView) {
            canPlay = true;
            UAC->object->SetActive(false);
        }
    }
}

void SetDBDisplayIndex::Describe(Fields& fields) {
    FIELDS(slotName, displayIndex);
}

void SetDBDisplayIndex::Start() {
    RigOf(this)->SetSlotIndex(slotName, displayIndex);
}
