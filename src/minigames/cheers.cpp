/*
 * The tweens are looked up afresh on each call, not cached.
 */
#include "minigames/cheers.h"

#include "engine/tween/tween_animation.h"

REGISTER(Cheers);

void Cheers::Cheer() const {
    for (const Ref<TweenAnimation>& each : object->GetAllInChildren<TweenAnimation>()) each->Restart();
}
