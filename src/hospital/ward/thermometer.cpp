/*
 * Lets a dragged toy take a reading when its own position lies on a character. DragMove makes the
 * ray test, then shows a random value with one decimal; the flag it sets is cleared by a timer.
 */
#include "hospital/ward/thermometer.h"

#include "core/cast_names.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/random.h"
#include "engine/graphics/text.h"
#include "engine/physics/physics.h"

REGISTER(WenDuJi);

namespace {

/// The five special visitors are not patients of this kind: the thermometer does not read them.
bool IsOrdinaryCharacter(const std::string& name) {
    return ParseEnum<CharaNameEnum>(name) && !name.starts_with("Special_");
}

}  // namespace

void WenDuJi::Check(Problems& problems) const {
    Toys::Check(problems);
    const Ref<Object> display = Child("text");
    problems.Require(display && display->Get<Text>(), "needs its display, a child \"text\" with a Text");
}

void WenDuJi::Start() {
    Toys::Start();
    dushu = Child("text")->Get<Text>();
}

void WenDuJi::DragMove() {
    Toys::DragMove();
    // The flag is tested first, so no ray is cast while the toy rests.
    if (compound || !TouchesOrdinaryCharacter()) return;
    compound = true;
    PlaySound(Sound::ceWenJi);
    dushu->text = fmt::format("{:.1f}", Random::Real(kLowest, kHighest));
    After(kRestSeconds, [this] { compound = false; });
}

bool WenDuJi::TouchesOrdinaryCharacter() const {
    for (const RayHit& hit : Physics::Raycast(object->XY(), Physics::kDown)) {
        // Distance 0 means that the collider already holds the toy's position; stopping at the
        // first farther hit relies on nearer hits coming first.
        if (hit.distance > 0) break;
        if (IsOrdinaryCharacter(hit.collider->object->name)) return true;
    }
    return false;
}
