/*
 * Plays the game against a local test server and checks how our other apps appear on the loading
 * strip, in the title's list and in the gallery. Promotion data reaches PromoIconManager either
 * from the server, when the game is launched with it as promotion host, or straight from a fixture
 * through Read. The tests then compare tiles, reported events, opened URLs and the server's
 * request counts, which show when an icon was asked for and how often. Room changes alternate
 * between a tip and the strip, so a test that needs the strip first spends one change on the tip.
 */
#include <gmock/gmock.h>

#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/room_slots.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "play/play_test.h"
#include "playtest/aim.h"
#include "services/parents/parent_verify.h"
#include "services/promotion/app_list.h"
#include "services/promotion/loading_promo_page.h"
#include "services/promotion/promo_icon_manager.h"
#include "support/test_server.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

/// Our other apps on the loading screen and the title, as the promotion service names them.
class PromotionViews : public PlayTest {
protected:
    // Its request counts per path let a test tell an icon that nobody asked for from one that is
    // still on its way.
    TestServer server;

    // The fixture is set before the launch, so the reply is in place when the game asks for it.
    // Waiting for Ready keeps the tests from racing the data.
    void LaunchServed(const std::string& fixture) {
        server.SetPromotionData(fixture);
        Launch({.settings = {.promotionHost = server.Host()}});
        PlayUntil([] { return PromoIconManager::Instance().Ready(); });
    }

    // Reached through the Loading instance, so a test can also hold the strip between room
    // changes, as the late-icon test does.
    static Ref<LoadingPromoPage> Strip() {
        return Loading::Instance()->object->Find("IconLoading")->Get<LoadingPromoPage>();
    }
    // Takes both an active icon object and a sprite; with either one lacking, the tile counts as
    // having no icon.
    static bool HasIcon(const LoadingPromoPage::IconItem& item) {
        return item.icon->object->IsActive() && item.icon->sprite;
    }
    std::vector<std::string> Opened() { return *Host().device.openedUrls; }

    /// Starts a room change and waits until its loading screen shows our apps.
    void ChangeRoomToTheStrip(SceneNameType room) {
        // Control comes back while the change is still running, which lets the test look at and
        // tap the loading screen.
        DontDestory::Instance()->LoadSceneFakeAsync(room, true);
        WaitUntil([this] { return IsShown("IconLoading/games"); }, 1);
        WaitFrames(2);  // Laid out in a row.
    }

    /// Taps a tile and answers the gate that it asks, rightly.
    void TapAsAGrownUp(const Target& tile, const std::string& gate) {
        Tap(tile);
        const Ref<ParentVerify> verify = Find<ParentVerify>(gate);
        // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(verify && verify->object->IsActive()) << "a grown-up is asked first";
        // answerIndex counts from 0 and the buttons from 1: an index of 2 taps Answer3.
        Tap(gate + "/Card/Options/Answer" + std::to_string(verify->answerIndex + 1));
        WaitFrames(2);
    }
};

TEST_F(PromotionViews, RoomChangesTakeTurnsBetweenTheTipAndOurAppsWhichNeverIncludeOurOwn) {
    LaunchServed("promo_data.json");
    const char* rooms[] = {"School", "WonderRoom", "School", "WonderRoom", "School"};
    for (int change = 0; change < 5; ++change) {
        // Empties the trace before each change. Otherwise the strip's report from change 1 would
        // still be found at change 2, where the tip is expected.
        TakeTrace();
        Enter(rooms[change]);
        // Changes 0, 2 and 4 show the tip, 1 and 3 the strip.
        const bool strip = change % 2 == 1;
        EXPECT_EQ(Reported("LSun出现的次数"), strip) << "room change " << change;
        if (!strip) continue;
        const Ref<LoadingPromoPage> page = Strip();
        // An ASSERT, because the checks below index into the items.
        ASSERT_EQ(page->items.size(), 4u);
        // The strip comes up twice in this test. Tiles made again at change 3 would add to the
        // four of change 1 and give 8 children.
        EXPECT_EQ(page->container->ChildCount(), 4) << "made once, then filled anew";
        EXPECT_EQ(page->items[1].dataSource->name, "Sun");
        for (const LoadingPromoPage::IconItem& item : page->items) {
            ASSERT_TRUE(item.dataSource);
            EXPECT_NE(item.dataSource->packageName, "org.marigold.hospital");
            // The event's name is put together from an L for the loading strip, the app's name and
            // a fixed ending. The title and the gallery use M in place of the L.
            EXPECT_TRUE(Reported("L" + item.dataSource->name + "出现的次数"));
        }
    }
}

