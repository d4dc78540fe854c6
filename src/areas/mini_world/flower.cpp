/*
 * Each tap flips the state and plays the clip that leads to it, with taps shut off. When that clip
 * ends, taps return and the flower settles into its open or closed clip, played or held.
 */
#include "areas/mini_world/flower.h"

#include "engine/rig/rig.h"

REGISTER(MW_OpenFlower);

void MW_OpenFlower::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(toFlowerName, toEmptyName, floweringName, emptyingName, isFloweringPauseEnd, isEmptyingPauseEnd,
           isFlowering);
}

void MW_OpenFlower::Check(Problems& problems) const {
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(bool(rig), "a flower needs a rig among its children");
    if (rig) rig->RequireClips(problems, {toFlowerName, toEmptyName, floweringName, emptyingName});
}

void MW_OpenFlower::Start() {
    MyCollButton::Start();
    UAC = GetInChildren<Rig>(Hidden::Include);
    OnMouseClick.Add(this, &MW_OpenFlower::MouseClck);
    UAC->onComplete.Add(this, &MW_OpenFlower::ClipEnded);
}

void MW_OpenFlower::MouseClck() {
    canClick = false;
    isFlowering = !isFlowering;
    // The flag is already flipped here, so it names the state to come: an open flower now has
    // false and plays `toEmptyName`.
    UAC->PlayOnce(isFlowering ? toFlowerName : toEmptyName);
}

void MW_OpenFlower::ClipEnded(const std::string& clip) {
    canClick = true;
    // Both closing names are "dianji2" by default; played on instead of held, that clip would end
    // here again and restart.
    if (clip == toEmptyName) {
        Settle(emptyingName, isEmptyingPauseEnd);
    } else if (clip == toFlowerName) {
        Settle(floweringName, isFloweringPauseEnd);
    }
}

// Held at its last frame, a clip stands still and never ends, so that its end brings nothing round again.
void MW_OpenFlower::Settle(const std::string& clip, bool holdLastFrame) {
    if (holdLastFrame) {
        UAC->Play(clip).From(1).Speed(0);
    } else {
        UAC->Play(clip);
    }
}
