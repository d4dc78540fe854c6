/*
 * Ties foam, shower drops and a looping water sound to whoever sits in the tub, and lets a tap on
 * the shower head switch the water by itself. The active state of the water object is the record
 * of whether the water runs; the sound follows it through one handle. WaterOn and WaterOff are the
 * common path for bathers and taps.
 */
#include "hospital/building/bath_tub.h"

#include "core/sound/sounds/hospital.h"
#include "engine/content/require_fields.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"

REGISTER(BathTub);

void BathTub::Describe(Fields& fields) {
    FIELDS(vessel, bubble_Part, water_Part, pentou);
}

void BathTub::Loaded() {
    if (!vessel) vessel = Get<Vessel>();
    if (!bubble_Part) bubble_Part = object->Find("Bubble");
    if (!water_Part) water_Part = object->Find("Waterdrops");
}

void BathTub::Check(Problems& problems) const {
    // The vessel and the foam may be absent, as their uses are tested; these two are used
    // untested.
    REQUIRE_FIELDS(water_Part, pentou);
}

void BathTub::Start() {
    if (vessel) {
        vessel->onChildAdded.Add(this, [this](Ref<Goods>) {
            if (bubble_Part) bubble_Part->SetActive(true);
            WaterOn();
        });
        vessel->onChildRemoved.Add(this, [this](Ref<Goods>) {
            if (bubble_Part) bubble_Part->SetActive(false);
            WaterOff();
        });
    }
    // The tap reads the water's present state, so it can also turn the shower off over a bather
    // and leave the foam.
    pentou->OnMouseClick.Add(this, [this] { IsWaterOn() ? WaterOff() : WaterOn(); });
}

void BathTub::OnEnable() {
    // Leaving the room silenced the water; it runs on while someone is still in the tub.
    if (vessel && vessel->itemCount > 0 && IsWaterOn() && !sourceItem.IsPlaying(Sound::huasa)) {
        sourceItem = PlaySound(Sound::huasa, true);
    }
}

void BathTub::WaterOn() {
    water_Part->SetActive(true);
    // The water can be switched on while the tub is out of sight, and then it stays silent. The
    // second test keeps a repeated call from starting another loop.
    if (water_Part->IsShown() && !sourceItem.IsPlaying()) sourceItem = PlaySound(Sound::huasa, true);
}

void BathTub::WaterOff() {
    water_Part->SetActive(false);
    if (sourceItem.IsPlaying(Sound::huasa)) sourceItem.Stop();
    // The handle is dropped even when nothing was stopped, so the next WaterOn begins with an
    // empty one.
    sourceItem = {};
}
