#include "characters/jump_pose.h"

#include "characters/body/hand.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "engine/base/random.h"
#include "engine/tween/rotations.h"

namespace {

/// How far the arms and legs fly out on a jump, in whole degrees: from the first up to but not including the second.
constexpr int kArmsOut[] = {45, 75}, kLegsOut[] = {15, 35};

}  // namespace

void ArmLegRotate(Ref<Character> character, bool jumping, float seconds, float delay, Easing ease) {
    const auto pose = [&](TweenSlot& slot, Ref<Object> limb, float angle) {
        slot.Replace(Rotate(limb, angle, seconds).Delay(delay).Ease(ease));
    };
    const float arms = jumping ? float(Random::Int(kArmsOut[0], kArmsOut[1])) : 0;
    pose(character->lArm_Tween, character->lArm_Hand->object, -arms);
    pose(character->rArm_Tween, character->rArm_Hand->object, arms);
    if (character->setClothes->clothesType == clothesType::dress) return;
    const float legs = jumping ? float(Random::Int(kLegsOut[0], kLegsOut[1])) : 0;
    pose(character->LLeg_Tween, character->LLeg_Tf, -legs);
    pose(character->RLeg_Tween, character->RLeg_Tf, legs);
}
