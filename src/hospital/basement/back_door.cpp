/*
 * Slides the back door between its open and shut places, and keeps its look, buttons and colliders
 * in step. Toggle and the ambulance both go through ChangeState, which picks the sound and stores
 * the state before ChangeOpenClose does the moving.
 */
#include "hospital/basement/back_door.h"

#include "engine/tween/local_axis_moves.h"
#include "interaction/tap_target.h"

REGISTER(Car_HouMenSwitch);

void Car_HouMenSwitch::Describe(Fields& fields) {
    Cabinet::Describe(fields);
    FIELDS(SwitchBox2d, HouMen, canUse, openShlf_Sound, closeShlf_Sound);
}

void Car_HouMenSwitch::Check(Problems& problems) const {
    Cabinet::Check(problems);
    problems.RequireChildren({"Opened", "Closed"});
    problems.Require(bool(HouMen), "needs its sliding panel");
}

void Car_HouMenSwitch::Start() {
    Cabinet::Start();
    // Init uses the isOpened field, not its argument, and bypasses ChangeState, so the door takes
    // its first state without a sound and even when canUse is false.
    Init(isOpened);
}

void Car_HouMenSwitch::ChangeState(bool newState, bool isPlay) {
    // This also refuses the ambulance's calls, not just taps.
    if (!canUse) return;
    // Tests the state being left, so it must come before isOpened is overwritten.
    if (isOpened) {
        PlaySound(openShlf_Sound);
    } else if (isPlay) {
        PlaySound(closeShlf_Sound);
    }
    isOpened = newState;
    ChangeOpenClose(newState);
}

void Car_HouMenSwitch::ChangeOpenClose(bool open) {
    // Both buttons stay dead for the one-second slide, so a tap cannot turn the door round
    // halfway.
    SetButtonsUsable(false);
    ShowLook(open);
    // The colliders switch as the slide starts, not when it ends.
    for (const Ref<Collider>& box : SwitchBox2d) box->SetEnabled(open);
    slide.Replace(MoveLocalX(HouMen, open ? kOpenX : kShutX, kSlideSeconds)).OnComplete(this, [this] {
        SetButtonsUsable(true);
    });
}

void Car_HouMenSwitch::SetButtonsUsable(bool usable) const {
    for (const Ref<Object>& look : {opened_Obj, closed_Obj}) look->Get<MyCollButton>()->canClick = usable;
}
