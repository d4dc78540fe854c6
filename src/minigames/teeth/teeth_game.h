#pragma once

#include "minigames/tray_game.h"

/// The dentist's game: brush, hook, grinder, and a spray of the child's own choice.
class Yc_Game : public TrayGame {
public:
    Yc_Game() : TrayGame("牙科小游戏进入", "牙科小游戏退出") {}

    void Describe(Fields& fields) override;
    void Start() override { Offer(YaShua, kFirstOfferSeconds); }

    // Each fades a stain by `value` and gives the alpha that is left.
    float YellowHide(float value) { return FadeStain(yellow, value, &Yc_Game::ShowYaGou); }
    float Green2Hide(float value) { return FadeStain(green2, value, &Yc_Game::ShowShaLun); }
    float GreenHide(float value) { return FadeStain(green, value, nullptr); }
    bool IsStone(const std::string& name) const;
    /// Tells whether it was the last stone.
    bool StoneHide(Ref<Object> stone);

    /// Only the sprayer of this name can be touched from now on.
    void CloseTuoPanChildBox(const std::string& name) const;
    /// Fresh breath of this sprayer's flavour floats up, and the game is won.
    void ShowFlavour(const std::string& name);

private:
    float FadeStain(Ref<SpriteRenderer> stain, float value, void (Yc_Game::*whenGone)());
    void ShowYaGou() { Offer(YaGou); }
    void ShowShaLun() { Offer(ShaLun); }
    void ShowTuoPan() { Offer(TuoPan); }

    Ref<Object> YaShua, YaGou, ShaLun, TuoPan;
    Ref<SpriteRenderer> yellow, green2, green;
    std::vector<Ref<Object>> stones;
    int stoneCount = 0;
};