TEST_F(PromotionViews, TheStripsDotsLightUpInTurnHalfASecondEach) {
    LaunchServed("promo_data.json");
    // Spends the tip's turn, so that the next change brings the strip.
    Enter("School");
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::WonderRoom, true);
    // The moments below are counted from here, when the strip is first seen, and not from the
    // start of the room change.
    WaitUntil([this] { return IsShown("IconLoading/games"); }, 1);
    const std::vector<Ref<Renderer>>& dots = Strip()->dots;
    const auto alphas = [&] { return std::vector{dots[0]->color.a, dots[1]->color.a, dots[2]->color.a}; };
    // Alpha rises by 2 a second, so 0.07 forgives about 0.035 s, a couple of frames.
    const auto about = [](float alpha) { return FloatNear(alpha, 0.07f); };
    const struct {
        float at;
        std::vector<float> alphas;
    } moments[] = {{0.25f, {0.5f, 0, 0}}, {0.75f, {1, 0.5f, 0}}, {1.25f, {1, 1, 0.5f}}, {1.6f, {0.2f, 0, 0}}};
    float now = 0;
    for (const auto& [at, expected] : moments) {
        // Waits only for the difference between moments: 0.25, 0.5, 0.5 and 0.35 s.
        Wait(at - now);
        now = at;
        ASSERT_TRUE(IsShown("IconLoading/games")) << "the loading screen is still up at " << at << " s";
        EXPECT_THAT(alphas(), ElementsAre(about(expected[0]), about(expected[1]), about(expected[2])))
            << at << " s after the strip came";
    }
}

TEST_F(PromotionViews, IconsThatFailDoNotHoldUpTheOthers) {
    LaunchServed("promo_data_missing.json");
    Enter("School");
    ChangeRoomToTheStrip(SceneNameType::WonderRoom);
    const Ref<LoadingPromoPage> page = Strip();
    // The fourth icon is the one that arrives. Waiting for it shows that the three failures ahead
    // of it did not block the queue.
    PlayUntil([&] { return HasIcon(page->items[3]); });
    EXPECT_EQ(page->items[3].dataSource->name, "Sun");
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(HasIcon(page->items[index])) << "its placeholder stays";
        EXPECT_TRUE(page->items[index].ui->IsActive());
    }
    // The first tile has no icon, yet it must still ask the gate, report the tap and open its
    // page.
    TapAsAGrownUp(Target(page->items[0].ui), "IconLoading/ParentVerify");
    EXPECT_TRUE(Reported("LOne点击的次数"));
    EXPECT_EQ(Opened().size(), 1u) << "a tile without its icon still leads to its store page";
}

TEST_F(PromotionViews, ALateIconOfAnEarlierDrawStaysOffATileThatNowShowsAnotherApp) {
    LaunchServed("promo_data_late.json");
    Enter("School");
    const Ref<LoadingPromoPage> page = Strip();
    LocalFileManager::CachedFile& plum = LocalFileManager::Instance().Get(server.Url("/files/icon_plum.png"));
    // Fetches the plum's icon ahead of time with a callback that does nothing, so that it is
    // already cached when its tile is drawn. The rose's is left unfetched.
    plum.GetIcon({page, [](const Sprite&) {}});
    PlayUntil([&] { return plum.state == IconState::READY; });

    const auto drawUntil = [&](const std::string& name) {
        // Show may draw a different app each time, so it is repeated until the wanted one is alone
        // on the strip. The limit of 50 draws turns a name that never comes into a failed
        // assertion instead of an endless loop.
        for (int draw = 0; draw < 50 && !(page->items.size() == 1 && page->items[0].dataSource->name == name); ++draw) {
            page->Show();
        }
        return page->items[0].dataSource->name == name;
    };
    // The order matters: the rose's draw starts the slow fetch, and the plum then takes over the
    // same tile while that fetch is under way.
    ASSERT_TRUE(drawUntil("Rose")) << "whose icon takes a second to come";
    ASSERT_TRUE(drawUntil("Plum")) << "whose icon is here already";
    EXPECT_EQ(page->items[0].icon->sprite, plum.iconSpr);
    // The late reply must really have come before the last check. Without these waits the sprite
    // would still be the plum's simply because nothing had arrived yet.
    PlayUntil([this] { return server.Requests("/slow/icon_rose.png") == 1; });
    PlayUntil([] { return DownloadManager::Instance().Loading() == 0; });
    WaitFrames(2);
    EXPECT_EQ(page->items[0].icon->sprite, plum.iconSpr) << "the rose's icon came late, and stays off the plum's tile";
}

