/*
 * Raises and lowers a bed, its drop target and its spring together when the pedal is tapped. Start
 * records the heights it finds as the ones to sink back to.
 */
#include "hospital/dentistry/dental_bed.h"

#include "engine/content/require_fields.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/scales.h"

REGISTER(YaBedCtrl);

void YaBedCtrl::Describe(Fields& fields) {
    FIELDS(ClickArea, Bed, BedTargetY, TanHuang, BedVessel, BedVesselTargetY, isOpen);
}

void YaBedCtrl::Check(Problems& problems) const {
    REQUIRE_FIELDS(ClickArea, Bed, TanHuang, BedVessel);
}

void YaBedCtrl::Start() {
    BedInitY = Bed->LocalPosition().y;
    BedVesselInitY = BedVessel->LocalPosition().y;
    ClickArea->OnMouseClick.Add(this, &YaBedCtrl::Toggle);
}

void YaBedCtrl::Toggle() {
    // The pedal is dead until the bed's move ends, or a second tap would set opposing moves going
    // on the same objects.
    ClickArea->canClick = false;
    isOpen = !isOpen;
    Scale(TanHuang, isOpen ? kSpringRaised : kSpringLowered, kMoveSeconds);
    MoveLocalY(BedVessel, isOpen ? BedVesselTargetY : BedVesselInitY, kMoveSeconds);
    MoveLocalY(Bed, isOpen ? BedTargetY : BedInitY, kMoveSeconds).OnComplete(this, [this] {
        ClickArea->canClick = true;
    });
}
