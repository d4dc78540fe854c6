/*
 * Holds six small room props that work independently of one another. Three drive a rig: one sets a
 * slot picture, one plays a clip and sparkles on a tap, and one repeats a clip with random pauses,
 * the last two led by the rig's onComplete event. The others are a bobbing step that guides items
 * onto itself, a toy that squeaks on touch, and a picture flipped by a routine that runs while the
 * component is enabled.
 */
#include "quest/home/small_props.h"

#include <cmath>

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/math/hsv.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "interaction/hit_sth.h"

REGISTER(Ho_ChangeDBDisplay);
REGISTER(Ho_ClickAnimEffect);
REGISTER(Ho_DelayDBAnim);
REGISTER(Ho_FloatStair);
REGISTER(Ho_MiniSprite);
REGISTER(Ho_SwitchSRTime);

namespace {

constexpr std::string_view kSlot = "daizi";
constexpr int kSparkleSounds = 3;

/// Plays the sound of this name followed by a number from 1 to `count`; a name that is no sound stays silent.
void PlayNumbered(std::string_view name, int count) {
    // Random::Int leaves out its upper end, hence count + 1: "ciEff" with 3 gives ciEff1, ciEff2
    // or ciEff3.
    const std::string numbered = std::string(name) + std::to_string(Random::Int(1, count + 1));
    if (const auto sound = NamesOf(SoundType{}).ValueOf(numbered)) PlaySound(SoundType(*sound));
}

void RequireRigWithSlot(const Component& component, Problems& problems) {
    const Ref<Rig> rig = component.GetInChildren<Rig>(Hidden::Include);
    // Stops here without a rig, since the slot test below needs one.
    if (!rig) return problems.Add("needs a rig below it");
    problems.Require(rig->HasBone(kSlot), "its rig needs a slot \"daizi\"");
}

}  // namespace

void Ho_ChangeDBDisplay::Check(Problems& problems) const {
    RequireRigWithSlot(*this, problems);
}

void Ho_ChangeDBDisplay::Start() {
    if (const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include)) rig->SetSlotIndex(kSlot, displayIndex);
}

void Ho_ClickAnimEffect::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(displayIndex, animName, effect);
}

void Ho_ClickAnimEffect::Check(Problems& problems) const {
    RequireRigWithSlot(*this, problems);
    REQUIRE_FIELDS(effect);
    problems.RequireChildren({"effectPoint"});
    // Tested again because RequireRigWithSlot reports a missing rig but does not end this check.
    if (const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include)) rig->RequireClips(problems, {animName});
}

void Ho_ClickAnimEffect::Start() {
    MyCollButton::Start();
    effectPoint_ = Find("effectPoint");
    rig_ = GetInChildren<Rig>(Hidden::Include);
    rig_->SetSlotIndex(kSlot, displayIndex);
    // Remembers what the rig plays before the first tap, so that the prop can return to it
    // afterwards.
    idle_ = rig_->Current();
    rig_->onComplete.Add(this, [this](const std::string& clip) {
        // The idle clip can complete too; only the end of the tap animation may allow clicks
        // again.
        if (clip != animName) return;
        canClick = true;
        if (!idle_.empty()) rig_->Play(idle_);
    });
    OnMouseClick.Add(this, &Ho_ClickAnimEffect::Tapped);
}

// Clicks stay off until the clip completes, so a second tap cannot restart it halfway. The
// sparkles come 0.4 seconds after the tap, whatever the length of the clip.
void Ho_ClickAnimEffect::Tapped() {
    canClick = false;
    rig_->Play(animName).Times(1).FadeIn(kFadeIn);
    After(kBurstAfter, [this] { Burst(); });
}

void Ho_ClickAnimEffect::Burst() {
    PlayNumbered("ciEff", kSparkleSounds);
    const Ref<Object> burst = Spawn(effect, effectPoint_->Position(), object);
    // With hues 0.1 and 0.25 the gap is 0.15, below 0.2, so the second is drawn again; 0.5 would
    // be kept. The first hue never changes.
    const auto [a, b] = BurstHues([] { return Random::Real(0, 1); });
    // Each sparkle takes one of the two colours, with even chances.
    for (const Ref<Particles>& sparkles : burst->GetAllInChildren<Particles>(Hidden::Include)) {
        sparkles->startColor = Color::White();
        sparkles->colors = {FromHsv(a, kSaturation, kValue), FromHsv(b, kSaturation, kValue)};
        sparkles->Play();
    }
}

