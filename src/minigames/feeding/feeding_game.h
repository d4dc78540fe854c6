#pragma once

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "minigames/treatment_game.h"

class MyCollButton;
class NaiPing;
class Zg_GaiZi;
class Zg_HandManager;
class Zg_weinai;

/// The nursery's game: make up a bottle of milk, and feed it to a hungry baby.
class Zg_Game : public TreatmentGame {
public:
    /// What the lid, the bottle and the feeding bottle report.
    enum class Step { BabyTapped, LidOff, WaterIn, PowderIn, Shaken, Fed };

    /// Points at the lid until it is taken off.
    Ref<Object> Hint;
    Ref<Zg_HandManager> handManager;
    Ref<Rig> skeletonAni;

    Zg_Game() : TreatmentGame("妇产科小游戏进入", "妇产科小游戏退出") {}

    void Describe(Fields& fields) override;
    void Start() override;
    void SetCharaName(const std::string& charaName) override { StartStep(charaName); }

    void NextStepManager(Step step);

private:
    /// Shows the baby of this name, or else the first.
    void StartStep(const std::string& name);
    /// Into the kitchen, where a hint points at the lid.
    void Step1();
    /// The hand brings the kettle.
    void Step2();
    /// The hand brings the milk powder and its spoon.
    void Step3();
    /// The hand brings the finished bottle, and the kitchen makes way for the baby.
    void Step4();

    Ref<MyCollButton> baobao;
    Ref<Object> babies;
    /// The milk kitchen, which covers the baby while the bottle is made.
    Ref<Object> BG2;
    Ref<Zg_weinai> weinai;
};

/// The hand that brings each tool, sets it down and leaves. The next child then has that tool's index.
class Zg_HandManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(StartPos, EndPos); }

    /// Brings the child at its index.
    void MoveEndTween();
    /// Goes away, passes over the child at its index, and brings the next.
    void MoveStart();
    /// Goes away, lets `load` hand it something, and brings that.
    void MoveStart1(const CallBack<>& load);

private:
    Tween GlideTo(Vec3 place);

    Vec3 StartPos, EndPos;
    int ItemIndex = 0;
    TweenSlot MoveTween;
};

/// A pointing hand that shows once where something should be dragged.
class HintManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(MoveItem); }

    void ResetPos(Vec2 start, Vec2 end);
    void PlayMove();
    void Stop() const;

private:
    Ref<Object> MoveItem;
    Vec2 StartPos, EndPos;
    TweenSlot MoveTweene;
};
