/*
 * Bounces whatever lands on the mushroom and keeps the cap in time with it. PlayAnim sinks the
 * item and squashes the cap over the same time; when those end, Bounce and SpringCap take over
 * with two endless sequences of equal length. StopAnim settles the cap and a character's limbs and
 * face, while the item's own move is kept on the item. A separate tap target wobbles the mushroom
 * when nobody is on it.
 */
#include "hospital/building/mushroom_trampoline.h"

#include "characters/character.h"
#include "characters/jump_pose.h"
#include "engine/base/log.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "engine/tween/wobbles.h"

REGISTER(St_MushroomVessel);
REGISTER(St_Mushroom);

namespace {

/// Ten swings over the whole wobble.
constexpr float kWobbleSwings = 10 / St_Mushroom::kWobbleSeconds;

}  // namespace

void St_MushroomVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(jumpMoveY, moveY_Gravity, duration, scale_Gravity);
}

void St_MushroomVessel::Reset() {
    UseSinglePlaceDefaults();
}

void St_MushroomVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.Require(Find("mushroom") != nullptr, "a mushroom needs its cap, a child \"mushroom\"");
    problems.Require(putInEase != Easing::Unset, "what lands on a mushroom must move, so `putInEase` cannot be Unset");
}

void St_MushroomVessel::Start() {
    cap = Find("mushroom");
    onChildAddedFin.Add(this, &St_MushroomVessel::PlayAnim);
    onChildRemoved.Add(this, &St_MushroomVessel::StopAnim);
}

void St_MushroomVessel::BackScene(Ref<Goods> chara) {
    if (pointCount > 1) LogError("最好只有一个点");
    // Coming back skips the landing move, so the item is set on its landing point here, or on the
    // origin unless there is exactly one point. PlayAnim measures the floor from this height, so
    // the placing must come first.
    chara->object->SetLocalPosition(pointCount == 1 ? Child(0)->LocalPosition() : Vec3());
    PlayAnim(chara);
}

void St_MushroomVessel::PlayAnim(Ref<Goods> goods) {
    // The floor is the landing height less the sink: landing at y 1 with the default 0.2 gives
    // 0.8, and a default bounce of 1.5 then peaks at 2.3.
    const float floorY = goods->object->LocalPosition().y - moveY_Gravity;
    goods->MoveAlong(Axis::y, MoveLocalY(goods->object, floorY, kSinkSeconds)).OnComplete(this, [this, goods, floorY] {
        // The item may be gone by the time the sink ends.
        if (goods) Bounce(goods, floorY);
    });
    // The cap takes as long as the item to go down, so that both loops start from the bottom
    // together.
    scaleTween.Replace(ScaleY(cap, kSquash, kSinkSeconds)).OnComplete(this, &St_MushroomVessel::SpringCap);
}

void St_MushroomVessel::StopAnim(Ref<Goods> goods) {
    if (const Ref<Character> character = goods.As<Character>()) {
        character->ResetLimbsRotate();
        character->ChangeFace(CharacterFace::moren);
    }
    // The endless cap sequence must end before the cap is scaled back to 1, or both would write
    // its height.
    capSequence.Kill();
    scaleTween.Replace(Scale(cap, 1, kSpringBackSeconds));
}

/// Up and down for ever; a character's limbs fly out from the bottom and come back in near the top.
void St_MushroomVessel::Bounce(Ref<Goods> goods, float floorY) {
    // Empty for things that are not characters; they bounce the same way with no pose.
    const Ref<Character> character = goods.As<Character>();
    const float way = duration;
    const auto pose = [character, way](bool jumping) {
        if (!character) return;
        if (jumping) {
            ArmLegRotate(character, true, way, 0, OutQuad);
        } else {
            ArmLegRotate(character, false, way / 3, way * 0.5f, InQuad);
        }
    };
    // The loop asks for this pose at the end of each round, so the first jump needs it given by
    // hand.
    pose(true);
    const Ref<Object> item = goods->object;
    goods->MoveAlong(Axis::y, Sequence(item)
                                  .Append(MoveLocalY(item, floorY + jumpMoveY, way).Ease(OutCubic))
                                  .Call([pose] { pose(false); })
                                  .Append(MoveLocalY(item, floorY, way).Ease(InCubic))
                                  .Call([pose] { pose(true); })
                                  .Loops(kForever));
}

/// Springs up as the item takes off, holds while it flies, and squashes as it comes down: one bounce, over and over.
void St_MushroomVessel::SpringCap() {
    // The three parts below take 2, 7.5 and 0.5 steps, 10 in all, which is twice the duration: one
    // way up and one down. At a duration of 1 they last 0.4, 1.5 and 0.1 seconds. Changing one
    // part without the others would let the cap drift away from the item.
    const float step = duration / 5;
    capSequence.Replace(Sequence(this)
                            .Append(ScaleY(cap, 1, step * 2).Ease(OutBounce))
                            .Append(ScaleY(cap, 1, step * 7.5f))
                            .Append(ScaleY(cap, kSquash, step * 0.5f))
                            .Loops(kForever));
}

void St_Mushroom::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sound);
}

void St_Mushroom::Start() {
    MyCollButton::Start();
    vessel = Get<Vessel>();
}

void St_Mushroom::MouseDown() {
    // With someone on it the cap is already being scaled by the bounce, so a tap does nothing
    // then. canClick also shuts out further taps until the wobble has finished.
    if (!canClick || vessel->itemCount > 0) return;
    canClick = false;
    PlaySound(sound);
    PunchScale(object, {0, kWobble}, kWobbleSeconds, kWobbleSwings).OnComplete(this, [this] { canClick = true; });
}
