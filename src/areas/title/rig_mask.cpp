/*
 * Sets the clip of each listed rig from the bounds of the sprite beside this component.
 */
#include "areas/title/rig_mask.h"

#include "engine/rig/rig.h"

REGISTER(DBMask, .role = Role::AuthoringAid);

void DBMask::Describe(Fields& fields) {
    FIELDS(dbasset);
}

void DBMask::UpdateMask() {
    for (const Ref<Rig>& rig : dbasset) rig->look.clip = Get<SpriteRenderer>()->Bounds();
}
