/*
 * Money handling for a machine: a bubble that asks for coins, a slot that swallows them, a tray
 * that turns them and a prop that swells. A coin dropped on RmbVessel goes through HowDoInVessel
 * to SwallowMoney, and once it is gone OpenFunc is raised. A child added to that slot also plays
 * its sound and hides the bubble.
 */
#include "behaviours/coin_slot.h"

#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/scales.h"

REGISTER(MoneyPao);
REGISTER(RmbVessel);
REGISTER(ScaleVessel);
REGISTER(ScaleCtrl);

namespace {

constexpr float kBubbleSeconds = 0.5f;
constexpr float kEarliestBubble = 1.1f, kLatestBubble = 3.2f;
constexpr float kBubbleSwell = 0.1f;
constexpr int kBubbleBeats = 6;
constexpr float kBeatSeconds = 1;
constexpr float kBubblePauseSeconds = 0.8f;

constexpr float kCoinLift = 0.3f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

constexpr float kTurnDelay = 0.3f;
constexpr float kTurnSeconds = 0.05f;

constexpr int kShortestBeckonPause = 8, kLongestBeckonPause = 14;
constexpr float kBeckonScale = 1.08f;
constexpr float kBeckonSeconds = 0.7f;

}  // namespace

void MoneyPao::Describe(Fields& fields) {
    FIELDS(isShow);
}

void MoneyPao::Awake() {
    // The peak comes from the scale found at Awake, not from the 1 that the sequence grows to. A
    // bubble authored at 1 beats between 1 and 1.1.
    const float swollen = object->LocalScale().x + kBubbleSwell;
    // Six yoyo passes are three swells that end back at 1, ready for the shrink. One run lasts 0.5
    // + 6 + 1 + 0.8 = 8.3 seconds. It is built paused, since Show decides when it starts.
    seq = Sequence(this)
              .Append(Scale(this, 1, kBubbleSeconds))
              .Append(Scale(this, swollen, kBeatSeconds).Ease(Linear).Loops(kBubbleBeats, Yoyo))
              .Append(Scale(this, 0, kBeatSeconds))
              .Wait(kBubblePauseSeconds)
              .Loops(kForever, Yoyo)
              .Pause();
    if (isShow) After(Random::Real(kEarliestBubble, kLatestBubble), [this] { Show(); });
}

void MoneyPao::Show() {
    isShow = true;
    resize.Replace(Scale(this, 1, kBubbleSeconds)).OnComplete(this, [this] { seq.Restart(); });
}

void MoneyPao::Hide() {
    isShow = false;
    // Paused before the shrink starts, or both would write the scale.
    seq.Pause();
    resize.Replace(Scale(this, 0, kBubbleSeconds));
}

void RmbVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(soundType, MoneyPao, OpenFunc);
}

void RmbVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(MoneyPao);
    problems.Require(ChildCount() > 0, "needs its mouth as its first child");
}

void RmbVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this] {
        PlaySound(soundType);
        MoneyPao->Hide();
    });
}

void RmbVessel::HowDoInVessel(Ref<Goods> coin, Vec3) {
    SwallowMoney(this, coin, [this] { OpenFunc(true); });
}

void SwallowMoney(Ref<Vessel> slot, Ref<Goods> money, std::function<void()> swallowed) {
    const Vec2 mouth = slot->Child(0)->XY();
    money->SetCanDrag(false);
    // The sideways move lasts as long as the lift and the sinking together, 0.3 + 0.2 = 0.5
    // seconds, so the coin is over the mouth when it has sunk.
    money->MoveAlong(Axis::x, MoveX(money, mouth.x, kLiftSeconds + kSinkSeconds));
    money->MoveAlong(Axis::y, Sequence(money)
                                  .Append(MoveY(money, mouth.y + kCoinLift, kLiftSeconds))
                                  .Append(MoveY(money, mouth.y, kSinkSeconds).Ease(InQuad)));
    // Shrinking begins as the coin starts to sink and ends at 0.8 seconds, 0.3 after it reaches
    // the mouth.
    Scale(money, 0, kShrinkSeconds)
        .Delay(kLiftSeconds)
        .OnComplete(slot, [slot, money, swallowed = std::move(swallowed)] {
            // The order matters: the slot must let go of the coin while it still exists, and
            // `swallowed` comes last so that its listeners find the coin gone.
            slot->Uncount(money);
            money->KillMoves();
            money->object->Destroy();
            swallowed();
        });
}

void ScaleVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [](Ref<Goods> item) {
        if (item->Accepts(_MyTitleEnum::money)) item->TurnLocalTo(90, kTurnSeconds).Delay(kTurnDelay);
    });
}

Routine ScaleCtrl::ScaleCall() {
    while (true) {
        // The swell is not awaited. Its two passes of 0.7 seconds are over well within the next
        // wait of at least 8.
        co_await Seconds(Random::Int(kShortestBeckonPause, kLongestBeckonPause + 1));
        Scale(this, kBeckonScale, kBeckonSeconds).Ease(Linear).Loops(2, Yoyo);
    }
}
