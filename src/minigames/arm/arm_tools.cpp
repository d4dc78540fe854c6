/*
 * The arm game's three hand tools, each a thin layer between TrayTool and Wk_Game. IsTarget asks
 * the game whether an object's name is one that the tool works on, and Step passes the object to
 * the game. The tools hold no count of progress: the bool that the game returns goes straight back
 * to TrayTool.
 */
#include "core/sound/sounds/minigames.h"
#include "minigames/arm/arm_game.h"

namespace {

constexpr float kGuardSeconds = 0.2f;

}  // namespace

/// The tweezers, for the leaves and the twig.
class Wk_NieZi : public TrayTool {
public:
    Wk_NieZi() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return TheGame<Wk_Game>()->IsTreePiece(name); }
    bool Step(Ref<Object> piece) override { return TheGame<Wk_Game>()->TreeHide(piece); }
};
REGISTER(Wk_NieZi);

/// The swab, for the mud. It chimes after every spot.
class Wk_MianQian : public TrayTool {
public:
    Wk_MianQian() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return TheGame<Wk_Game>()->IsWuzi(name); }
    bool Step(Ref<Object> spot) override {
        sourceItem = PlaySound(Sound::mianBangTu);
        return TheGame<Wk_Game>()->wuziHide(spot);
    }
    // The sound that Step left in sourceItem is stopped before the chime starts, so the two don't
    // overlap.
    void AfterStep(bool done) override {
        sourceItem.Stop();
        PlaySound(Sound::setpEffectSound);
        if (done) PutAway();
    }
};
REGISTER(Wk_MianQian);

/// The laser, for the scabs.
class Wk_JiGuang : public TrayTool {
public:
    Wk_JiGuang() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return TheGame<Wk_Game>()->IsGanpi(name); }
    bool Step(Ref<Object> scab) override { return TheGame<Wk_Game>()->ganpiHide(scab); }
};
REGISTER(Wk_JiGuang);
