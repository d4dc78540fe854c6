/*
 * Turns a tap on the switch into opening or shutting the door of the panel it is linked to.
 */
#include "areas/building/elevator_door_switch.h"

#include "areas/building/elevator_panel.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/areas.h"
#include "engine/engine.h"

REGISTER(DianTiSwitchCtrl);

void DianTiSwitchCtrl::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(st_StationSigns);
}

void DianTiSwitchCtrl::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &DianTiSwitchCtrl::Toggle);
}

void DianTiSwitchCtrl::Toggle() {
    // Read before the door changes, since both the sound and the new state depend on it: an open
    // door gives CloseDoor(false), which shuts it.
    const bool wasOpen = st_StationSigns->Opened->IsActive();
    PlaySound(wasOpen ? Sound::diantiClose : Sound::diantiOpen);
    st_StationSigns->CloseDoor(!wasOpen);
}
