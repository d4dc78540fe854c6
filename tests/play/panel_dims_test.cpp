#include "characters/tray/tray.h"
#include "core/app/loading.h"
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/shared_tools.h"
#include "hospital/robot/robot.h"
#include "play/play_test.h"
#include "playtest/aim.h"
#include "support/test_server.h"

namespace {

constexpr const char* kHand = "Open_Btn/HintHand/Hand";

/// A panel that a touch opens in a room, what shows while it is up, and the button that closes it again.
struct Panel {
    const char* shown;
    const char* room;
    int floor;
    std::function<void(PlayTest&)> open;
    const char* close;
};

class PanelDims : public PlayTest {
protected:
    TestServer server;

    /// While a panel dims the room, the tray's own buttons lie under the dim with the rest of the room: a finger on
    /// one opens or closes nothing, and the hand that points at the tray until it is first opened stands aside. Once
    /// the panel has gone the hand points again and the tray answers. The tray must not yet have been opened, so that
    /// the hand points.
    void ExpectTheTraySleepsUnder(const Panel& panel) {
        SCOPED_TRACE(panel.shown);
        Enter(panel.room, panel.floor);
        Wait(1);
        ASSERT_TRUE(IsShown(kHand));
        panel.open(*this);
        Wait(0.6f);
        ASSERT_TRUE(IsShown(panel.shown));
        EXPECT_FALSE(IsShown(kHand)) << "the hand points through the dim";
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
        EXPECT_TRUE(IsShown(panel.shown)) << "the tap lands on the dim, which keeps the panel up";

        Tap(panel.close);
        Wait(1);
        ASSERT_FALSE(IsShown(panel.shown));
        // The hand points again, unless the panel was opened from the tray, which sent it away for good.
        EXPECT_EQ(IsShown(kHand), IsShown("Open_Btn/HintHand"));
        Tap(button);
        Wait(1);
        EXPECT_NE(tray->isBanShiOpen, open) << "the tray answers again";
        if (tray->isBanShiOpen) Tap("Close_Btn");
        Wait(1);
    }
};

TEST_F(PanelDims, TheTraySleepsUnderEveryPanelsDimInARoom) {
    Enter("SelectRoom");
    Record().XLCount[XLEnum::XLWkWuYingDengBed] = 0;
    Record().AllCharaState[CharaNameEnum::Lu] = CharaState::sleep;
    Record().LToolItemInfos[LToolsEnum::orange] = LToolStatesEnum::WasUsed;
    Host().store.SetInt(JiQiRen::kFirstUseKey, 999);
    SaveRecord();

    const Panel panels[] = {
        {"uiJiQiRenPanel", "School", 1,
         [](PlayTest& play) {
             play.Reveal("YiCeng/JiQiRen");
             play.Tap("YiCeng/JiQiRen/EditBtn");
         },
         "uiJiQiRenPanel/panel/Back_Btn"},
        {"uiXiuLiPanel", "MagicShop", PlayTest::kSameFloor,
         [](PlayTest& play) {
             play.Reveal("OperatingBed/ServiceTip");
             play.Tap("OperatingBed/ServiceTip");
         },
         "uiXiuLiPanel/panel/close_Btn"},
        // The ghost's bubble is tapped in the open tray, so its close button is the one under the dim.
        {"uiFuHuoPanel", "DarkMagic", PlayTest::kSameFloor,
         [](PlayTest& play) {
             play.Tap("Open_Btn");
             play.Wait(1);
             play.Reveal("Lu");
             play.Tap("Lu/CharaNeed/YouLing");
         },
         "uiFuHuoPanel/panel/close_Btn"},
        {"LToolsHint", "DarkMagic", PlayTest::kSameFloor, [](PlayTest& play) { play.Tap("LToHintBookBtn"); },
         "LToolsHint/Book/closeBtn"},
        {"GlobalHint/Reel", "DarkMagic", PlayTest::kSameFloor,
         [](PlayTest& play) {
             play.Reveal("CatHint");
             play.Tap("CatHint");
         },
         "GlobalHint/Reel/closeBtn"},
    };
    for (const Panel& panel : panels) {
        // Afresh, so that the tray has not yet been opened and its hand points.
        Restart();
        ExpectTheTraySleepsUnder(panel);
    }
}

// The poll's button shows wherever its picture comes, so a child may open the poll in a room too.
TEST_F(PanelDims, ThePollOpenedInARoomDimsItToo) {
    server.SetPollConfig("vote_config_slow.json");
    Launch({.settings = {.pollHost = server.Host()}});
    ExpectTheTraySleepsUnder({"uiVotePanel/Content", "MagicShop", PlayTest::kSameFloor,
                              [this](PlayTest&) {
                                  PlayUntil([this] { return IsShown("PollButton"); });
                                  Tap("PollButton");
                              },
                              "uiVotePanel/Content/Page/Close"});
}

/// What comes up over the floor map, where there is no tray: its dim takes the taps meant for the map's rooms.
struct MapPanel {
    const char* shown;
    std::function<void()> open;
    const char* close;
};

TEST_F(PanelDims, WhatComesUpOverTheMapDimsItAndTakesItsTaps) {
    server.SetPollConfig("vote_config.json");
    const MapPanel panels[] = {
        // The calendar comes up the first time that the child comes back to the map.
        {"LayerDaily/Root",
         [this] {
             Enter("MagicStation");
             Tap("BackBtn");
             WaitForRoom("SelectRoom");
             Wait(2.5f);
         },
         "LayerDaily/Root/Bg/CloseBtn"},
        // The questionnaire opens by itself before its closing day.
        {"uiWenJuanPanel",
         [this] {
             Launch({.now = platform::ParseLocalTime("2023-07-29T18:00"), .settings = {.pollHost = server.Host()}});
             LeaveTitle();
             WaitForRoom("SelectRoom");
             Wait(1);
         },
         "uiWenJuanPanel/Page/Back"},
        {"uiVotePanel/Content",
         [this] {
             Launch({.settings = {.pollHost = server.Host()}});
             Enter("SelectRoom");
             PlayUntil([this] { return IsShown("PollButton"); });
             Tap("PollButton");
             Wait(0.6f);
         },
         "uiVotePanel/Content/Page/Close"},
    };
    for (const MapPanel& panel : panels) {
        SCOPED_TRACE(panel.shown);
        panel.open();
        ASSERT_TRUE(IsShown(panel.shown));
        EXPECT_THROW(Aim::ForPress(Target("AnimalYard")), PlayError) << "the yard is not to be reached";
        Tap(Target::Pixel{Aim::Middle(Target("AnimalYard"))});
        EXPECT_FALSE(Loading::IsShowing()) << "the tap lands on the dim";
        Wait(1);
        EXPECT_TRUE(IsShown(panel.shown));

        Tap(panel.close);
        Wait(1);
        ASSERT_FALSE(IsShown(panel.shown));
        Tap("AnimalYard");
        WaitForRoom("AnimalHospital");
    }
}

}  // namespace
