/*
 * Tosses a dropped item into the bin with overlapping tweens. The x move lasts 0.5 s, as long as
 * the rise and fall in y together; the shrink waits 0.3 s, so it starts with the fall and ends
 * last, at 0.8 s. Its completion therefore lowers the lid and calls onInTrash.
 */
#include "interaction/vessels/bin.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/handling.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(Trash);

namespace {

constexpr float kLidLift = 0.3f, kLidSeconds = 0.2f, kLidLingerSeconds = 0.5f;
constexpr float kTossHeight = 0.3f, kTossUpSeconds = 0.3f, kTossDownSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void Trash::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(gaizi);
}

void Trash::Reset() {
    Mytitle = _MyTitleEnum::trash;
    onlyInclude = true;
    pointCount = 1;
    putInEase = OutCubic;
}

void Trash::Start() {
    if (!gaizi) gaizi = Child("Gaizi");
    // Lid heights are measured from this resting y, so repeated lifts don't add up.
    if (gaizi) gaiziStartLPosY = gaizi->LocalPosition().y;
}

void Trash::InHitSth_Drag() {
    MoveLid(kLidLift);
}

void Trash::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    PlaySound(Sound::PutInTrash);
    inGoods->SetCanDrag(false);
    inGoods->KillMoves();

    const Vec2 mouth = Child(0)->XY();
    inGoods->MoveAlong(Axis::x, MoveX(inGoods, mouth.x, kTossUpSeconds + kTossDownSeconds));
    inGoods->MoveAlong(Axis::y, Sequence(inGoods)
                                    .Append(MoveY(inGoods, mouth.y + kTossHeight, kTossUpSeconds))
                                    .Append(MoveY(inGoods, mouth.y, kTossDownSeconds).Ease(InQuad)));
    inGoods->ScaleTo({}, kShrinkSeconds).Delay(kTossUpSeconds).OnComplete(this, [this, inGoods] {
        MoveLid(0).Delay(kLidLingerSeconds);
        inGoods->onInTrash();
    });
}

Tween Trash::MoveLid(float lift) {
    // Without a lid this returns an empty Tween, on which HowDoInVessel still calls Delay.
    return gaizi ? lidTween_.Replace(MoveLocalY(gaizi, gaiziStartLPosY + lift, kLidSeconds)) : Tween();
}
