/*
 * Watches two places and, once both are unlocked, lights the stand and brings in the pot. Start
 * notes the pot's height and hides it, then either takes the filled look at once or listens to
 * both places. When the second piece goes in here, DecideUnlock leads to a slow descent; when a
 * twin completes the pair, the pot is simply there. In both cases, touching the powder sends the
 * pot up again.
 */
#include "areas/wonder_room/sun_and_moon.h"

#include "engine/tween/axis_moves.h"
#include "quest/magic_tools.h"
#include "quest/tool_gates.h"
#include "quest/tools_in_rooms.h"

REGISTER(WR_SunMoon);

namespace {

/// The pot hangs out of sight above the room at this world height.
constexpr float kCeilingY = 5.8f;
constexpr float kRevealDelay = 1, kFloatDownSeconds = 2;
constexpr float kAwayDelay = 1, kFloatUpSeconds = 1;

}  // namespace

void WR_SunMoon::Describe(Fields& fields) {
    FIELDS(sunVessel, moonVessel, powderTf, unlockedEffect, unlockEffect, isUnlock);
    OPERATION(DecideUnlock);
}

void WR_SunMoon::Check(Problems& problems) const {
    problems.Require(sunVessel && moonVessel && powderTf, "needs its two places and the powder's pot");
    problems.Require(!powderTf || powderTf->GetInChildren<ToyCollectInScene>(Hidden::Include),
                     "needs the powder in its pot");
}

void WR_SunMoon::Start() {
    powder = powderTf->GetInChildren<ToyCollectInScene>(Hidden::Include);
    // Noted before any float moves the pot, because FloatDown brings it back to this height.
    powderRestY = powderTf->Position().y;
    powder->MyOnTouchDown.Add(this, &WR_SunMoon::PowderTaken);
    SetActive(unlockedEffect, false);
    powderTf->SetActive(false);
    // An empty pot does not sparkle.
    SetActive(powderTf->Child("effect"), ToolState(powder->lToolsEnum) == LToolStatesEnum::ToUse);

    isUnlock = BothUnlocked();
    if (isUnlock) return TakeUnlockedLook();
    for (const Ref<LToVessel>& place : {sunVessel, moonVessel}) {
        place->onChildAddedFin.Add(this, &WR_SunMoon::DecideUnlock);
        place->onUnlockedElsewhere.Add(this, [this] {
            if (!isUnlock && BothUnlocked()) {
                isUnlock = true;
                TakeUnlockedLook();
            }
        });
    }
}

bool WR_SunMoon::BothUnlocked() const {
    return sunVessel->IsUnlock() && moonVessel->IsUnlock();
}

void WR_SunMoon::TakeUnlockedLook() {
    SetActive(unlockedEffect, true);
    powderTf->SetActive(true);
}

void WR_SunMoon::DecideUnlock(Ref<Goods>) {
    // Passes once, for the piece that completes the pair; the first piece alone changes nothing.
    if (isUnlock || !BothUnlocked()) return;
    isUnlock = true;
    SetActive(unlockedEffect, true);
    SetActive(unlockEffect, true);
    // The burst has a second to itself, and the pot is at rest 1 + 2 = 3 s after the second piece
    // went in.
    After(kRevealDelay, [this] { FloatDown(); });
}

void WR_SunMoon::FloatDown() {
    SetActive(powderTf->Child("effect"), true);
    // Raised before it is shown, or the pot would appear at its resting height and then jump to
    // the ceiling.
    powderTf->SetY(kCeilingY);
    powderTf->SetActive(true);
    powderTfMoveYTween.Replace(MoveY(powderTf, powderRestY, kFloatDownSeconds));
}

void WR_SunMoon::PowderTaken() {
    SetActive(powderTf->Child("effect"), false);
    After(kAwayDelay, [this] { FloatAway(); });
}

void WR_SunMoon::FloatAway() {
    // The pot is hidden only when it has reached the ceiling, 1 + 1 = 2 s after the powder was
    // touched.
    powderTfMoveYTween.Replace(MoveY(powderTf, kCeilingY, kFloatUpSeconds).Ease(Linear).OnComplete(this, [this] {
        powderTf->SetActive(false);
    }));
}
