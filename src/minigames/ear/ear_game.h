#pragma once

#include "minigames/tray_game.h"

/// The ear game: out with the wax, in with the drops, shoo the beetles that crawl out, and soothe the sore spot.
class Wg_Game : public TrayGame {
public:
    Wg_Game() : TrayGame("五官科小游戏的进入", "五官科小游戏的退出") {}

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override { Run(ShowFirst()); }

    // The steps of the swab, the drops and the ointment. Each tells whether its tool is done.
    bool ErGouHide(Ref<Object> wax);
    bool DiYaoShui();
    bool YaoGaoXiaoZhong(float value);
    /// Counts beetles that were shooed away.
    void SetChongCount(int val);

private:
    Routine ShowFirst();
    void ShowYaoShui() { Offer(yaoshui); }
    void ShowYaoGao() { Offer(yaogao); }
    Routine ShowChong();
    Ref<SpriteRenderer> PatientsSwelling() const;

    Ref<Object> mianqian, yaoshui, yaogao;
    /// The side of the head and the ear, with a picture for each character.
    Ref<SpriteRenderer> Color_SkinSp, Color_EarSp;
    std::vector<Sprite> Color_Skin, Color_Ear;
    Ref<SpriteRenderer> NormalZhong, Special_XueRenZhong, Special_XiaoJingLingZhong, CurZhong;
    std::vector<Ref<Object>> Chongs;
    int ErGouCount = 0, YaoShuiCount = 0, ChongCount = 0;
};