void Ho_DelayDBAnim::Check(Problems& problems) const {
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    if (!rig) return problems.Add("needs a rig below it");
    rig->RequireClips(problems, {animName});
    // Equal ends are allowed and give a pause of fixed length.
    problems.Require(disTime.x <= disTime.y, "disTime runs from the shortest pause to the longest");
}

void Ho_DelayDBAnim::Start() {
    rig_ = GetInChildren<Rig>(Hidden::Include);
    // The listener is added before the first Play, so that the first ending is heard too. Each
    // ending starts a pause and each pause starts one more play, which keeps the cycle going;
    // Times(1) is what makes every play end.
    rig_->onComplete.Add(this, [this](const std::string&) {
        After(Random::Real(disTime.x, disTime.y), [this] { rig_->Play(animName).Times(1); });
    });
    rig_->Play(animName).Times(1);
}

void Ho_FloatStair::Start() {
    MoveLocalBy(this, kBob, kBobSeconds).Ease(InOutSine).Loops(kForever, LoopType::Yoyo);
    onChildAddedFin.Add(this, &Ho_FloatStair::Dip);
}

void Ho_FloatStair::Dip(Ref<Goods> /*item*/) {
    // Two yoyo loops go down 0.2 and back up again, so a landing leaves no lasting shift in the
    // step's height.
    MoveLocalBy(this, kDip, kDipSeconds).Ease(InOutSine).Loops(2, LoopType::Yoyo);
}

// Takes the longer of the fall time and the sideways time, then 0.3 of that. The sideways part is
// capped: 2 units beside gives 0.4, while 10 would give 2 and is cut to 0.5, so it can stretch the
// fall to 0.15 seconds at most.
float Ho_FloatStair::FallSeconds(float above, float beside) {
    constexpr float kFallShare = 0.3f, kSideways = 5, kLongestSideways = 0.5f;
    return kFallShare * std::max(HitSth::FallSeconds(above), std::min(beside / kSideways, kLongestSideways));
}

void Ho_FloatStair::HowDoInVessel(Ref<Goods> item, Vec3 dropPos) {
    const Vec3 point = HitSth::_HitRock(item, dropPos, this);
    HitSth::SortingGoods(this, point, item);
    const Vec3 from = item->object->LocalPosition();
    const auto landed = [this, item] { onChildAddedFin(item); };

    // With a landing height of 1, an item at 1.6 falls, while one at 1.4 first hops to 1.5 and
    // then settles at 1. Exactly 1.5 still hops.
    if (from.y > point.y + kFallsFrom) {
        const float seconds = FallSeconds(from.y - point.y, std::abs(from.x - point.x));
        item->MoveAlong(Axis::y, MoveLocalY(item, point.y, seconds).Ease(InSine).OnComplete(this, landed));
        // The sideways move takes half the time, so the item is above its landing point before it
        // touches down.
        item->MoveAlong(Axis::x, MoveLocalX(item, point.x, seconds / 2));
        return;
    }
    constexpr float kHopSeconds = 0.2f, kSettleSeconds = 0.15f;
    // The landing is announced after both steps, 0.35 seconds in, and that event makes the step
    // dip.
    item->MoveAlong(Axis::y, Sequence(item)
                                 .Append(MoveLocalY(item, point.y + kFallsFrom, kHopSeconds).Ease(InOutSine))
                                 .Append(MoveLocalY(item, point.y, kSettleSeconds).Ease(InCubic))
                                 .Call(landed));
    item->MoveAlong(Axis::x, MoveLocalX(item, point.x, kHopSeconds));
}

void Ho_MiniSprite::Start() {
    Toys::Start();
    MyOnTouchDown.Add(this, [] { PlayNumbered("miniSprite", kSqueaks); });
}

void Ho_SwitchSRTime::Check(Problems& problems) const {
    REQUIRE_FIELDS(SR);
    // SwitchSprite divides by the number of pictures, so an empty list must not get through.
    problems.Require(!sprs.empty(), "needs pictures to flip through");
}

void Ho_SwitchSRTime::OnEnable() {
    Run(SwitchSprite(), "flip");
}

void Ho_SwitchSRTime::OnDisable() {
    StopRoutine("flip");
}

// The index moves on before a picture is shown: from 0 with three pictures the order is 1, 2, 0.
// It is a field, so after being disabled the flip-book goes on from where it stopped, one frame
// after it is enabled again.
Routine Ho_SwitchSRTime::SwitchSprite() {
    co_await NextFrame();
    while (true) {
        nowIndex = (nowIndex + 1) % int(sprs.size());
        SR->sprite = sprs[nowIndex];
        co_await Seconds(delayTime);
    }
}
