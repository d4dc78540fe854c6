/*
 * Poses the characters that land on a yoga mat or an exercise ball. The mat draws one of five
 * poses: four go through LieDownThen, which turns the limbs after the body is down, and the fourth
 * waits, slides and then spreads the limbs. The delayed steps live in pose_ and slide_, which
 * TakenOff ends when the character leaves. The ball applies one fixed pose at once.
 */
#include "hospital/psychiatry/yoga.h"

#include "characters/character.h"
#include "core/coroutine_helper.h"
#include "engine/base/random.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "services/analytics/my_flurry.h"

REGISTER(Jsk_YuJiaDian);
REGISTER(SportBall);

namespace {

constexpr float kLying = 90;
// The x and y offset of the lunge: from local (2, 3) the character slides to (1, 1.7).
constexpr float kSlide[] = {-1, -1.3f};

/// Only a character of parts has limbs to pose.
Ref<Character> Poser(Ref<Goods> goods) {
    // Empty for goods that are no Character; the handlers then leave them unposed.
    return goods->Get<Character>();
}

}  // namespace

void Jsk_YuJiaDian::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    UseSinglePlaceDefaults();
}

void Jsk_YuJiaDian::Start() {
    onChildAddedFin.Add(this, &Jsk_YuJiaDian::Landed);
    onChildRemoved.Add(this, &Jsk_YuJiaDian::TakenOff);
}

void Jsk_YuJiaDian::Landed(Ref<Goods> goods) {
    const Ref<Character> man = Poser(goods);
    if (!man) return;
    MyFlurry::LogEvent("精神科瑜伽的次数");
    // Two of the ten numbers for each pose.
    switch (Random::Int(0, 10)) {
        case 0:
        case 5: YuJiaAction_1(man); break;
        case 1:
        case 4: YuJiaAction_2(man); break;
        case 2:
        case 3: YuJiaAction_3(man); break;
        case 7:
        case 8: YuJiaAction_4(man); break;
        // Takes the remaining numbers, 6 and 9, so this pose has the same two chances in ten.
        default: YuJiaAction_5(man); break;
    }
}

void Jsk_YuJiaDian::TakenOff(Ref<Goods> goods) {
    const Ref<Character> man = Poser(goods);
    if (!man) return;
    // Both are ended before the limbs are reset, or a pending step could pose the character after
    // it has left the mat.
    pose_.Stop();
    slide_.Kill();
    // Standing up again is the mat's ordinary take-out.
    man->ResetLimbsRotate();
}

void Jsk_YuJiaDian::LieDownThen(Ref<Character> man, float armL, float armR, bool legs, float legL, float legR) {
    RotateLocal(man->object, kLying, kLieDownSeconds);
    man->ResetLimbsRotate();
    // The handle is overwritten next, so an earlier routine has to be stopped while it can still
    // be reached.
    pose_.Stop();
    pose_ = CoroutineUtils::StartCoroutine_z(
        Delay(Seconds(kLieDownSeconds), {man, [man, armL, armR, legs, legL, legR] {
                                             man->TurnArms(armL, armR, kLimbSeconds);
                                             // With legs false the legs stay as ResetLimbsRotate
                                             // left them, and legL and legR are ignored.
                                             if (legs) man->TurnLegs(legL, legR, kLimbSeconds);
                                         }}));
}

void Jsk_YuJiaDian::YuJiaAction_1(Ref<Character> man) {
    lastPose_ = 1;
    LieDownThen(man, 0, 0, true, -30, -30);
}

void Jsk_YuJiaDian::YuJiaAction_2(Ref<Character> man) {
    lastPose_ = 2;
    LieDownThen(man, 0, 0, true, -30, 30);
}

void Jsk_YuJiaDian::YuJiaAction_3(Ref<Character> man) {
    lastPose_ = 3;
    LieDownThen(man, -60, 60, true, -90, 80);
}

void Jsk_YuJiaDian::YuJiaAction_4(Ref<Character> man) {
    lastPose_ = 4;
    // The standing stretch: it slides down into a lunge, and only then spreads out.
    man->ResetLimbsRotate();
    pose_.Stop();
    pose_ = CoroutineUtils::StartCoroutine_z(
        Delay(Seconds(kSlideSeconds),
              {man, [this, man] {
                   // Read after the wait, so the slide starts from where the character is by then,
                   // not from where it was when the pose began.
                   const Vec3 at = man->object->LocalPosition();
                   slide_.Replace(MoveLocal(man->object, Vec3(at.x + kSlide[0], at.y + kSlide[1], 0), kSlideSeconds)
                                      .OnComplete(man, [man] {
                                          man->TurnArms(-60, 60, kLimbSeconds);
                                          man->TurnLegs(-90, 80, kLimbSeconds);
                                      }));
               }}));
}

void Jsk_YuJiaDian::YuJiaAction_5(Ref<Character> man) {
    lastPose_ = 5;
    LieDownThen(man, -60, 60, false, 0, 0);
}

void SportBall::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    UseSinglePlaceDefaults();
}

void SportBall::Start() {
    onChildAddedFin.Add(this, [this](Ref<Goods> goods) {
        if (const Ref<Character> man = Poser(goods)) YuJiaAction_1(man);
    });
}

void SportBall::YuJiaAction_1(Ref<Character> man) {
    // The character may arrive with its limbs turned, so the pose starts from the reset position.
    man->ResetLimbsRotate();
    man->TurnArms(-60, 60, Jsk_YuJiaDian::kLimbSeconds);
    man->TurnLegs(-30, 30, Jsk_YuJiaDian::kLimbSeconds);
}
