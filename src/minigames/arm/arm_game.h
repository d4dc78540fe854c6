#pragma once

#include <optional>

#include "minigames/tray_game.h"

/// The surgery's game, after a tumble into a hedge: tweezers for the leaves, a swab for the mud, a laser for the scabs.
class Wk_Game : public TrayGame {
public:
    Wk_Game() : TrayGame("外科小游戏进入人数", "外科小游戏退出人数") {}

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override { Run(ShowFirst()); }
    void ResumeHand() override;

    /// Whether a piece of that name is one of the leaves and the twig, of the mud, or of the scabs.
    bool IsTreePiece(const std::string& name) const { return IsOneOf(treePieces, name); }
    bool IsWuzi(const std::string& name) const { return IsOneOf(wuziSpots, name); }
    bool IsGanpi(const std::string& name) const { return IsOneOf(ganpiScabs, name); }
    // Each removes a piece, and tells whether it was the last of its kind.
    bool TreeHide(Ref<Object> piece);
    bool wuziHide(Ref<Object> piece);
    bool ganpiHide(Ref<Object> piece);

private:
    /// The places in `ArmSprites`.
    enum Arm { kPaw = 0, kHand = 2, kSnowman, kAlien, kArmCount };

    Routine ShowFirst();
    void ShowMianQian() { Offer(mianqian); }
    void ShowJiGuang() { Offer(jiguang); }
    void SetArmSprite() const;
    /// None for a patient in no list, who keeps the arm of the template.
    std::optional<Arm> PatientsArm() const;
    void Remove(Ref<Object> piece) const;
    static bool IsOneOf(const std::vector<Ref<Object>>& pieces, const std::string& name);

    Ref<Object> tuopan, niezi, mianqian, jiguang;
    Ref<SpriteRenderer> CurArm;
    /// Where the arm slides to, and where the tray first stops.
    Vec2 armInView{-6.82f, -4.85f};
    float firstTrayX = 9.9f;
    std::vector<Sprite> ArmSprites;
    /// Those with paws, whichever list they are in, and those with hands.
    std::vector<CharaNameEnum> HuangTuiCharaName, FenTuiCharaName, HeiTuiCharaName;
    /// What each tool is for, on the arm.
    std::vector<Ref<Object>> treePieces, wuziSpots, ganpiScabs;
    int treeCount = 0, wuziCount = 0, ganpiCount = 0;
};
