#pragma once

#include "core/cast_names.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "minigames/treatment_game.h"

class Gz_BD;
class Gz_HandManager;
class Gz_Niezi;

/// The ward's game: X-ray a broken arm, fit its bones together like a jigsaw, and dress it.
class Gz_Game : public TreatmentGame {
public:
    /// Which dressing the arm gets: -1 the alien's, 0 that of another arm with a model of its own, 1 the usual one.
    int bdIndex = 1;
    Ref<Gz_HandManager> handManager;

    Gz_Game() : TreatmentGame("病房小游戏进入", "病房小游戏退出") { CurCharaName = CharaNameEnum::Banma; }

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void SetCharaName(const std::string& charaName) override;

private:
    void ResetGB();
    Routine Scan();
    void nieziEnd();
    Routine PutXRayAway();

    /// Holds the arm models: some named after their character, and "ren", which shows one of `gebos`.
    Ref<Object> gebo;
    std::vector<Sprite> gebos;
    /// The X-ray panel, the glow round the second gap, and the picture of the mended bones.
    Ref<Object> Xguang, PutBg, wancheng;
    Ref<Gz_Niezi> gz_Niezi;
    Ref<Gz_BD> gz_bd;
    float XguangStartX = 0;
    /// The patient, whose name is also that of its arm model if it has one.
    std::string geboName = "Banma";
};

/// The hand that presents its children one after another. A tool that is picked up stops being one of them.
class Gz_HandManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(HandStartPos, HandEndPos); }

    /// Goes away, and comes back with its next child if it has one.
    void MoveStart(const CallBack<>& Play = {});
    /// Comes in, and lets the child that it presents be touched.
    void MoveEndTween(const CallBack<>& Play);

private:
    Tween GlideTo(Vec3 place);
    Ref<Object> Presented() const { return ItemIndex < ChildCount() ? Child(ItemIndex) : nullptr; }

    Vec3 HandStartPos, HandEndPos;
    int ItemIndex = 0;
    TweenSlot MoveTween;
};
