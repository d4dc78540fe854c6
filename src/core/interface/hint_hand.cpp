/*
 * Animates a tapping hand, and separately draws the particles of a burst towards a target.
 * TapForEver alternates HandsDown and HandsUp, which share one tween slot through Turn, so a new
 * turn replaces the last. LateUpdate hides the hand and its effect while a dim is shown, without
 * stopping the loop. In ParMove, Play starts the particles and later raises the flag that lets
 * Update move them.
 */
#include "core/interface/hint_hand.h"

#include <utility>

#include "core/interface/room_dim.h"
#include "core/util/find_helper.h"
#include "engine/particles/particles.h"
#include "engine/tween/rotations.h"

REGISTER(HintHand);
REGISTER(ParMove);

namespace {
constexpr float kLiftedAngle = -20;
constexpr float kTurnSeconds = 0.3f, kPressDelaySeconds = 0.2f;
constexpr float kDownSeconds = 1, kUpSeconds = 0.8f;
}  // namespace

void HintHand::Describe(Fields& fields) {
    FIELDS(playOnStart, hand_Tf, Click_Partic);
    OPERATION(ClickHint);
    OPERATION(StopClickHint);
    OPERATION(Dismiss);
}

void HintHand::Loaded() {
    hand_Tf = FindHelper::FindChild(object, "Hand");
    Click_Partic = FindHelper::FindChild<Particles>(object, "ClickHint");
}

void HintHand::Check(Problems& problems) const {
    problems.RequireDescendants({"Hand", "ClickHint"});
}

void HintHand::Start() {
    if (playOnStart) ClickHint();
}

void HintHand::LateUpdate() {
    // Goes on only when a dim has come or gone since the last check, so the objects are not
    // switched every frame.
    if (RoomDim::AnyShown() == covered_) return;
    covered_ = !covered_;
    hand_Tf->SetActive(!covered_);
    Click_Partic->object->SetActive(!covered_);
}

void HintHand::ClickHint() {
    // Without this, a second call would leave two loops turning the same hand.
    clickCoro.Stop();
    clickCoro = RunEvenHidden(TapForEver());
}

void HintHand::StopClickHint() {
    clickCoro.Stop();
    handRotateTween.Kill();
    hand_Tf->SetLocalAngle(0);
}

void HintHand::Dismiss() {
    StopClickHint();
    object->SetActive(false);
}

Routine HintHand::TapForEver() {
    while (true) {
        HandsDown(kPressDelaySeconds, true);
        // The press takes a 0.2 s delay and a 0.3 s turn, so the hand rests on the spot for the
        // other 0.5 s. With the 0.8 s after lifting, one tap lasts 1.8 s.
        co_await Seconds(kDownSeconds);
        HandsUp(0);
        co_await Seconds(kUpSeconds);
    }
}

void HintHand::HandsDown(float delayDown, bool showClickEffect) {
    // The loop runs on behind a dim, so a tap must not bring a covered hand back.
    hand_Tf->SetActive(!covered_);
    const Tween press = Turn(kLiftedAngle, 0, delayDown).Ease(InQuad);
    if (showClickEffect) press.OnComplete(Click_Partic, &Particles::Play);
}

void HintHand::HandsUp(float delayUp, CallBack<> onUped) {
    Turn(0, kLiftedAngle, delayUp).OnComplete(std::move(onUped));
}

Tween HintHand::Turn(float from, float to, float delay) {
    // Set before the delay begins, so the hand waits in its starting pose.
    hand_Tf->SetLocalAngle(from);
    return handRotateTween.Replace(RotateLocal(hand_Tf, to, kTurnSeconds).Delay(delay));
}

void ParMove::Describe(Fields& fields) {
    FIELDS(target, speed, delayTime);
    OPERATION(Play);
}

void ParMove::Check(Problems& problems) const {
    problems.RequireComponent<Particles>();
}

void ParMove::Play() {
    AfterWhileShown(delayTime, [this] { ParCanMove = true; });
    if (!Get<Particles>()->IsPlaying()) Get<Particles>()->Play();
}

void ParMove::SetTarget(Ref<Object> newTarget) {
    target = newTarget;
    inTargetSpace = true;
    Get<Particles>()->SimulateIn(target);
}

void ParMove::Update() {
    if (!ParCanMove || !target) return;
    const Ref<Particles> par = Get<Particles>();
    // Switching off also runs OnDisable, which clears ParCanMove, so the next burst waits out its
    // delay again.
    if (par->live.empty()) object->SetActive(false);
    // The goal has to be in the space the particles live in: the target's own, where it is the
    // origin, the world's, or this object's.
    const Vec2 goal = inTargetSpace ? Vec2() : par->world ? target->XY() : object->ToLocal(target->XY());
    for (Particle& particle : par->live) {
        // Only a particle with no sideways velocity is pulled. At speed 5, a frame of 0.02 s
        // covers a tenth of the remaining way; the clamp keeps a long frame from overshooting.
        if (particle.velocity.x == 0) particle.position = Lerp(particle.position, goal, Clamp01(speed * Time::Delta()));
    }
}
