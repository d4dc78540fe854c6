/*
 * Opens a game from the floor map for a patient drawn at random. Pressing and releasing only scale
 * the button, while a click logs the event of its machine and asks the host for the game. No cure
 * is tied to the game's completion here.
 */
#include "core/cast_names.h"
#include "core/enums.h"
#include "core/machine_names.h"
#include "engine/base/random.h"
#include "engine/tween/scales.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"
#include "minigames/host.h"
#include "services/analytics/my_flurry.h"

namespace {

constexpr float kPressedScale = 0.9f, kPressSeconds = 0.05f, kReleaseSeconds = 0.1f;
constexpr int kBabies = 6;
// The draw runs from 0 up to this value, so the enumerators before it must stay without gaps, and
// each must be fit to be a patient.
constexpr CharaNameEnum kLastVolunteer = CharaNameEnum::Special_XueRen;

const std::map<XLEnum, std::string> kClickEvents = {
    {XLEnum::XLMzGameBed, "楼层导图急诊小游戏按钮的点击次数"},
    {XLEnum::XLWkGameChair, "楼层导图外科小游戏按钮的点击次数"},
    {XLEnum::XLYkGameChair, "楼层导图牙科小游戏按钮的点击次数"},
    {XLEnum::XLEarBed, "楼层导图五官科小游戏按钮的点击次数"},
    {XLEnum::XLBfGameChair, "楼层导图病房小游戏按钮的点击次数"},
    {XLEnum::XLEkGameDesk, "楼层导图妇产科小游戏按钮的点击次数"},
};

}  // namespace

/// A balloon on the floor map that opens a game for anybody at all. Such a game cures nobody.
class ClickEnterMiniGame : public MyCollButton {
public:
    void Describe(Fields& fields) override {
        MyCollButton::Describe(fields);
        FIELDS(MiniGameIndex, xLEnum);
    }

    void Start() override {
        MyCollButton::Start();
        OnMouseDown_.Add(this, [this] { ScaleTo(kPressedScale, kPressSeconds); });
        OnMouseUp_.Add(this, [this] { ScaleTo(1, kReleaseSeconds); });
        OnMouseClick.Add(this, &ClickEnterMiniGame::Enter);
    }

private:
    // Both directions share one slot, so a quick release takes over from a press still shrinking.
    void ScaleTo(float scale, float seconds) { scaleTween.Replace(Scale(this, scale, seconds)); }

    void Enter() {
        // Logged before the host decides, so a tap counts even when the request is ignored. A
        // machine without an entry, such as the default, still opens its game but logs nothing.
        if (kClickEvents.contains(xLEnum)) MyFlurry::LogEvent(kClickEvents.at(xLEnum));
        MiniGameCtrl::Instance()->ShowGame(MiniGameIndex, RandomPatient());
    }

    std::string RandomPatient() const {
        // This desk takes babies, named "bao1" to "bao6"; the `+ 1` is there because the upper
        // bound is exclusive.
        if (xLEnum == XLEnum::XLEkGameDesk) return "bao" + std::to_string(Random::Int(1, kBabies + 1));
        return EnumName(CharaNameEnum(Random::Int(0, int(kLastVolunteer) + 1)));
    }

    int MiniGameIndex = 0;
    XLEnum xLEnum = kNoMachine;
    TweenSlot scaleTween;
};
REGISTER(ClickEnterMiniGame);