TEST_F(PromotionViews, TheTitlesListStaysClearOfTheHospitalOnTheSquarestScreens) {
    // Both sizes are 4:3, which leaves the least width beside the hospital for a given height.
    for (const platform::Size screen : {platform::Size{1440, 1080}, platform::Size{1024, 768}}) {
        Launch({.screen = screen});
        WaitUntil([this] { return IsShown("btnSetting"); });
        // This launch names no promotion host, so the data is handed over directly once the title
        // is up.
        ASSERT_TRUE(PromoIconManager::Instance().Read(WebFixture("promo_data.json")));
        WaitFrames(2);
        const std::optional<Rect> list = Aim::VisibleArea(Find("StartPageRecPanel/Panel"));
        const std::optional<Rect> hospital = Aim::VisibleArea(Find("Garden/Hospital"));
        ASSERT_TRUE(list && hospital);
        // The list's right edge must lie left of the hospital's left edge, and its own left edge
        // must still be on the screen.
        EXPECT_LT(list->max.x, hospital->min.x) << screen.width << " wide";
        EXPECT_GT(list->min.x, 0);
    }
}

TEST_F(PromotionViews, TheTitlesListShowsOnlyWithDataAndFetchesIconsAsTheyComeIntoView) {
    WaitUntil([this] { return IsShown("btnSetting"); });
    EXPECT_FALSE(IsShown("StartPageRecPanel/Panel")) << "nothing without a promotion host";
    // Data that comes while the title is up builds the list then, and only once.
    for (int reply = 0; reply < 2; ++reply) {
        ASSERT_TRUE(PromoIconManager::Instance().Read(WebFixture("promo_data.json")));
        WaitFrames(2);
        EXPECT_TRUE(IsShown("StartPageRecPanel/Panel"));
        // A second reply that added its rows to the first would make 16.
        EXPECT_EQ(Find<StartPageRecPanel>("StartPageRecPanel")->container->object->ChildCount(), 8);
    }

    LaunchServed("promo_data.json");
    WaitUntil([this] { return IsShown("StartPageRecPanel/Panel"); });
    const Ref<StartPageRecPanel> list = Find<StartPageRecPanel>("StartPageRecPanel");
    EXPECT_EQ(list->container->object->ChildCount(), 8);
    EXPECT_TRUE(IsShown("StartPageRecPanel/Panel/Heading/English"));
    EXPECT_FALSE(IsShown("StartPageRecPanel/Panel/Heading/Chinese"));
    PlayUntil([this] { return server.Requests("/files/icon_leaf.png") == 1; });
    // A row leaves items once it has asked for its icon: 8 rows less the 3 in view leaves 5.
    EXPECT_EQ(list->items.size(), 5u) << "the three rows in view asked for their icons";
    EXPECT_EQ(server.Requests("/files/icon_rose.png"), 0);

    // Sliding the list up brings the rest into view, and sliding it back asks for nothing again.
    const auto slide = [this](float units) {
        Down("StartPageRecPanel/Panel/Window");
        MoveBy({0, units}, 0.3f);
        Up();
        // Lets the list come to rest after the release, so that the rows in view are settled
        // before anything is counted.
        Wait(1.5f);
    };
    // A short slide brings the fourth and fifth rows into view; once every fetch asked for has been answered, the
    // sixth row, still below the window, has asked for nothing.
    slide(1);
    PlayUntil([] { return DownloadManager::Instance().Loading() == 0; });
    EXPECT_EQ(server.Requests("/files/icon_rose.png"), 1);
    EXPECT_EQ(server.Requests("/files/icon_plum.png"), 1);
    EXPECT_EQ(server.Requests("/files/icon_missing.png"), 0) << "the sixth row is still out of view";
    for (int times = 0; times < 4; ++times) slide(2);
    PlayUntil([this] { return server.Requests("/files/icon_missing.png") == 1; });
    EXPECT_THAT(list->items, IsEmpty());
    // Up by 1 and then four times 2 makes 9 units; five slides of 2 back make 10, enough to reach
    // the top again, where the first row can be tapped.
    for (int times = 0; times < 5; ++times) slide(-2);
    EXPECT_EQ(server.Requests("/files/icon_sun.png"), 1);
    EXPECT_EQ(server.AllRequests(), 7) << "the data, and each of six icons once";

    const Ref<Object> sun = list->container->object->Child(0);
    TapAsAGrownUp(Target(sun), "CrossPromotion/ParentVerify");
    EXPECT_TRUE(Reported("MSun点击的次数"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://games.example.org/sun"});
}

TEST_F(PromotionViews, TheGalleryListsEveryAppAndAsksForIconsALittleAheadOfItsWindow) {
    server.SetPromotionData("promo_data.json");
    Launch({.settings = {.promotionHost = server.Host()}});
    OpenGallery();
    Tap("TabMoreApps");
    // Unlike in LaunchServed, the data is awaited only after the tab is open, so the view also has
    // to cope with a list that fills later.
    PlayUntil([] { return PromoIconManager::Instance().Ready(); });
    const Ref<MoreAppsView> view = Find<MoreAppsView>("MoreAppsView");
    EXPECT_EQ(view->container->object->ChildCount(), 8);
    // The fourth row's middle lies just below the window, the fifth's far below it.
    PlayUntil([this] { return server.Requests("/files/icon_rose.png") == 1; });
    // Four of the 8 rows have asked, one more than the title's list asks for at first.
    EXPECT_EQ(view->items.size(), 4u);
    EXPECT_EQ(server.Requests("/files/icon_plum.png"), 0);

    // Slid straight to its end, the fifth row passes above the window unasked, and asks once it comes back.
    const Ref<Object> content = view->container->object;
    const Vec3 top = content->LocalPosition();
    // Places the content at a distance from its resting place at the top, without a drag, so the
    // rows between are never in view.
    const auto slideTo = [&](float down) {
        content->SetLocalXY({top.x, top.y + down});
        WaitFrames(2);
    };
    // Gives a y of top.y - 2 * top.y = -top.y, the mirror image of the resting place, which is the
    // end of the list.
    slideTo(-2 * top.y);
    PlayUntil([this] { return server.Requests("/files/icon_missing.png") == 1; });  // The sixth row's.
    // The sixth row's request proves that the view has looked at its rows since the jump, so a
    // count of 0 here means the fifth was passed over.
    EXPECT_EQ(server.Requests("/files/icon_plum.png"), 0);
    slideTo(400);
    PlayUntil([this] { return server.Requests("/files/icon_plum.png") == 1; });
    EXPECT_THAT(view->items, IsEmpty());

    slideTo(0);
    TapAsAGrownUp(Target(view->container->object->Child(0)), "CrossPromotion/ParentVerify");
    EXPECT_TRUE(Reported("MSun点击的次数"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://games.example.org/sun"});
}

TEST_F(PromotionViews, TheGallerySaysThatItsListStaysEmptyOnlyWhileItIs) {
    for (const bool served : {false, true}) {
        served ? LaunchServed("promo_data.json") : Launch();
        OpenGallery();
        Tap("TabMoreApps");
        WaitFrames(2);
        const int rows = Find<MoreAppsView>("MoreAppsView")->container->object->ChildCount();
        EXPECT_EQ(rows == 0, !served) << (served ? "served" : "unserved");
        std::vector<std::string> shown;
        // Hidden texts are left out, since the line about the empty list may exist in the scene
        // without being shown.
        for (const Ref<UiText>& text : Find("MoreAppsList")->GetAllInChildren<UiText>())
            if (text->object->IsShown()) shown.push_back(text->text);
        EXPECT_THAT(shown, Contains(HasSubstr("All our other apps")));
        // The line must be there exactly when there are no rows, so one comparison covers both the
        // served and the unserved launch.
        EXPECT_EQ(std::ranges::any_of(
                      shown, [](const std::string& line) { return line.find("stays empty") != std::string::npos; }),
                  rows == 0)
            << rows << " rows";
    }
}

TEST_F(PromotionViews, TheGalleryListLeavesAsMuchRoomAtItsEndsAsBetweenItsRows) {
    LaunchServed("promo_data.json");
    OpenGallery();
    Tap("TabMoreApps");
    WaitFrames(2);
    const Ref<MoreAppsView> view = Find<MoreAppsView>("MoreAppsView");
    const std::span<const Ref<Object>> rows = view->container->object->ChildList();
    ASSERT_GE(rows.size(), 2u);
    const auto area = [](const Ref<Object>& object) { return Aim::VisibleArea(object).value(); };
    const Rect window = area(view->sr->object);
    // y grows upwards, so the gap runs from the first row's lower edge down to the second row's
    // upper edge.
    const float between = area(rows[0]).min.y - area(rows[1]).max.y;
    EXPECT_THAT(window.max.y - area(rows[0]).max.y, FloatNear(between, 1)) << "at the top";

    const Ref<Object> content = view->container->object;
    // Negating y takes the content from its top to its end, as in the gallery test above.
    content->SetLocalXY({content->LocalPosition().x, -content->LocalPosition().y});
    WaitFrames(2);
    EXPECT_THAT(area(rows.back()).min.y - window.min.y, FloatNear(between, 1)) << "slid to the end";
}

TEST_F(PromotionViews, DataThatComesLateReachesTheNextLoadingAndNothingOfTheTitleThatHasGone) {
    WaitUntil([this] { return IsShown("btnSetting"); });  // The title's list waits for the data.
    // Two changes cover the tip's turn and the strip's; without data neither may report an app.
    for (const char* room : {"School", "WonderRoom"}) {
        Enter(room);
        EXPECT_FALSE(Reported("LSun出现的次数")) << "no data, no apps";
    }
    ASSERT_TRUE(PromoIconManager::Instance().Read(WebFixture("promo_data.json")));
    WaitFrames(2);
    // The title's list was waiting for this data and is gone by now, so the reply must not reach
    // for it.
    EXPECT_THAT(Errors(), IsEmpty());
    // By strict count the third change would be the tip's. The strip is expected all the same, so
    // a turn that passed without data does not use up the strip's.
    Enter("School");
    EXPECT_TRUE(Reported("LSun出现的次数"));
}

TEST_F(PromotionViews, AReplyNamingFilesOrScriptsOpensNothingAndFetchesNothing) {
    LaunchServed("promo_data_links.json");
    WaitUntil([this] { return IsShown("StartPageRecPanel/Panel"); });
    const Ref<StartPageRecPanel> list = Find<StartPageRecPanel>("StartPageRecPanel");
    for (int row = 0; row < 3; ++row)
        TapAsAGrownUp(Target(list->container->object->Child(row)), "CrossPromotion/ParentVerify");
    EXPECT_TRUE(Reported("MShell点击的次数"));

    Enter("School");
    ChangeRoomToTheStrip(SceneNameType::WonderRoom);
    TapAsAGrownUp(Target(Strip()->items[0].ui), "IconLoading/ParentVerify");
    EXPECT_TRUE(Reported("LShell点击的次数"));
    // Leaves time for a page or a fetch that was wrongly started to show itself before the counts
    // are read.
    Wait(1);
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_EQ(server.AllRequests(), 1) << "only the promotion data was asked for";
}

}  // namespace
