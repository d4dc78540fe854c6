/*
 * While the mop is dragged, looks for a puddle right under its position and starts it shrinking;
 * the puddle is destroyed when the shrinking ends. One puddle at most is started per drag step.
 */
#include "hospital/building/mop.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "engine/physics/physics.h"
#include "engine/tween/grow_and_shrink.h"

REGISTER(SaoBa);

void SaoBa::DragMove() {
    Toys::DragMove();
    for (const RayHit& hit : Physics::Raycast(object->XY(), Physics::kDown)) {
        // A hit at distance 0 is a collider the ray starts inside; anything farther lies below the
        // mop, not under it. Stopping here counts on the hits coming nearest first.
        if (hit.distance > 0) break;
        if (hit.collider->object->name.find("Yue") == std::string::npos) continue;
        Wipe(hit.collider->object);
        return;
    }
}

void SaoBa::Wipe(Ref<Object> puddle) {
    // Puddles already destroyed leave empty references behind, which are cleared here so the list
    // does not grow.
    std::erase_if(wiping, [](const Ref<Object>& shrinking) { return !shrinking; });
    if (Contains(wiping, puddle)) return;
    wiping.push_back(puddle);
    ShrinkAway(puddle, kShrinkSeconds).OnComplete(this, [puddle] {
        PlaySound(Sound::tuoBaClearWuZi);
        puddle->Destroy();
    });
}
