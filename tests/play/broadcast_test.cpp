#include "characters/character.h"
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "hospital/building/broadcast_station.h"
#include "interaction/vessel.h"
#include "play/play_test.h"

namespace {

constexpr float kAnnouncement = BroadcastPerson::kAnnouncementSeconds;

class Broadcast : public PlayTest {
protected:
    void OnTheRoof() {
        Enter("School", 4);
        Reveal("BroadcastStation");
    }

    /// Starts again with everybody but `awake` a ghost in the tray, before the station has been seen.
    void OnlyAwake(std::initializer_list<CharaNameEnum> awake) {
        Enter("SelectRoom");
        for (const CharaNameEnum name : EnumValues<CharaNameEnum>()) {
            const bool special = EnumName(name).starts_with("Special");
            if (!special && !Contains(std::vector<CharaNameEnum>(awake), name)) {
                Record().AllCharaState[name] = CharaState::sleep;
            }
        }
        SaveRecord();
        Restart();
        OnTheRoof();
    }

    Ref<BroadcastPerson> Station() const { return Find<BroadcastPerson>("BroadcastStation"); }
    /// Whose head the screen shows: the one shown picture among the heads.
    std::string OnScreen() const {
        std::string shown;
        for (const Ref<Object>& head : Station()->AllCharaHeadSp) {
            if (head->IsShown()) shown += head->name;
        }
        return shown;
    }
    bool Holds(std::string_view platform, std::string_view who) const {
        return Contains(Find<Vessel>(platform)->Contents(), Find<Goods>(who));
    }
    float HornScale(std::string_view speaker) const { return Find(std::string(speaker) + "/Horn")->LocalScale().x; }
    bool Throbs() {
        return Within(BroadcastPerson::kThrobEverySeconds + 0.1f, [this] { return HornScale("RightSpeaker") > 1.01f; });
    }
    int Times(std::string_view event) const { return std::ranges::count(Events(), std::string(event)); }
};

TEST_F(Broadcast, TheScreenPicksWhoIsCalledAndAMicrophoneBringsThemFromTheTrayToThePodiumsThenTheStage) {
    OnTheRoof();
    EXPECT_EQ(OnScreen(), "Mao_onScreen");

    Tap("LeftMic");
    Wait(1.5f);
    EXPECT_TRUE(Heard(Sound::broad1) || Heard(Sound::broad2));
    EXPECT_TRUE(Holds("LeftPodium", "Mao"));
    EXPECT_TRUE(Find("Mao")->IsShown());
    EXPECT_EQ(Times("4楼召唤人物的次数"), 1);

    // The pick does not move on by itself: a second call brings Mao again, and Mao stays where it stands.
    Tap("RightMic");
    Wait(1.5f);
    EXPECT_TRUE(Holds("LeftPodium", "Mao"));
    EXPECT_EQ(Find<Vessel>("RightPodium")->itemCount, 0);

    Tap("BroadcastStation/Screen");
    EXPECT_EQ(OnScreen(), "Lu_onScreen");
    EXPECT_EQ(Times("4楼广播站屏幕的点击次数"), 1);
    Tap("LeftMic");
    Wait(1.5f);
    EXPECT_TRUE(Holds("RightPodium", "Lu"));

    Tap("BroadcastStation/Screen");
    EXPECT_EQ(OnScreen(), "Shizi_onScreen");
    Tap("RightMic");
    Wait(1.5f);
    EXPECT_TRUE(Holds("BroadcastStation/Stage", "Shizi"));
    EXPECT_EQ(Times("4楼召唤人物的次数"), 4);

    Tap("RightSpeaker");
    Wait(0.5f);
    EXPECT_TRUE(Heard(Sound::guangBoLaBa));
}

TEST_F(Broadcast, TheScreenPassesOverGhostsInTheTrayAndBeginsAgainWhenEverybodyHasHadATurn) {
    // Qie waits on the whale bench two floors down, out of the tray.
    OnlyAwake({CharaNameEnum::Lu, CharaNameEnum::Qie, CharaNameEnum::NewChara30});
    EXPECT_EQ(OnScreen(), "Lu_onScreen");
    Tap("BroadcastStation/Screen");
    EXPECT_EQ(OnScreen(), "Qie_onScreen");

    Tap("LeftMic");
    Wait(1.5f);
    EXPECT_TRUE(Holds("LeftPodium", "Qie"));
    EXPECT_TRUE(Find("WhaleBench/RightSeat")->Get<Vessel>()->Contents().empty());

    Tap("BroadcastStation/Screen");
    EXPECT_EQ(OnScreen(), "NewChara30_onScreen");
    // Everybody has had a turn: nobody new is picked, and the last stays shown and called.
    Tap("BroadcastStation/Screen");
    EXPECT_EQ(OnScreen(), "NewChara30_onScreen");
    Tap("RightMic");
    Wait(1.5f);
    EXPECT_TRUE(Holds("RightPodium", "NewChara30"));

    Tap("BroadcastStation/Screen");
    EXPECT_EQ(OnScreen(), "Lu_onScreen");
}

TEST_F(Broadcast, TheLoudspeakersThrobUntilFiveSecondsAfterTheLastCall) {
    OnTheRoof();
    EXPECT_EQ(HornScale("LeftSpeaker"), 1);
    Tap("LeftMic");
    EXPECT_TRUE(Throbs());
    Wait(3);
    Tap("RightMic");  // the five seconds begin again
    Wait(kAnnouncement - 2);
    EXPECT_TRUE(Throbs());  // past the end of the first call's five seconds
    Wait(2.1f);
    EXPECT_EQ(HornScale("LeftSpeaker"), 1);
    EXPECT_EQ(HornScale("RightSpeaker"), 1);
    EXPECT_FALSE(Throbs());
}

}  // namespace
