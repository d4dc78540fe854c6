/*
 * Drives the title screen from the logo to the map, and checks what a start makes of the saved
 * record. Tests plant a save under "data" in the callback that they give to Restart, and read
 * Record() afterwards. The start button takes no tap until a while after the logo has gone, so
 * tests go through WaitForTheButton before they tap it. The last test measures the title's
 * pictures against the view on four screen widths.
 */
#include "core/app/loading.h"

#include <fmt/format.h>
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "play/play_test.h"

namespace {

class Title : public PlayTest {
protected:
    // The logo's end alone is not enough: the first test shows that a tap right after it loads
    // nothing.
    void WaitForTheButton() {
        WaitUntil([this] { return !IsShown("Logo"); });
        Wait(1.5f);
    }
};

TEST_F(Title, TheStartButtonWaitsForTheLogoThenLeadsToTheMap) {
    WaitUntil([this] { return !IsShown("Logo"); });
    Tap("StartBtn");
    EXPECT_FALSE(Loading::IsShowing());

    Wait(1.5f);
    EXPECT_EQ(AudioManager::Instance()->GetNowMusicClipName(), "SelectRoom_Bg");
    Tap("StartBtn");
    EXPECT_TRUE(Reported("开始按钮"));
    Wait(2.3f);
    EXPECT_TRUE(IsShown("fillImg"));
    WaitForRoom("SelectRoom");
    EXPECT_FALSE(IsShown("BackBtn"));

    Restart();
    // The fixture's own launch is the first start, and the restart the second.
    EXPECT_EQ(Record().PlayCount, 2);
}

TEST_F(Title, EachStartIsCountedOnTheDiskAtOnce) {
    Wait(platform::SettingsStore::kLongestUnsavedSeconds);
    KillAndRestart();
    EXPECT_EQ(Record().PlayCount, 2) << "a kill on the title keeps the start that it counted";
}

TEST_F(Title, AnUnwatchedComicPlaysOnce) {
    Restart([](platform::Host& host) { host.store.SetString("data", R"({"watchedOPAnim":false})"); });
    WaitForTheButton();
    Tap("StartBtn");
    Wait(4);
    // After 4 s the comic has reached its second picture but not its third, and the record does
    // not call it watched yet.
    EXPECT_TRUE(IsInView("Comic/Two"));
    EXPECT_FALSE(IsInView("Comic/Three"));
    EXPECT_FALSE(Record().watchedOPAnim);
    WaitForRoom("SelectRoom");

    Restart();
    EXPECT_TRUE(Record().watchedOPAnim);
}

TEST_F(Title, ADamagedSaveGivesANewGameAndEachIsKept) {
    // Three kinds of damage: text cut off inside a key, a string where a number belongs, and a
    // count below zero.
    const std::string damagedSaves[] = {R"({"PlayCount":3,"Fu)", R"({"PlayCount":"3"})",
                                        R"({"PlayCount":3,"FuHuoPotion":-1})"};
    for (const std::string& damaged : damagedSaves) {
        Restart([&](platform::Host& host) { host.store.SetString("data", damaged); });
        WaitForTheButton();
        Tap("StartBtn");
        WaitForRoom("SelectRoom");
        EXPECT_EQ(Record().PlayCount, 1);
        Enter("DarkMagic");
    }
    // Each rejected save is kept word for word under a number of its own, data.bad-1 to data.bad-3
    // in the order they came, so a later one does not replace an earlier one.
    for (int kept = 0; kept < 3; ++kept) {
        EXPECT_EQ(Host().store.GetString("data.bad-" + std::to_string(kept + 1)), damagedSaves[kept]);
    }
}

TEST_F(Title, ACountAtItsLargestStaysThere) {
    const std::string most = std::to_string(MyDataInfo::kMostCount);
    for (int start = 0; start < 2; ++start) {
        Restart([&](platform::Host& host) { host.store.SetString("data", R"({"PlayCount":)" + most + "}"); });
        WaitForTheButton();
        Tap("StartBtn");
        WaitForRoom("SelectRoom");
        EXPECT_EQ(Record().PlayCount, MyDataInfo::kMostCount);
        // A count at the limit is a valid save: it neither grows nor gets set aside as damaged.
        EXPECT_FALSE(Host().store.HasKey("data.bad-1"));
    }
}

TEST_F(Title, FingersOnTheGardenLeaveNothingBehindForTheHospital) {
    WaitForTheButton();
    Tap(Vec2(-5, 3));
    Drag(Vec2(5, 3), Vec2(2, 3));
    Tap("StartBtn");
    WaitForRoom("SelectRoom");
    Enter("DarkMagic");
    Enter("SelectRoom");
}

TEST_F(Title, OnlyABuildWithAWebHostMindsBeingOffline) {
    const auto alertShows = [] {
        return std::ranges::any_of(Scene::FindAll<Text>(),
                                   [](Ref<Text> text) { return Contains(text->text, "network"); });
    };
    Host().device.internetReachable = false;
    // Twice the 5.5 s within which the alert shows below, so its absence here is not a matter of
    // waiting too briefly.
    Wait(11);
    EXPECT_FALSE(alertShows());

    Restart([](platform::Host& host) {
        host.settings.identityHost = "example.invalid";
        host.device.internetReachable = false;
    });
    Wait(5.5f);
    EXPECT_TRUE(alertShows());
}

/// The title has no way to pan, so what a child looks at must fit on every screen from 4:3 to 20:9.
class TitleShape : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(TitleShape, TheSunTheSignAndTheFriendsAreWhollyInView) {
    Launch({.screen = {GetParam(), 1080}});
    WaitUntil([this] { return !IsShown("Logo"); });
    const Rect view = Camera::Main()->View();
    std::vector<std::string> cut;
    std::vector<Ref<Object>> looked{Find("StartBtn")};
    for (const char* name : {"sun", "Sign", "PhoneFriends", "PadFriends"}) looked.push_back(Find("Garden")->Find(name));
    for (const Ref<Object>& thing : looked) {
        // A picture that is hidden at this width cannot be cut off by it.
        if (!thing->IsShown()) continue;
        for (const Ref<SpriteRenderer>& picture : thing->GetAllInChildren<SpriteRenderer>()) {
            // Unturned, so that the sun's spinning rays measure the same at every moment.
            const Rect area = Rect::Around(picture->Bounds().Center(),
                                           picture->LocalBounds().Size() * picture->object->WorldScale().xy());
            // A picture is whole when its overlap with the view is as large as itself; the 0.01
            // allows for rounding. One of area 6 with 5.9 in view is listed.
            if (area.Intersection(view).Area() < area.Area() - 0.01f)
                cut.push_back(fmt::format("{} at {:.2f} to {:.2f}, {:.2f} to {:.2f}", picture->object->Path(),
                                          area.min.x, area.max.x, area.min.y, area.max.y));
        }
    }
    EXPECT_THAT(cut, testing::IsEmpty()) << "the view runs from " << view.min.x << " to " << view.max.x;
}

// At a height of 1080 these widths give 4:3, 3:2, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(, TitleShape, testing::Values(1440, 1620, 1920, 2400));

}  // namespace
