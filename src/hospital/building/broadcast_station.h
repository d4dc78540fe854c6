#pragma once

#include "core/enums.h"
#include "engine/engine.h"

class Character;
class MyCollButton;
class Vessel;

/// One loudspeaker of the broadcast station, and how it throbs while an announcement plays.
struct LaBaData {
    Ref<Object> laBa_Tf;
    float duration = 0.6f;
    Vec3 toScale{0.4f, 0.4f, 0};
    int vibrato = 18;

    void Describe(Fields& fields) { FIELDS(laBa_Tf, duration, toScale, vibrato); }
};

/// The roof's broadcast station. A tap on its screen picks the next character to call and shows its head; a tap on a
/// microphone makes an announcement, sets the loudspeakers throbbing and brings that character onto a platform, from
/// the tray or from wherever it stands in the building.
class BroadcastPerson : public Component {
public:
    /// The loudspeakers throb this long after the last announcement began, once a second.
    static constexpr float kAnnouncementSeconds = 5, kThrobEverySeconds = 1;

    /// The head of each character that may be called, by `CharaNameEnum` value. Each is a picture in the screen.
    std::vector<Ref<Object>> AllCharaHeadSp;
    std::vector<LaBaData> laBas;
    std::vector<Ref<MyCollButton>> MaiKe;
    /// Each with its landing point as its first child, tried in this order.
    std::vector<Ref<Vessel>> StandPlatform;
    /// Where the called go when every platform holds someone.
    Ref<Vessel> StandPlatformTotal;
    /// The screen, which is tapped to pick.
    Ref<Object> AllHead;
    /// The head on the screen now.
    Ref<Object> HeadSpr;
    /// The name looked at last while picking.
    std::string CurCharaName = "Huli";
    std::vector<std::pair<CharaNameEnum, Ref<Object>>> AllCharaData;
    /// Those picked since the screen last ran out of characters to show.
    std::vector<std::string> AllCharaState;
    Ref<Character> tempChara;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnDisable() override;

    void AddData();
    void SearchChara();
    void CanInVesselPlatform(Ref<Character> character);
    Routine OpenVoiceBox();
    void StopVoiceBox();

private:
    void Announce();
    Ref<MyCollButton> AllHeadBtn() const;
    /// The first empty platform, or else the one for everybody.
    Ref<Vessel> FreePlatform() const;
    static Ref<Character> FindToCall(const std::string& name);
    void Show(Ref<Object> head);

    RoutineHandle throbbing_, stopThrobbing_;
};
