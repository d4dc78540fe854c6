#include "core/sound/sounds/minigames.h"
#include "minigames/arm/arm_game.h"

namespace {

constexpr float kGuardSeconds = 0.2f;

}  // namespace

/// The tweezers, for three leaves and a twig.
class Wk_NieZi : public TrayTool {
public:
    Wk_NieZi() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return Contains(treeName, name); }
    bool Step(Ref<Object> piece) override { return TheGame<Wk_Game>()->TreeHide(piece); }

    const std::vector<std::string> treeName{"shuye1", "shuye2", "shuye3", "shuzhi"};
};
REGISTER(Wk_NieZi);

/// The swab, for the mud. It chimes after every spot.
class Wk_MianQian : public TrayTool {
public:
    Wk_MianQian() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return Contains(wuzieName, name); }
    bool Step(Ref<Object> spot) override {
        sourceItem = PlaySound(Sound::mianBangTu);
        return TheGame<Wk_Game>()->wuziHide(spot);
    }
    void AfterStep(bool done) override {
        sourceItem.Stop();
        PlaySound(Sound::setpEffectSound);
        if (done) PutAway();
    }

    const std::vector<std::string> wuzieName{"wuzi", "wuzi2", "wuzi3", "wuzi4"};
};
REGISTER(Wk_MianQian);

/// The laser, for the scabs.
class Wk_JiGuang : public TrayTool {
public:
    Wk_JiGuang() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return Contains(ganpiName, name); }
    bool Step(Ref<Object> scab) override { return TheGame<Wk_Game>()->ganpiHide(scab); }

    const std::vector<std::string> ganpiName{"ganpi", "ganpi2", "ganpi3"};
};
REGISTER(Wk_JiGuang);
