/*
 * Opens the gallery's promotion lists on a test server and checks which games they show, which
 * pictures they fetch and what a tap opens. A test chooses a reply, opens the lists, and plays on
 * until the items exist and their icons have loaded; only then does it compare names, views and
 * requests. Taps go through the parental gate before any address is opened. The server keeps its
 * counts when a test launches the game again, so later checks allow for the earlier requests.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <ranges>

#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "play/play_test.h"
#include "services/parents/parent_verify.h"
#include "services/promotion/base_adapter.h"
#include "services/promotion/more_app.h"
#include "services/promotion/more_app_count.h"
#include "support/network_watch.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

using Layout = MoreApp::EAppIconLayout;

/// The icons that a list asked for, by the games they show, in its order.
std::vector<std::string> Games(const std::vector<std::shared_ptr<MoreApp::AppItem>>& items) {
    std::vector<std::string> games;
    games.reserve(items.size());
    // Cuts four characters from each end: "app_bath.png" has 12, so 4 are taken from the fifth on,
    // giving "bath". The icon names must follow that pattern and have at least eight characters.
    for (const auto& item : items) games.push_back(item->itemData->icon.substr(4, item->itemData->icon.size() - 8));
    return games;
}

bool AllLoaded(const std::vector<std::shared_ptr<MoreApp::AppItem>>& items) {
    // True for an empty list as well, so a caller that waits for icons also has to check that
    // there are items.
    return std::ranges::all_of(items, [](const auto& item) { return item->ifIconLoaded; });
}

struct PromotionLists : PlayTest {
    TestServer server;

    /// Taps a game's icon, and answers the parental gate that it asks before the store.
    void TapAsAGrownUp(const std::string& icon) {
        Tap(icon);
        WaitFrames(1);
        const Ref<ParentVerify> gate = Find<ParentVerify>("CrossPromotion/ParentVerify");
        // A failed assertion here leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(gate && gate->object->IsActive()) << "a grown-up is asked first";
        // The gate knows its right answer, counted from 0, while the buttons are numbered from 1:
        // index 2 means Answer3.
        Tap("CrossPromotion/ParentVerify/Card/Options/Answer" + std::to_string(gate->answerIndex + 1));
        WaitFrames(2);
    }

    /// Opens the gallery's promotion lists on a server that answers with `fixture`. `settle` may change the side
    /// lists' panel before it starts.
    void OpenWith(const std::string& fixture, platform::Size screen = {1920, 1080},
                  const std::function<void(MoreApp&)>& settle = {}) {
        // Both services give the same reply, because the side lists ask the first path and the
        // counted lists the second.
        server.SetReply("/bcp/getUnityInfo/", fixture);
        server.SetReply("/appinfo/getUnityInfo/", fixture);
        Launch({.screen = screen, .settings = {.promotionHost = server.Host(), .appInfoHost = server.Host()}});
        OpenGallery();
        // This has to come before the tap on the tab, which starts the panel; it fills its lists
        // by the settings it finds then.
        if (settle) settle(*Find<MoreApp>("Exhibits"));
        Tap("TabPromotionLists");
        WaitFrames(1);
    }
};

TEST_F(PromotionLists, ShowNothingAndAskNothingWithoutAHost) {
    const int connections = network_watch::Tried();
    OpenGallery();
    Tap("TabPromotionLists");
    for (const char* tab : {"TabSideLists", "TabChristmasList", "TabCountedList"}) {
        Tap(tab);
        Wait(1);
        for (const char* list : {"SideMoreApp/l", "SideMoreApp/r", "ChristmasSV/Viewport/Content", "Content"}) {
            // Each tab shows lists of its own, so those that are not on screen are passed over.
            if (IsShown(list)) {
                EXPECT_EQ(Find(list)->ChildCount(), 0) << list;
            }
        }
    }
    EXPECT_EQ(network_watch::Tried(), connections);
    EXPECT_EQ(Host().http.Waiting(), 0u);
    EXPECT_TRUE(IsShown("CountedNoHost"));
    // The loop ended on the counted tab, so the Christmas tab has to be opened again to see its
    // notice.
    Tap("TabChristmasList");
    EXPECT_TRUE(IsShown("ChristmasNoHost"));
    EXPECT_FALSE(IsShown("ChristmasMoreApp/ChristmasSV"));
}

TEST_F(PromotionLists, TheSideListsShowOurGamesAndTheirTapsOpenTheStore) {
    OpenWith("promo_lists.json");
    EXPECT_FALSE(IsShown("SideListsNoHost"));
    const Ref<MoreApp> panel = Find<MoreApp>("SideMoreApp");
    // The right list must be known to have items, since an empty list counts as loaded.
    PlayUntil([&] { return !panel->r_apps.empty() && AllLoaded(panel->r_apps) && AllLoaded(panel->l_apps); });

    // A phone's screen: four at the right; at the left as many as fit between its margins, 880 / 215.
    EXPECT_THAT(Games(panel->r_apps), ElementsAre("bath", "fruit", "garden", "bakery"));
    // The left list goes on where the right one stopped: the first four games are at the right,
    // the fifth to the eighth here.
    EXPECT_THAT(Games(panel->l_apps), ElementsAre("puddles", "kitchen", "firestation", "ocean"));
    const std::vector<std::string> queries = server.Queries("/bcp/getUnityInfo/");
    ASSERT_EQ(queries.size(), 1u);
    // The cache value is six digits: the hour on a twelve-hour clock, 01 to 12, then minutes and
    // seconds.
    EXPECT_THAT(queries[0], MatchesRegex("app_id=org\\.marigold\\.hospital&platform=android&_cache=(0[1-9]|1[0-2])"
                                         "[0-5][0-9][0-5][0-9]"));
    EXPECT_EQ(queries[0].substr(queries[0].size() - 6), "100000") << "ten o'clock on the test's clock";

    for (int place = 0; place < 4; ++place) {
        const Ref<Object> view = Find("SideMoreApp/r")->Child(place);
        EXPECT_EQ(view->name, "item_" + std::to_string(place));
        // The icons lean by turns, 8 degrees one way and 8 the other. The remainder brings an
        // angle such as 352 to -8, so it does not matter which form is stored.
        EXPECT_NEAR(std::remainder(view->Child("target")->LocalAngle(), 360.f), place % 2 == 0 ? 8 : -8, 1e-3);
        EXPECT_TRUE(view->Child("target/moreapp")->IsShown()) << "the badge from the server lies over every icon";
    }
    // All the icons share one badge picture, so it is downloaded once and not once for each icon.
    EXPECT_EQ(server.Requests("/files/app_badge.png"), 1);

    // Views are numbered from 0 and the counted event from 1, so item_2 is reported as position 3.
    // It shows the third game, garden.
    TapAsAGrownUp("SideMoreApp/r/item_2/target");
    EXPECT_THAT(Events(), ElementsAre("开场右侧推荐列表推荐位置_3_的点击次数"));
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.garden"));
}

TEST_F(PromotionLists, EachLayoutFillsItsListsAsTheServerAllows) {
    // One launch of the side lists: the server's reply, the screen, the settings put on the panel
    // before it starts, and the games expected at the right and at the left. With subList false
    // the left list stays empty.
    struct Case {
        std::string fixture;
        platform::Size screen;
        Layout left, right;
        bool subList;
        std::vector<std::string> rightGames, leftGames;
    };
    const std::vector<Case> cases = {
        // A 4:3 screen is a tablet's, with five to a list.
        {"promo_lists.json",
         {1440, 1080},
         Layout::Default,
         Layout::Default,
         true,
         {"bath", "fruit", "garden", "bakery", "puddles"},
         {"kitchen", "firestation", "ocean", "farm", "airport"}},
        // The main list took all three, and the other shows the last once more.
        {"promo_lists_three.json",
         {1920, 1080},
         Layout::Default,
         Layout::Default,
         true,
         {"bath", "fruit", "garden"},
         {"garden"}},
        {"promo_lists.json",
         {1920, 1080},
         Layout::Default,
         Layout::Default,
         false,
         {"bath", "fruit", "garden", "bakery"},
         {}},
        // No apps at all leaves both lists empty.
        {"promo_lists_none.json", {1920, 1080}, Layout::Default, Layout::ConstraitBetweenWidgets, true, {}, {}},
        {"promo_lists_none.json", {1920, 1080}, Layout::ConstraitBetweenWidgets, Layout::Default, true, {}, {}},
    };
    for (const Case& test : cases) {
        // Runs inside OpenWith, between the opening of the gallery and the tap on the tab.
        OpenWith(test.fixture, test.screen, [&](MoreApp& side) {
            side.Llayout = test.left;
            side.Rlayout = test.right;
            side.IfShowSubList = test.subList;
        });
        const Ref<MoreApp> panel = Find<MoreApp>("SideMoreApp");
        // The lists are made once the badge has come.
        PlayUntil([] { return bool(MoreApp::Shared().MoreAppSprite); });
        // The frame in which the lists are made. Without it both could still be empty, the wait
        // below would end at once, and the comparison would come too early.
        WaitFrames(1);
        PlayUntil([&] { return AllLoaded(panel->r_apps) && AllLoaded(panel->l_apps); });
        EXPECT_EQ(Games(panel->r_apps), test.rightGames) << test.fixture << " " << test.screen.width;
        EXPECT_EQ(Games(panel->l_apps), test.leftGames) << test.fixture << " " << test.screen.width;
        // Counts the views as well as the items, so that a view left over without an item would be
        // noticed.
        EXPECT_EQ(panel->Child("l")->ChildCount(), int(test.leftGames.size()));
        EXPECT_EQ(panel->Child("r")->ChildCount(), int(test.rightGames.size()));
    }
}

TEST_F(PromotionLists, TheScrollingListFetchesIconsAsTheyComeNear) {
    OpenWith("promo_lists.json");
    Tap("TabChristmasList");
    const Ref<MoreApp> panel = Find<MoreApp>("ChristmasMoreApp");
    // The icons in the window are fetched side by side and may come in any order: wait for all three.
    PlayUntil([&] {
        // The size is checked first because taking the first three of a shorter list is not
        // allowed. All ten items exist from the start; only their icons wait.
        return panel->ChristmasList.size() == 10 &&
               std::ranges::all_of(std::span(panel->ChristmasList).first(3), &MoreApp::AppItem::ifIconLoaded);
    });
    // Gives a fetch that should not happen the time to reach the server before its absence is
    // checked.
    Wait(0.5f);
    EXPECT_TRUE(IsShown("ChristmasMoreApp/ChristmasSV/ad"));
    EXPECT_FALSE(IsShown("ChristmasMoreApp/l"));
    EXPECT_FALSE(IsShown("ChristmasMoreApp/r"));
    EXPECT_EQ(Find("ChristmasMoreApp/ChristmasSV/Viewport/Content")->ChildCount(), 10);
    // In this list the icons stand straight, unlike the leaning ones at the sides.
    EXPECT_FLOAT_EQ(Find("ChristmasMoreApp/ChristmasSV/Viewport/Content/item_1/target")->LocalAngle(), 0);
    EXPECT_EQ(server.Requests("/files/app_airport.png"), 0) << "far below the window";

    // Each drag pulls an item up to the banner and so brings later ones near the window. item_6
    // can be taken hold of only once it shows, hence the wait before each drag.
    for (const char* from : {"Content/item_3/target", "Content/item_6/target"}) {
        PlayUntil([&] { return IsShown(from); });
        Drag(from, "ChristmasSV/ad", 0.3f);
        Wait(1);
    }
    // This needs all ten icons, so it is met only when the scrolling has also brought in the last
    // one, airport.
    PlayUntil([&] { return AllLoaded(panel->ChristmasList); });
    EXPECT_EQ(server.Requests("/files/app_airport.png"), 1);
}

// One list copies a template for each game and has room for four; the other fills the three views
// already placed in it. Both begin with the first game of the reply.
TEST_F(PromotionLists, TheCountedListsShowAsManyAsTheyHaveRoomFor) {
    OpenWith("promo_lists.json");
    Tap("TabCountedList");
    const Ref<MoreAppCount> copies = Find<MoreAppCount>("CountedFromTemplate");
    const Ref<MoreAppCount> placed = Find<MoreAppCount>("CountedPlaced");
    PlayUntil([&] { return AllLoaded(copies->items) && AllLoaded(placed->items) && !placed->items.empty(); });
    EXPECT_THAT(Games(copies->items), ElementsAre("bath", "fruit", "garden", "bakery"));
    EXPECT_THAT(Games(placed->items), ElementsAre("bath", "fruit", "garden"));
    EXPECT_EQ(Find("CountedPlaced/Content")->ChildCount(), 3) << "no copy beside the views placed there";
    EXPECT_EQ(placed->items[0]->Obj->name, "PlacedA");
    EXPECT_FALSE(IsShown("CountedNoHost"));
    // Two lists, two questions: the answer to one is not shared with the other.
    EXPECT_EQ(server.Queries("/appinfo/getUnityInfo/").size(), 2u);

    TapAsAGrownUp("CountedPlaced/Content/PlacedB/target");
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.fruit"));
    // A tap here opens the store but records no event, unlike a tap in the right side list.
    EXPECT_THAT(Events(), IsEmpty());

    OpenWith("promo_lists_three.json");
    Tap("TabCountedList");
    const Ref<MoreAppCount> few = Find<MoreAppCount>("CountedFromTemplate");
    // With three games for four places the list stops at three; the size is checked so that an
    // empty list does not end the wait.
    PlayUntil([&] { return few->items.size() == 3 && AllLoaded(few->items); });
    EXPECT_EQ(Find("CountedFromTemplate/Content")->ChildCount(), 3);
}

TEST_F(PromotionLists, AReplysOwnAddressesOpenAndFetchOnlyTheWeb) {
    OpenWith("promo_lists_links.json");
    const Ref<MoreApp> panel = Find<MoreApp>("SideMoreApp");
    PlayUntil([&] {
        // Only the first three at the right are waited for, because the fourth has an icon that
        // never arrives.
        return panel->r_apps.size() == 4 && panel->l_apps.size() == 1 && AllLoaded(panel->l_apps) &&
               std::ranges::all_of(panel->r_apps | std::views::take(3), [](auto& item) { return item->ifIconLoaded; });
    });
    // The icon that is not there is asked for again and again, and holds back none of the others.
    PlayUntil([&] { return server.Requests("/files/missing.png") >= 3; });
    EXPECT_FALSE(panel->r_apps[3]->ifIconLoaded);
    // An item without its icon keeps its place in the list, but there is nothing of it to see or
    // tap.
    EXPECT_FALSE(Find("SideMoreApp/r/item_3")->Child("target")->IsShown());
    for (const char* icon : {"item_0", "item_1", "item_2"})
        TapAsAGrownUp(std::string("SideMoreApp/r/") + icon + "/target");
    TapAsAGrownUp("SideMoreApp/l/item_0/target");
    // Four taps passed the gate, yet one address was opened; the other three items opened nothing.
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("https://store.example/puddles"));

    // Pictures from a base that is no web address are never asked for: the server hears the one question only.
    const int badges = server.Requests("/files/app_badge.png"), baths = server.Requests("/files/app_bath.png");
    OpenWith("promo_lists_file_base.json");
    // The first launch asked once, so the second question brings the total to two.
    PlayUntil([&] { return server.Queries("/bcp/getUnityInfo/").size() == 2; });
    Wait(1);
    EXPECT_EQ(server.Requests("/files/app_badge.png"), badges);
    EXPECT_EQ(server.Requests("/files/app_bath.png"), baths);
    EXPECT_EQ(Find("SideMoreApp/r")->ChildCount(), 0) << "its badge never came, so no list was made";
}

}  // namespace
