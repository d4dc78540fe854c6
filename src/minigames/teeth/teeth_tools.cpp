#include "core/sound/sounds/minigames.h"
#include "core/sound/sounds/shared.h"
#include "minigames/teeth/teeth_game.h"

namespace {

constexpr float kGuardSeconds = 0.2f, kSprayGuardSeconds = 0.5f;
/// The alpha that one step takes off its stain.
constexpr float kBrushStep = 0.05f, kHookStep = 0.1f, kSprayStep = 0.15f;

}  // namespace

/// The toothbrush, for the yellow stain.
class Yc_GameYaShua : public TrayTool {
public:
    Yc_GameYaShua() : TrayTool(kGuardSeconds, Sound::shuaYa) {}

private:
    bool IsTarget(const std::string& name) const override { return name == "yellow"; }
    bool Step(Ref<Object>) override { return TheGame<Yc_Game>()->YellowHide(kBrushStep) == 0; }
};
REGISTER(Yc_GameYaShua);

/// The hook, for what is stuck between the teeth.
class Yc_GameYaGou : public TrayTool {
public:
    Yc_GameYaGou() : TrayTool(kGuardSeconds, Sound::clearWuZi) {}

private:
    bool IsTarget(const std::string& name) const override { return name == "green2"; }
    bool Step(Ref<Object>) override { return TheGame<Yc_Game>()->Green2Hide(kHookStep) == 0; }
};
REGISTER(Yc_GameYaGou);

/// The grinder, for the stones. Each stone has its own chime, so it ends without one.
class Yc_GameShaLun : public TrayTool {
public:
    Yc_GameShaLun() : TrayTool(kGuardSeconds, Sound::moYa) {}

private:
    bool IsTarget(const std::string& name) const override { return TheGame<Yc_Game>()->IsStone(name); }
    bool Step(Ref<Object> stone) override { return TheGame<Yc_Game>()->StoneHide(stone); }
    void AfterStep(bool done) override {
        if (done) PutAway();
    }
};
REGISTER(Yc_GameShaLun);

/// One of the four flavours of spray. It is its own target, so it works wherever it is held.
class Yc_GamePenWu : public TrayTool {
public:
    Yc_GamePenWu() : TrayTool(kSprayGuardSeconds, Sound::penQingXinJi) {}

private:
    void PickUp() override {
        TheGame<Yc_Game>()->CloseTuoPanChildBox(Name());
        Child("PenWu")->SetActive(true);
        TrayTool::PickUp();
    }
    bool IsTarget(const std::string& name) const override { return name == Name(); }
    bool Step(Ref<Object>) override { return TheGame<Yc_Game>()->GreenHide(kSprayStep) == 0; }
    void AfterStep(bool done) override {
        TrayTool::AfterStep(done);
        if (done) TheGame<Yc_Game>()->ShowFlavour(Name());
    }
};
REGISTER(Yc_GamePenWu);

/// Marks in the log when the grinder starts and stops buzzing.
class Yc_ZhenDong : public Component {
public:
    void OnEnable() override { LogDebug("----震动"); }
    void OnDisable() override { LogDebug("----取消震动"); }
};
REGISTER(Yc_ZhenDong);
