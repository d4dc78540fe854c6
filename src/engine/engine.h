#pragma once

// The everyday engine, as game code sees it. Precompiled, so a change to any of these rebuilds the whole game: it holds
// only what nearly every file uses. The rest (tweens, rigs, particles, text, colliders, the camera, the screen and
// chance) is included where it is used.

#include "engine/base/event.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/content/problems.h"
#include "engine/content/template.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
