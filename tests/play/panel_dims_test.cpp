#include "characters/tray/tray.h"
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/shared_tools.h"
#include "hospital/robot/robot.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

using PanelDims = PlayTest;

/// A panel that a touch opens in a room, and the touch on it that closes it again.
struct Panel {
    const char* name;
    const char* room;
    int floor;
    std::function<void(PlayTest&)> open;
    const char* close;
};

// While a panel dims the room, the tray's own buttons lie under the dim with the rest of the room: a finger on one
// opens or closes nothing. Once the panel has gone the tray answers again.
TEST_F(PanelDims, TheTraysButtonsSleepUnderEveryPanelsDim) {
    Enter("SelectRoom");
    Record().XLCount[XLEnum::XLWkWuYingDengBed] = 0;
    Record().AllCharaState[CharaNameEnum::Lu] = CharaState::sleep;
    Record().LToolItemInfos[LToolsEnum::orange] = LToolStatesEnum::WasUsed;
    Host().store.SetInt(JiQiRen::kFirstUseKey, 999);
    SaveRecord();
    Restart();

    const Panel panels[] = {
        {"uiJiQiRenPanel", "School", 1,
         [](PlayTest& play) {
             play.Reveal("YiCeng/JiQiRen");
             play.Tap("YiCeng/JiQiRen/EditBtn");
         },
         "panel/Back_Btn"},
        {"uiXiuLiPanel", "MagicShop", PlayTest::kSameFloor,
         [](PlayTest& play) {
             play.Reveal("OperatingBed/ServiceTip");
             play.Tap("OperatingBed/ServiceTip");
         },
         "panel/close_Btn"},
        // The ghost's bubble is tapped in the open tray, so its close button is the one under the dim.
        {"uiFuHuoPanel", "DarkMagic", PlayTest::kSameFloor,
         [](PlayTest& play) {
             play.Tap("Open_Btn");
             play.Wait(1);
             play.Reveal("Lu");
             play.Tap("Lu/CharaNeed/YouLing");
         },
         "panel/close_Btn"},
        {"LToolsHint", "DarkMagic", PlayTest::kSameFloor, [](PlayTest& play) { play.Tap("LToHintBookBtn"); },
         "Book/closeBtn"},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        Enter(panel.room, panel.floor);
        Wait(1);
        panel.open(*this);
        Wait(0.6f);
        ASSERT_TRUE(IsShown(panel.name));
        const Ref<BanShi> tray = BanShi::Instance();
        const bool open = tray->isBanShiOpen;
        const char* button = open ? "Close_Btn" : "Open_Btn";
        ASSERT_TRUE(IsShown(button));
        EXPECT_THROW(Aim::ForPress(Target(button)), PlayError) << button << " is not to be reached";
        TakeTrace();
        Tap(Target::Pixel{Aim::Middle(Target(button))});
        Wait(1);
        EXPECT_EQ(tray->isBanShiOpen, open);
        EXPECT_FALSE(Heard(Sound::openBanshi) || Heard(Sound::closeBanshi));
        EXPECT_TRUE(IsShown(panel.name)) << "the tap lands on the dim, which keeps the panel up";

        Tap(std::string(panel.name) + "/" + panel.close);
        Wait(1);
        ASSERT_FALSE(IsShown(panel.name));
        Tap(button);
        Wait(1);
        EXPECT_NE(tray->isBanShiOpen, open) << "the tray answers again";
        if (tray->isBanShiOpen) Tap("Close_Btn");
        Wait(1);
    }
}

}  // namespace
