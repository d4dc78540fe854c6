#include "core/sound/sounds/minigames.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "minigames/leg/leg_game.h"

namespace {

constexpr float kIceGuardSeconds = 0.21f, kIceStep = 0.05f;
constexpr float kSprayGuardSeconds = 0.3f, kSprayStep = 0.15f;

constexpr Vec3 kOverTheGraze{0.3f, 2.8f, 0};
constexpr float kSqueezeAngle = 160;
constexpr float kFlySeconds = 1, kTipSeconds = 1, kSqueezeSeconds = 2;

}  // namespace

/// The ice pack, which takes the bump half way down.
class Jz_BingKuai : public TrayTool {
public:
    Jz_BingKuai() : TrayTool(kIceGuardSeconds, Sound::bingDaiFu) {}

private:
    bool IsTarget(const std::string& name) const override { return name == "zhong"; }
    bool Step(Ref<Object>) override { return TheGame<Jz_Game>()->ZhongScale(kIceStep); }
};
REGISTER(Jz_BingKuai);

/// The spray, which takes the rest of the bump. Once picked up it goes on misting, wherever it is put down.
class Jz_GamePenWu : public TrayTool {
public:
    Jz_GamePenWu() : TrayTool(kSprayGuardSeconds, Sound::penYao) {}

private:
    void PickUp() override {
        Child("PenWu")->SetActive(true);
        TrayTool::PickUp();
    }
    bool IsTarget(const std::string& name) const override { return name == "zhong"; }
    bool Step(Ref<Object>) override { return TheGame<Jz_Game>()->ZhongScaleDelete(kSprayStep); }
};
REGISTER(Jz_GamePenWu);

/// The ointment, which one touch sends to the graze to squeeze itself out.
class Jz_GameYaoGao : public GameTool {
public:
    void DragMove() override {}

private:
    void PickUp() override {
        LetGo();
        MoveToGameRoot();
        TheGame<Jz_Game>()->ResumeHand();
        Run(Squeeze());
    }

    Routine Squeeze() {
        co_await MoveLocal(this, kOverTheGraze, kFlySeconds);
        co_await RotateLocal(this, kSqueezeAngle, kTipSeconds);
        PlaySound(Sound::diYe);
        Child("gao")->SetActive(true);
        co_await Seconds(kSqueezeSeconds);
        TheGame<Jz_Game>()->RedScaleDelete();
        object->SetActive(false);
    }
};
REGISTER(Jz_GameYaoGao);

/// The bandage, which wraps the leg the moment it touches it.
class Jz_GameBengDai : public TrayTool {
public:
    Jz_GameBengDai() : TrayTool(0) {}

private:
    bool IsTarget(const std::string& name) const override { return name == "bengdai"; }
    bool Step(Ref<Object>) override {
        PlaySound(Sound::bengDai);
        TheGame<Jz_Game>()->ShowLegBengDai();
        PutAway();
        return true;
    }
    void AfterStep(bool) override {}
};
REGISTER(Jz_GameBengDai);
