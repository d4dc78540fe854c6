#include "behaviours/building_tap_props.h"

#include "core/coroutine_helper.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/scales.h"

REGISTER(St_WhiteGhost);

namespace {

constexpr float kVanishSeconds = 0.3f, kReturnSeconds = 0.5f;

}  // namespace

void St_WhiteGhost::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(ghostTf, delayTime, soundType);
}

void St_WhiteGhost::Check(Problems& problems) const {
    REQUIRE_FIELDS(ghostTf);
}

void St_WhiteGhost::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &St_WhiteGhost::Vanish);
}

void St_WhiteGhost::Vanish() {
    Scale(ghostTf, 0, kVanishSeconds);
    canClick = false;
    PlaySound(soundType);
    // The wait runs on even while the floor is out of sight, so the ghost is never left away for good.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        {this,
         [this] { Scale(ghostTf, 1, kReturnSeconds).Ease(OutBack).OnComplete(this, [this] { canClick = true; }); }},
        Random::Real(delayTime.x, delayTime.y)));
}
