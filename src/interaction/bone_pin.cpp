/*
 * Requires the bone that the pin reads unguarded each frame.
 */
#include "interaction/bone_pin.h"

REGISTER(FitDBBonePos);

void FitDBBonePos::Check(Problems& problems) const {
    problems.Require(UAC && UAC->HasBone(boneName), "needs a rig `UAC` with the bone '" + boneName + "'");
}
