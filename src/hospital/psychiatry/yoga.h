#pragma once

#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

class Character;

/// The yoga mat: a character that lands on it lies down and takes one of five poses, each as likely.
class Jsk_YuJiaDian : public Vessel {
public:
    static constexpr float kLieDownSeconds = 0.5f, kLimbSeconds = 1, kSlideSeconds = 1;

    void Reset() override;
    void Start() override;

    void YuJiaAction_1(Ref<Character> man);
    void YuJiaAction_2(Ref<Character> man);
    void YuJiaAction_3(Ref<Character> man);
    void YuJiaAction_4(Ref<Character> man);
    void YuJiaAction_5(Ref<Character> man);

    /// The pose last begun, 1 to 5; 0 before the first.
    int LastPose() const { return lastPose_; }

private:
    void Landed(Ref<Goods> goods);
    void TakenOff(Ref<Goods> goods);
    /// Lies down, and after that turns the limbs.
    void LieDownThen(Ref<Character> man, float armL, float armR, bool legs, float legL, float legR);

    RoutineHandle pose_;
    TweenSlot slide_;
    int lastPose_ = 0;
};

/// The exercise ball: a character that lands on it spreads its arms and legs.
class SportBall : public Vessel {
public:
    void Reset() override;
    void Start() override;

    void YuJiaAction_1(Ref<Character> man);
};
