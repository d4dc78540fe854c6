#include "core/sound/sounds/minigames.h"
#include "engine/tween/rotations.h"
#include "engine/tween/tween_slot.h"
#include "minigames/ear/ear_game.h"

namespace {

constexpr float kGuardSeconds = 0.21f, kOintmentStep = 0.05f;
constexpr float kPourAngle = 160, kTiltSeconds = 1, kDripSeconds = 1;

}  // namespace

/// The swab, for the wax.
class Wg_MianQian : public TrayTool {
public:
    Wg_MianQian() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return name.find("ErGou") != name.npos; }
    bool Step(Ref<Object> wax) override {
        sourceItem = PlaySound(Sound::ErGame_1);
        return TheGame<Wg_Game>()->ErGouHide(wax);
    }
};
REGISTER(Wg_MianQian);

/// A remedy for the sore spot. While it is held it tips over and drips from its child "gao".
class EarDripper : public TrayTool {
protected:
    EarDripper() : TrayTool(kGuardSeconds) {}

private:
    bool IsTarget(const std::string& name) const override { return name.find("Zhong") != name.npos; }

    void PickUp() override {
        TrayTool::PickUp();
        Run(Drip());
    }

    void PutDown() override {
        TrayTool::PutDown();
        StopAllRoutines();
        TiltTo(0);
        Child("gao")->SetActive(false);
    }

    Routine Drip() {
        co_await TiltTo(kPourAngle);
        Child("gao")->SetActive(true);
        while (true) {
            sourceItem = PlaySound(Sound::diYe);
            co_await Seconds(kDripSeconds);
        }
    }

    Tween TiltTo(float angle) { return curTween.Replace(RotateLocal(this, angle, kTiltSeconds)); }

    TweenSlot curTween;
};

/// The ear drops, which bring out the beetles.
class Wg_GameYaoShui : public EarDripper {
    bool Step(Ref<Object>) override { return TheGame<Wg_Game>()->DiYaoShui(); }
};
REGISTER(Wg_GameYaoShui);

/// The ointment, which fades the sore spot.
class Wg_GameYaoGao : public EarDripper {
    bool Step(Ref<Object>) override { return TheGame<Wg_Game>()->YaoGaoXiaoZhong(kOintmentStep); }
};
REGISTER(Wg_GameYaoGao);
