/*
 * Awake reads once from the record whether the area was opened before, and Start relies on that
 * answer: only a closed area gets its colliders switched off and listens for the tap. The tap
 * saves the record, starts the unwrapping and leaves the rest to Opened, which gives the colliders
 * back and removes the wrapping.
 */
#include "areas/pet_area/pet_area_cover.h"

#include "core/record/save_read_info.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/colours.h"
#include "interaction/vessel.h"

REGISTER(OpenLockArea);

void OpenLockArea::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(effect, Square, RightTrans, ska, lockArea, TempVessel);
}

void OpenLockArea::Check(Problems& problems) const {
    REQUIRE_FIELDS(effect, Square, RightTrans, ska, TempVessel);
    if (ska) ska->RequireClips(problems, {"dian"});
}

/// An area opened on an earlier visit is simply there, wrapping and all gone.
void OpenLockArea::Awake() {
    wasOpen_ = Record().petAreaLock;
    if (!wasOpen_) return;
    RightTrans->SetLocalPosition(kOpenRight);
    TempVessel->object->SetActive(false);
    object->SetActive(false);
}

void OpenLockArea::Start() {
    MyCollButton::Start();
    if (wasOpen_) return;
    LockAll(false);
    OnMouseClick.Add(this, &OpenLockArea::Open);
}

void OpenLockArea::LockAll(bool isUnlock) {
    for (const Ref<Object>& part : lockArea) {
        // Hidden parts are included, so a collider on an inactive object does not keep its old
        // state.
        part->ForAllInChildren<Collider>(Hidden::Include,
                                         [isUnlock](Collider& collider) { collider.SetEnabled(isUnlock); });
    }
    TempVessel->SetVesselCanUse(!isUnlock);
}

void OpenLockArea::Open() {
    // The wrapping stays for 1.2 seconds after the tap; the flag keeps a second tap from saving
    // again and starting a second timer.
    if (!canClick) return;
    canClick = false;
    Record().petAreaLock = true;
    SaveReadInfo::Instance()->CreateJson();
    ska->PlayOnce("dian");
    ska->speed = kUnwrapSpeed;
    Fade(Square, 0, kSquareFadeSeconds);
    After(kOpenSeconds, [this] { Opened(); });
}

void OpenLockArea::Opened() {
    effect->object->SetActive(true);
    effect->Play();
    LockAll(true);
    RightTrans->SetLocalPosition(kOpenRight);
    object->SetActive(false);
}
