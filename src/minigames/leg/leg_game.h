#pragma once

#include "minigames/tray_game.h"

/// The emergency room's game: ice and spray for a bump, ointment for a graze, and a bandage round it all.
class Jz_Game : public TrayGame {
public:
    Jz_Game() : TrayGame("急诊小游戏的进入", "急诊小游戏的退出") {}

    void Describe(Fields& fields) override;
    void Start() override { Run(ShowFirst()); }

    // Each shrinks the bump by `value`, and tells whether its tool has done all it can.
    bool ZhongScale(float value);
    bool ZhongScaleDelete(float value);
    /// Heals the graze.
    void RedScaleDelete();
    void ShowLegBengDai();

private:
    Routine ShowFirst();
    void ShowPenWu() { Offer(penwu); }
    void ShowYaoGao() { Offer(yaogao); }
    void ShowBengdai() { Offer(bengdai); }
    Ref<Object> PatientsLeg() const;
    float ShrinkBump(float value);

    Ref<Object> bingkuai, penwu, yaogao, bengdai;
    /// The legs: with a paw, with toes, the alien's and the snowman's. Each has a "zhong", a "red" and a "bengdai".
    Ref<Object> huangtui, baitui, WaiXingRenTui, XueRenTui;
    std::vector<CharaNameEnum> HuangTuiCharaName;

    Ref<Object> leg_, bump_;
};
