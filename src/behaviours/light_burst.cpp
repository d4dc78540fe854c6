/*
 * Opens a turning light and an item in front of it whenever the component is enabled, and folds
 * both to nothing when it is disabled. Init builds the endless turn once; later openings restart
 * it and make a new growing sequence.
 */
#include "behaviours/light_burst.h"

#include "engine/content/require_fields.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/rotations.h"

namespace VexaEffect {

REGISTER(ShowSpecial);

namespace {

constexpr float kLightSeconds = 0.5f;
constexpr float kItemDelay = 0.2f;
constexpr float kDegreesPerSecond = 90;

}  // namespace

void ShowSpecial::Describe(Fields& fields) {
    FIELDS(showObj);
}

void ShowSpecial::Check(Problems& problems) const {
    REQUIRE_FIELDS(showObj);
    problems.RequireChildren({"guang"});
}

void ShowSpecial::Init() {
    if (guang_Tf) return;
    guang_Tf = Child("guang");
    // Incremental loops add up, so the light goes on from 90 to 180 degrees instead of jumping
    // back to 0.
    rotateTween = RotateBy(guang_Tf, kDegreesPerSecond, 1).Ease(Linear).Loops(kForever, Incremental);
    Fold();
}

void ShowSpecial::OnEnable() {
    Init();
    // The item starts 0.2 seconds late but grows for 0.3, so both are full size at 0.5.
    scaleTween = Sequence(this)
                     .Append(GrowIn(guang_Tf, kLightSeconds))
                     .Insert(kItemDelay, GrowIn(showObj, kLightSeconds - kItemDelay));
    rotateTween.Restart();
}

void ShowSpecial::OnDisable() {
    Fold();
}

void ShowSpecial::Fold() {
    // Killed before the scales are zeroed, or a half-finished opening would go on growing them.
    scaleTween.Kill();
    rotateTween.Rewind();
    guang_Tf->SetLocalScale(0);
    showObj->SetLocalScale(0);
}

}  // namespace VexaEffect
