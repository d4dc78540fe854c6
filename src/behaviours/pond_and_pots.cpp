/*
 * Refills flower pots and animates a leaf's ripple, both driven by the child events of a Vessel. A
 * pot that loses its flower gets a new one after a pause. The leaf ripples after a tap while it is
 * empty or when something is set on it, and calms down on a second tap or when a child is removed.
 */
#include "behaviours/pond_and_pots.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/tap_target.h"
#include "interaction/toys.h"

REGISTER(FlowerCreate);
REGISTER(HeYeCtrl);

namespace {

constexpr float kRegrowSeconds = 1;
constexpr float kRippleGrowth = 0.2f;
constexpr float kRippleSeconds = 0.7f;
constexpr float kTapPauseSeconds = 2;
constexpr float kCalmSeconds = 0.5f;

}  // namespace

void FlowerCreate::Describe(Fields& fields) {
    FIELDS(FlowerVessel_1, FlowerVessel_2, FlowerVessel_3, CreateObj);
}

void FlowerCreate::Check(Problems& problems) const {
    REQUIRE_FIELDS(FlowerVessel_1, FlowerVessel_2, FlowerVessel_3, CreateObj);
}

void FlowerCreate::Start() {
    for (const Ref<Vessel>& pot : {FlowerVessel_1, FlowerVessel_2, FlowerVessel_3}) {
        // The pot is captured by value, so each handler refills the pot that it was added to.
        pot->onChildRemoved.Add(this, [this, pot] { Regrow(pot); });
    }
}

void FlowerCreate::Regrow(Ref<Vessel> pot) {
    const Ref<Toys> flower = Instantiate(CreateObj, pot->object)->Get<Toys>();
    flower->object->SetLocalPosition(pot->Child(0)->LocalPosition());
    flower->parentVessel = pot;
    // Neither seen nor draggable until the pause is over, when both are undone together before the
    // clip plays.
    flower->SetCanDrag(false);
    flower->object->SetActive(false);
    flower->After(kRegrowSeconds, [flower] {
        flower->object->SetActive(true);
        flower->SetCanDrag(true);
        flower->Child(0)->Get<Rig>()->PlayOnce("kaihua");
    });
}

void HeYeCtrl::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.RequireChildren({"HeYeCircle"});
    problems.RequireComponent<MyCollButton>();
}

void HeYeCtrl::Start() {
    Vessel::Start();
    HeYeCircle = Child("HeYeCircle");
    initScale = HeYeCircle->LocalScale();
    curBtn = Get<MyCollButton>();
    curBtn->OnMouseClick.Add(this, &HeYeCtrl::Tapped);
    onChildRemoved.Add(this, &HeYeCtrl::ResumeScale);
    onChildAdded.Add(this, [this] {
        // A tap has already set the ripple going, so the arrival neither restarts it nor makes a
        // sound.
        if (isPlaying) return;
        PlaySound(Sound::charaOnHeYe);
        CircleTween();
    });
}

void HeYeCtrl::Tapped() {
    if (itemCount != 0) return;
    // Taken away on each accepted tap; CircleTween gives it back after two seconds, ResumeScale
    // once the ripple is calm.
    curBtn->canClick = false;
    if (isPlaying) return ResumeScale();
    isPlaying = true;
    CircleTween();
}

void HeYeCtrl::CircleTween() {
    // The sign lets a mirrored ripple grow too: an x of -1 goes to -1.2, not to -0.8.
    const Vec2 spread = initScale.xy() + Vec2(Sign(initScale.x), 1) * kRippleGrowth;
    // The slot holds one tween, so starting a ripple ends a calming that is still under way.
    CircleAction.Replace(Scale(HeYeCircle, spread, kRippleSeconds).Loops(kForever, Yoyo));
    After(kTapPauseSeconds, [this] { curBtn->canClick = true; });
}

void HeYeCtrl::ResumeScale() {
    isPlaying = false;
    // Runs from the present size back to the first one, so stopping in mid-ripple leaves no jump.
    CircleAction.Replace(Scale(HeYeCircle, initScale, kCalmSeconds)).OnComplete(this, [this] {
        curBtn->canClick = true;
    });
}
