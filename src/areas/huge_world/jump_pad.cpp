#include "areas/huge_world/jump_pad.h"

#include "characters/character.h"
#include "characters/jump_pose.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"

REGISTER(HW_JumpAnim);

namespace {

/// The pad squashes as it takes off and lands, and stretches as it flies.
constexpr Vec2 kSquashed{1.1f, 0.9f}, kStretched{0.95f, 1.05f};

}  // namespace

void HW_JumpAnim::Reset() {
    UseSinglePlaceDefaults();
    Mytitle = _MyTitleEnum::justCharacter;
}

void HW_JumpAnim::Start() {
    onChildAddedFin.Add(this, &HW_JumpAnim::CharaIn);
    onChildRemoved.Add(this, &HW_JumpAnim::CharaOut);
    startLY = object->LocalPosition().y;
    startScale_ = object->LocalScale();
}

void HW_JumpAnim::CharaIn(Ref<Goods> goods) {
    const Ref<Character> chara = goods.As<Character>();
    if (!chara) return;
    animCoro.Stop();
    animCoro = Run(Bounce(chara));
}

// A special character has no limbs to bring back, so it is let go of as it was taken: not at all.
void HW_JumpAnim::CharaOut(Ref<Goods> goods) {
    const Ref<Character> chara = goods.As<Character>();
    if (!chara) return;
    animCoro.Stop();
    moveYTween.Kill();
    scaleTween.Kill();
    object->SetLocalPosition({object->LocalPosition().x, startLY, object->LocalPosition().z});
    // Left half squashed, the pad would put its next rider out of shape.
    object->SetLocalScale(startScale_);
    chara->ResetLimbsRotate();
    chara->ChangeFace(CharacterFace::moren);
}

/// Crouch, spring up with arms thrown out, come down into a squash, rest a moment; and again.
Routine HW_JumpAnim::Bounce(Ref<Character> chara) {
    for (;;) {
        scaleTween.Replace(Scale(object, kSquashed, 0.1f));
        co_await Seconds(0.1f);

        scaleTween.Replace(Scale(object, kStretched, 0.3f));
        moveYTween.Replace(MoveLocalY(object, startLY + kJumpHeight, 0.5f).Ease(OutQuad));
        ArmLegRotate(chara, true, 0.5f, 0, OutQuad);
        chara->ChangeFace(CharacterFace::kaixin);
        co_await Seconds(0.5f);

        scaleTween.Replace(Sequence(this)
                               .Append(Scale(object, 1, 0.2f))
                               .Append(Scale(object, kSquashed, 0.15f).Ease(InOutQuad).Loops(2, Yoyo)));
        moveYTween.Replace(MoveLocalY(object, startLY, 0.3f).Ease(InQuad));
        ArmLegRotate(chara, false, 0.15f, 0.1f, InQuad);
        co_await Seconds(0.3f);

        chara->ChangeFace(CharacterFace::moren);
        co_await Seconds(0.5f);
    }
}
