/*
 * Ties a looping sound and the mist to the touch events of the item, and ends both when the
 * component is disabled in mid-hold.
 */
#include "behaviours/painting/working_tool.h"

#include "interaction/touch_item.h"

REGISTER(WorkingTool);

void WorkingTool::Check(Problems& problems) const {
    problems.RequireComponent<TouchItem>();
}

void WorkingTool::Start() {
    Get<TouchItem>()->MyOnTouchDown.Add(this, [this] { SetWorking(true); });
    Get<TouchItem>()->MyOnTouchUp.Add(this, [this] { SetWorking(false); });
}

void WorkingTool::SetWorking(bool working) {
    // Stopped first in both cases, so a repeated start does not lay a second loop over the first.
    noise.Stop();
    if (working) noise = LoopSound(sound);
    SetActive(mist, working);
}
