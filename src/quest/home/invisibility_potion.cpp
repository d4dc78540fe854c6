/*
 * Makes the character who eats this food vanish for a while. EatFoodCall finds the eater and
 * waits, then Vanish hides the face and limbs, and its own timers bring them back and put out the
 * shimmer. The timers test the eater and the shimmer again when they fire, as either may be gone
 * by then.
 */
#include "quest/home/invisibility_potion.h"

#include "characters/character.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "interaction/vessel.h"

REGISTER(Ho_InvisPot);

namespace {

/// The parts that vanish. What the character wears or holds stays in sight.
constexpr std::string_view kLimbs[] = {"Body", "LArm/arm_l", "RArm/arm_r", "LLeg/leg_l", "RLeg/leg_r"};

void PuffAt(Ref<Character> eater) {
    // The parent is the active scene and not the eater, so the puff does not move along with the
    // character.
    Spawn(MyGlobal::ChangeClothes_Effect(), eater->object->Position(), MyGlobal::Instance()->ActiveScene_Tf());
}

}  // namespace

void Ho_InvisPot::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(effect);
}

void Ho_InvisPot::Check(Problems& problems) const {
    Food::Check(problems);
    REQUIRE_FIELDS(effect);
}

void Ho_InvisPot::EatFoodCall(Ref<Vessel> target) {
    Food::EatFoodCall(target);
    // Only the characters made of parts can lose them from sight.
    const Ref<Character> eater = target->GetInParent<Character>();
    // For an eater that is no Character the ref is null, and nothing more happens.
    After(kFadesAfter, [this, eater] {
        if (eater) Vanish(eater);
    });
}

void Ho_InvisPot::Vanish(Ref<Character> eater) {
    const Ref<Object> head = eater->Child("Head");
    const Ref<Rig> face = head ? head->GetInChildren<Rig>(Hidden::Include) : nullptr;
    std::vector<Ref<SpriteRenderer>> limbs;
    for (const std::string_view path : kLimbs) {
        if (const Ref<Object> limb = eater->Child(path)) limbs.push_back(limb->Get<SpriteRenderer>());
    }

    PuffAt(eater);
    const Ref<Object> shimmer = Spawn(effect, eater->object->Position(), eater->object);
    // Switches off the whole face object but just the renderer of each limb, so that what hangs
    // below a limb stays in sight. It holds its own copies of the refs, as the timer calls it
    // after Vanish has returned.
    const auto show = [face, limbs](bool shown) {
        if (face) face->object->SetActive(shown);
        for (const Ref<SpriteRenderer>& limb : limbs) {
            if (limb) limb->SetEnabled(shown);
        }
    };
    show(false);

    After(kUnseenSeconds, [this, eater, shimmer, show] {
        if (eater) PuffAt(eater);
        if (shimmer) {
            for (const Ref<Particles>& particles : shimmer->GetAllInChildren<Particles>(Hidden::Include))
                particles->Stop();
        }
        show(true);
        // Gives the particles already in the air time to die out before the object is switched
        // off.
        After(kShimmerLingers, [shimmer] {
            if (shimmer) shimmer->SetActive(false);
        });
    });
}
