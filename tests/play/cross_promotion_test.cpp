/*
 * Plays the promotion of other apps on the title against a test server. A configuration is served
 * or parsed directly, its icons pass through the manager's queue, the detail page slides up, and
 * closing it leaves buttons and tiles on the title. A tap on an app leads through the parental
 * gate, and the tests then read the counted events and the addresses the device was asked to open.
 * The manager and the configuration are reached through static calls, so tests that need a fresh
 * start launch the game again. The last test checks the panel's proportions without a game.
 */
#include <gmock/gmock.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "play/play_test.h"
#include "playtest/aim.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_detail.h"
#include "services/cross_promotion/cp_item.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/parents/parent_verify.h"
#include "support/network_watch.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The title with our other apps on it, as the promotion's server describes them.
class CrossPromotion : public PlayTest {
protected:
    // One server lasts for the whole test, even where the game is launched several times against
    // it.
    TestServer server;

    void LaunchServed(const std::string& fixture) {
        // The reply has to be in place before the launch, as the game asks for it by itself.
        server.SetCrossPromoConfig(fixture);
        Launch({.settings = {.crossPromoHost = server.Host()}});
    }

    // Looked up at each call, since tests launch the game again after the fixture is built.
    static CPManager& Manager() { return *CPManager::Instance(); }
    // A copy of the list as it stands now, which grows with each opened address. Call it again
    // after a further tap.
    std::vector<std::string> Opened() { return *Host().device.openedUrls; }
    Sprite IconOf(const std::string& path) { return Find<UiImage>(path + "/Icon")->sprite; }

    /// Answers the promotion's parental gate, rightly or wrongly.
    void AnswerGate(bool right) {
        const Ref<ParentVerify> gate = Find<ParentVerify>("CrossPromotion/ParentVerify");
        // A wrong answer is the one after the right one, wrapping round the four: with answerIndex
        // 3 it is 0, the button Answer1. The buttons count from 1, the index from 0.
        const int index = right ? gate->answerIndex : (gate->answerIndex + 1) % 4;
        Tap("CrossPromotion/ParentVerify/Card/Options/Answer" + std::to_string(index + 1));
        if (right) {
            WaitFrames(2);
        } else {
            Wait(1.6f);  // It shakes, and then asks anew.
        }
    }
};

TEST_F(CrossPromotion, ItsTapsAreCountedStillOnceTheGameHasLeftTheTitle) {
    LaunchServed("cp_config.json");
    Enter("SelectRoom");
    // Logged directly, not by a tap, after the title has been left. A count of exactly one shows
    // that the event is neither lost nor doubled.
    CPNSData::LogEvent("热门推荐按钮点击次数");
    EXPECT_EQ(std::ranges::count(Events(), std::string("热门推荐按钮点击次数")), 1);
}

TEST_F(CrossPromotion, WithoutAHostNothingShowsAndNothingIsAsked) {
    // Compared with its own value later, not with zero, so attempts made before this point do not
    // matter.
    const std::size_t tried = network_watch::Tried();
    WaitUntil([this] { return IsShown("btnSetting"); });
    Wait(2);
    for (const char* view : {"btnHot", "btnFeatured", "CPDetail", "AppTile"}) {
        EXPECT_FALSE(IsShown(view)) << view;
    }
    EXPECT_FALSE(CPNSData::config().IsReady());
    EXPECT_EQ(network_watch::Tried(), tried);
    // The server is running, but this launch was not given its host.
    EXPECT_EQ(server.AllRequests(), 0);
}

TEST_F(CrossPromotion, AServedConfigurationFillsTheTitleAndSlidesTheDetailPageUp) {
    LaunchServed("cp_config.json");
    PlayUntil([this] { return IsShown("CPDetail"); });
    // Exactly one query is allowed, and the pattern must match all of it, so an extra parameter
    // fails too. The value of r may differ from run to run, so its form alone is checked: 0, 1 or
    // a fraction such as 0.37.
    EXPECT_THAT(server.CrossPromoQueries(),
                ElementsAre(MatchesRegex(R"(id=org\.marigold\.hospital&p=ios&r=(0|1|0\.[0-9]+))")));
    EXPECT_FALSE(IsShown("CPDetail/Content/btnClose")) << "not while it slides up";
    // Longer than the half second of the slide, after which the close button appears.
    Wait(0.6f);
    EXPECT_NEAR(Find("CPDetail/Content")->LocalPosition().y, 19, 0.01f);
    ASSERT_TRUE(IsShown("CPDetail/Content/btnClose"));

    // Every icon comes, and the list has a tile for each of its nine places.
    const Ref<Object> list = Find("CPDetail/Content/List/Apps");
    ASSERT_EQ(list->ChildList().size(), 9u);
    // An icon waits in iconQueue and moves to workingPool while it loads, so both must be empty
    // before the pictures are compared.
    PlayUntil([] { return Manager().iconQueue.empty() && Manager().workingPool.empty(); });
    // AppendIcon serves as a lookup here: for a known address it returns the item that is already
    // there and starts no second download, which the request counts below confirm.
    EXPECT_EQ(IconOf("CPDetail/Content/NewGame"), Manager().AppendIcon(server.Url("/files/icon_leaf.png")).sprite);
    EXPECT_EQ(IconOf("CPDetail/Content/Featured"), Manager().AppendIcon(server.Url("/files/icon_sun.png")).sprite);
    for (const Ref<Object>& tile : list->ChildList()) EXPECT_TRUE(tile->Child("Icon")->Get<UiImage>()->sprite);
    // Five pictures serve the nine tiles and the other places, and each is fetched once however
    // many places show it.
    for (const char* icon : {"icon_sun.png", "icon_sea.png", "icon_leaf.png", "icon_rose.png", "icon_plum.png"}) {
        EXPECT_EQ(server.Requests(std::string("/files/") + icon), 1) << icon;
    }

    Tap("CPDetail/Content/btnClose");
    EXPECT_FALSE(IsShown("CPDetail"));
    EXPECT_TRUE(Heard("closeConfirm"));
    WaitUntil([this] { return IsShown("btnSetting"); });
    EXPECT_TRUE(IsShown("btnHot")) << "with its own picture, as the configuration names none";
    // This button waits for its icon, so it can come later than the rest of the title.
    PlayUntil([this] { return IsShown("btnFeatured"); });
    EXPECT_EQ(Find<UiImage>("btnFeatured")->sprite, Manager().AppendIcon(server.Url("/files/icon_rose.png")).sprite);
    EXPECT_EQ(Find("CPStartPage/Tiles")->ChildList().size(), 3u);

    // The button to the detail page opens the same page again, and it slides up again.
    const Ref<Object> page = Manager().cPDetail;
    Tap("btnHot");
    EXPECT_TRUE(Reported("弹窗推荐按钮点击次数"));
    EXPECT_TRUE(Heard("openConfirm"));
    EXPECT_TRUE(IsShown("CPDetail"));
    EXPECT_EQ(Manager().cPDetail, page);
    // The page was made earlier, so it has to be moved behind its siblings again: among five
    // children its index must be 4.
    EXPECT_EQ(page->SiblingIndex(), int(page->Parent()->ChildList().size()) - 1);
    EXPECT_LT(Find("CPDetail/Content")->LocalPosition().y, -200) << "it comes up from below the screen";
    Wait(0.3f);
    EXPECT_FALSE(IsShown("CPDetail/Content/btnClose")) << "half a second on its way";
    Wait(0.2f);
    EXPECT_TRUE(IsShown("CPDetail/Content/btnClose"));
    Tap("CPDetail/Content/btnClose");
}

TEST_F(CrossPromotion, EveryTapIsCountedAndLeadsAGrownUpToTheStore) {
    LaunchServed("cp_config.json");
    PlayUntil([this] { return IsShown("CPDetail"); });
    Wait(0.6f);
    const Ref<Object> list = Find("CPDetail/Content/List/Apps");
    // Counts from 1, like the positions in the event names: position 2 is ChildList()[1].
    const auto tileAt = [&](int position) { return list->ChildList()[position - 1]; };
    Tap(Target(tileAt(2)));
    ASSERT_TRUE(IsShown("CrossPromotion/ParentVerify")) << "a grown-up is asked first";
    // The gate stays open after a wrong answer and asks anew, so the right answer below needs no
    // second tap on the tile.
    AnswerGate(false);
    EXPECT_THAT(Opened(), IsEmpty());
    AnswerGate(true);
    EXPECT_THAT(Opened(), ElementsAre("https://games.example.org/sea"));
    EXPECT_TRUE(Reported("内推荐2位置的点击次数"));

    // Tiles past the seventh open their store pages, and are not counted.
    TakeTrace();
    // The ninth tile lies outside the list's window and must be scrolled in before it can be
    // tapped.
    Reveal(Target(tileAt(9)));
    Tap(Target(tileAt(9)));
    AnswerGate(true);
    EXPECT_EQ(Opened().back(), "https://games.example.org/rose");
    EXPECT_THAT(Events(), IsEmpty());

    Tap("CPDetail/Content/NewGame");
    AnswerGate(true);
    EXPECT_TRUE(Reported("更新位置的点击次数"));
    EXPECT_EQ(Opened().back(), "https://games.example.org/leaf");
    Tap("CPDetail/Content/Featured");
    AnswerGate(true);
    EXPECT_TRUE(Reported("热门推荐的点击次数"));
    // The store address is handed to the device all the same, and the toast comes on top of that.
    EXPECT_EQ(Opened().back(), "itms-apps://apps.example.org/app/id1001");
    EXPECT_TRUE(IsShown("Toast")) << "a desktop has no store";

    Tap("CPDetail/Content/btnClose");
    WaitUntil([this] { return IsShown("btnSetting"); });
    Tap(Target(Find("CPStartPage/Tiles")->ChildList()[2]));
    AnswerGate(true);
    EXPECT_TRUE(Reported("外推荐3位置的点击次数"));
    EXPECT_EQ(Opened().back(), "https://games.example.org/leaf");
    PlayUntil([this] { return IsShown("btnFeatured"); });
    Tap("btnFeatured");
    AnswerGate(true);
    // The featured app has two separate counts: one for its place on the detail page, checked
    // above, and this one for the button on the title.
    EXPECT_TRUE(Reported("热门推荐按钮点击次数"));
    EXPECT_EQ(Opened().back(), "market://details?id=org.marigold.garden");
}

TEST_F(CrossPromotion, TheTitlesButtonsStayInTheSkyClearOfTheSignAndTheSunOnEveryScreen) {
    server.SetCrossPromoConfig("cp_config.json");
    // The first two screens share the 4:3 shape at different sizes, and the others are 16:9 and
    // 20:9. Each needs its own launch, as the screen is set there.
    for (const platform::Size screen : {platform::Size{1024, 768}, platform::Size{1440, 1080},
                                        platform::Size{1920, 1080}, platform::Size{2400, 1080}}) {
        const std::string size = fmt::format("{}x{}", screen.width, screen.height);
        Launch({.screen = screen, .settings = {.crossPromoHost = server.Host()}});
        PlayUntil([this] { return IsShown("btnFeatured") && IsShown("CPDetail/Content/btnClose"); });
        Tap("CPDetail/Content/btnClose");
        WaitFrames(2);

        std::vector<std::pair<std::string, Ref<Object>>> buttons{{"btnHot", Find("btnHot")},
                                                                 {"btnFeatured", Find("btnFeatured")}};
        for (const Ref<Object>& tile : Find("CPStartPage/Tiles")->ChildList()) buttons.emplace_back("a tile", tile);
        // Two buttons and three tiles. Without this check, missing tiles would let the loop below
        // pass with less to compare.
        ASSERT_EQ(buttons.size(), 5u) << size;
        const char* scenery[] = {"Garden/Sign", "Garden/Sign/Flower", "Garden/Sign/LeftBud", "Garden/Sign/RightBud",
                                 "Garden/sun",  "Garden/sun/Rays",    "Garden/Hospital",     "btnSetting"};
        std::vector<Rect> taken;
        for (const auto& [name, button] : buttons) {
            const std::optional<Rect> area = Aim::VisibleArea(button);
            // An assertion, as the lines below read the area and must not go on without one.
            ASSERT_TRUE(area) << name << " at " << size;
            EXPECT_GT(area->min.x, 0) << name << " at " << size;
            EXPECT_GT(area->min.y, 0) << name << " at " << size;
            EXPECT_LT(area->max.x, float(screen.width)) << name << " at " << size;
            for (const char* thing : scenery) {
                const std::optional<Rect> under = Aim::VisibleArea(Find(thing));
                // A piece of scenery with no visible area on this screen cannot be covered, so it
                // passes.
                EXPECT_FALSE(under && under->Overlaps(*area)) << name << " lies over " << thing << " at " << size;
            }
            // Each button is compared with those before it, which covers every pair once: ten
            // pairs for five buttons.
            for (const Rect& other : taken) EXPECT_FALSE(other.Overlaps(*area)) << name << " at " << size;
            taken.push_back(*area);
        }
    }
}

TEST_F(CrossPromotion, DetailTilesFarOutOfTheListsWindowAskForTheirIconsOnlyWhenScrolledNear) {
    WaitUntil([this] { return IsShown("btnSetting"); });
    // Parsed directly, so no configuration is served. The doubled braces are fmt's way of writing
    // single ones, and the lone pair takes the server's address. The list names game 0 twelve
    // times, which makes twelve tiles.
    CPNSData::config().Parse(fmt::format(R"({{"baseUrl": "{}", "reclist": [], "list": [0,0,0,0,0,0,0,0,0,0,0,0],
                                             "games": [{{"icon": "icon_sun.png", "link": "https://games.example.org"}}]}})",
                                         server.Url("/files/")));
    Manager().ShowRecDetail();
    Wait(0.6f);
    const Ref<Object> list = Find("CPDetail/Content/List/Apps");
    const auto tiles = list->ChildList();
    ASSERT_EQ(tiles.size(), 12u);
    // All twelve tiles share one icon address, so the server's request count could not tell which
    // of them asked. The flag on each tile does.
    const auto asked = [&](int position) { return tiles[position - 1]->Get<CPItem>()->handled; };
    EXPECT_TRUE(asked(1));
    EXPECT_TRUE(asked(10));
    EXPECT_FALSE(asked(11)) << "more than 1500 units to the right of the window";
    EXPECT_FALSE(asked(12));
    // Scrolling alone must set off the request: nothing else happens between the two checks of
    // tile 12.
    Reveal(Target(tiles.back()));
    EXPECT_TRUE(asked(12));
    PlayUntil([&] { return bool(tiles.back()->Child("Icon")->Get<UiImage>()->sprite); });
}

TEST_F(CrossPromotion, TheDetailBandLeavesAsMuchRoomAtItsEndsAsBetweenItsTiles) {
    LaunchServed("cp_config.json");
    PlayUntil([this] { return IsShown("CPDetail/Content/btnClose"); });
    const Ref<Object> list = Find("CPDetail/Content/List/Apps");
    const auto tiles = list->ChildList();
    ASSERT_GE(tiles.size(), 6u) << "more than the band shows";
    const auto area = [](const Ref<Object>& object) { return Aim::VisibleArea(object).value(); };
    const Rect band = area(list->Parent());
    // From the right edge of the first tile to the left edge of the second. This gap is the
    // measure for both ends of the band.
    const float between = area(tiles[1]).min.x - area(tiles[0]).max.x;
    EXPECT_THAT(area(tiles[0]).min.x - band.min.x, testing::FloatNear(between, 1)) << "at the start";

    const Ref<RectTransform> content = list->Get<RectTransform>();
    // The list rests at its start, so the negated offset slides it to its other end: 300 would
    // become -300. This relies on the offset being measured from the middle.
    content->SetAnchoredPosition(-content->AnchoredPosition());
    WaitFrames(2);
    EXPECT_THAT(band.max.x - area(tiles.back()).max.x, testing::FloatNear(between, 1)) << "slid to the end";
    Tap("CPDetail/Content/btnClose");
}

TEST_F(CrossPromotion, LinksAndIconsThatAreNoWebOrStoreAddressesOpenNothing) {
    LaunchServed("cp_config_links.json");
    PlayUntil([this] { return IsShown("CPDetail"); });
    Wait(0.6f);
    for (const Ref<Object>& target : {Find("CPDetail/Content/NewGame"), Find("CPDetail/Content/Featured"),
                                      Find("CPDetail/Content/List/Apps")->ChildList()[0]}) {
        Tap(Target(target));
        // The gate is answered rightly each time, so it is the address itself that keeps anything
        // from opening.
        AnswerGate(true);
    }
    Tap("CPDetail/Content/btnClose");
    WaitUntil([this] { return IsShown("btnSetting"); });
    for (const Ref<Object>& tile : Find("CPStartPage/Tiles")->ChildList()) {
        Tap(Target(tile));
        AnswerGate(true);
    }
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_FALSE(IsShown("btnFeatured")) << "its icon never comes";
    EXPECT_EQ(server.AllRequests(), 1) << "only the configuration: no icon is fetched from a file";
}

TEST_F(CrossPromotion, AnAppWithoutALinkHasNoTileNorButton) {
    LaunchServed("cp_config_unlinked.json");
    PlayUntil([this] { return IsShown("CPDetail"); });
    Wait(0.6f);
    EXPECT_FALSE(IsShown("CPDetail/Content/NewGame"));
    EXPECT_TRUE(IsShown("CPDetail/Content/Featured"));
    // The linkless apps are left out of the list altogether, with no empty tile in their place.
    EXPECT_EQ(Find("CPDetail/Content/List/Apps")->ChildList().size(), 2u) << "of four places, two have a link";
    PlayUntil([] { return Manager().iconQueue.empty() && Manager().workingPool.empty(); });
    Tap("CPDetail/Content/btnClose");
    WaitUntil([this] { return IsShown("btnSetting"); });
    EXPECT_EQ(Find("CPStartPage/Tiles")->ChildList().size(), 2u);
    // Rules out the other reason for a missing button, an icon that has not loaded.
    EXPECT_TRUE(Manager().AppendIcon(server.Url("/files/icon_rose.png")).IsReady());
    EXPECT_FALSE(IsShown("btnFeatured")) << "its icon came, but it leads nowhere";
}

TEST_F(CrossPromotion, AConfigurationThatIsOffOrUnreadableShowsNothing) {
    for (const char* fixture : {"cp_config_bad.json", "hello.txt"}) {
        LaunchServed(fixture);
        PlayUntil([&] { return server.Requests("/cpv2/config") > 0; });
        // The request shows just that the game has asked. The wait gives a page or button time to
        // appear by mistake.
        Wait(8);
        EXPECT_FALSE(IsShown("CPDetail")) << fixture;
        EXPECT_FALSE(IsShown("btnHot")) << fixture;
        EXPECT_FALSE(CPNSData::config().IsReady()) << fixture;
    }
    EXPECT_THAT(server.Requests("/files/icon_plum.png") + server.Requests("/files/icon_rose.png"), 0)
        << "no icon of a configuration that cannot be used";

    // What a reply may be: only a whole, usable one makes the configuration ready.
    const std::string good = R"({"baseUrl": "https://cdn.example/", "rec": {"icon": "r.png"}, "hoticon": "",
                                 "reclist": [1, 0, 1], "list": [0],
                                 "games": [{"icon": "a.png", "link": "L0"}, {"icon": "b.png", "link": "L1"}]})";
    // One bad entry spoils the whole reply. With a single game the valid index is 0, so 2 and -1
    // are refused, and so is a list given as a string.
    const struct {
        std::string reply;
        bool ready;
    } cases[] = {
        {good, true},
        {"", false},
        {"not json", false},
        {"[1, 2]", false},
        {R"({"status": "off", "games": []})", false},
        {R"({"reclist": [2], "games": [{}]})", false},
        {R"({"list": [-1], "games": [{}]})", false},
        {R"({"reclist": "0", "games": [{}]})", false},
    };
    for (const auto& [reply, ready] : cases) {
        // Every case starts from a fresh launch, so that a good reply cannot leave the
        // configuration ready for the next.
        Launch();
        int heard = 0;
        // Added after the launch, as the listener is tied to this launch's Title, and before
        // Parse, which calls it.
        CPNSData::config().OnReady.Add(Find("Title"), [&] { ++heard; });
        CPNSData::config().Parse(reply);
        EXPECT_EQ(CPNSData::config().IsReady(), ready) << reply;
        // A usable reply is announced exactly once, a refused one not at all.
        EXPECT_EQ(heard, int(ready)) << reply;
    }
    // The reference is taken before the launch and read after it, so it counts on config staying
    // the same object.
    const Config::ConfigData& read = CPNSData::config().config;  // The last good one, read again.
    Launch();
    CPNSData::config().Parse(good);
    EXPECT_EQ(read.rec.icon, "https://cdn.example/r.png");
    ASSERT_EQ(read.startPageList.size(), 3u);
    EXPECT_EQ(read.startPageList[0].link, "L1");
    EXPECT_EQ(read.startPageList[1].icon, "https://cdn.example/a.png");
    // Parsing does not queue the icons of the two lists, a.png and b.png.
    ASSERT_EQ(Manager().iconQueue.size(), 1u) << "only the recommended app's icon, as there is no hot icon";
    EXPECT_EQ(Manager().iconQueue.front()->id, "https://cdn.example/r.png");
}

TEST_F(CrossPromotion, IconsLoadThreeAtATimeAndAFailedOneFreesItsPlace) {
    // The pointers are kept while more items are appended, so an item must not move once it
    // exists.
    std::vector<CPManager::IconItem*> items;
    for (const char* path :
         {"/status/404", "/slow/icon_sun.png", "/slow/icon_sea.png", "/slow/icon_leaf.png", "/slow/icon_rose.png"}) {
        items.push_back(&Manager().AppendIcon(server.Url(path)));
    }
    EXPECT_EQ(&Manager().AppendIcon(server.Url("/slow/icon_sun.png")), items[1]) << "one item for one address";
    EXPECT_EQ(Manager().iconQueue.size(), 5u);
    // One frame starts as many downloads as are allowed: of five items three are loading and two
    // still wait.
    WaitFrames(1);
    EXPECT_EQ(Manager().workingPool.size(), 3u);
    EXPECT_EQ(Manager().iconQueue.size(), 2u);
    int heard = 0;
    for (CPManager::IconItem* item : items) item->WhenLoaded({Find("Title"), [&] { ++heard; }});
    // Five callbacks are registered but four are heard, as the one for the failed icon is not
    // called. Had the failure kept its place in the pool, the pool would not be empty below.
    PlayUntil([&] { return heard == 4; });
    EXPECT_FALSE(items[0]->IsReady());
    EXPECT_TRUE(items[4]->IsReady());
    EXPECT_TRUE(Manager().workingPool.empty());
    // The limit as the server saw it, not just as the manager counts it.
    EXPECT_EQ(server.MostAtOnce(), 3);
    EXPECT_EQ(server.Requests("/slow/icon_sun.png"), 1);

    bool called = false;
    items[1]->WhenLoaded({Find("Title"), [&] { called = true; }});
    // The callback runs inside WhenLoaded, without a frame in between.
    EXPECT_TRUE(called) << "an icon that is here is given at once";
}

TEST_F(CrossPromotion, TheManagersOtherWaysIn) {
    WaitUntil([this] { return IsShown("btnSetting"); });
    bool answer = false;
    Manager().ShowParentVerify({Find("Title"), [&](bool passed) { answer = passed; }});
    // No gate is answered here: the callback gets true within the call itself.
    EXPECT_TRUE(answer) << "before it returns";

    Manager().ShowParent();
    WaitFrames(1);
    const Ref<Object> page = Manager().forParents;
    EXPECT_TRUE(IsShown("CrossPromotion/ForParents"));
    Tap("CrossPromotion/ForParents/Page/btnHome");
    EXPECT_FALSE(IsShown("CrossPromotion/ForParents"));
    Manager().ShowParent();
    // Going home hides the page without destroying it, and the next call shows the same object.
    EXPECT_EQ(Manager().forParents, page);
    EXPECT_TRUE(IsShown("CrossPromotion/ForParents"));
}

TEST_F(CrossPromotion, TheSettingsMenuCountsItsTaps) {
    WaitUntil([this] { return IsShown("btnSetting"); });
    Tap("btnSetting");
    Tap("btnPrivacy");
    Tap("btnHome");
    Tap("btnSetting");
    Tap("btnContact");
    // Five taps give four events, in this order: opening the settings counts each time, and the
    // way home does not count.
    EXPECT_THAT(Events(), ElementsAre("设置按钮的点击次数", "隐私政策按钮的点击次数", "设置按钮的点击次数",
                                      "联系我们按钮的点击次数"));
}

TEST_F(CrossPromotion, TheGalleryShowsThePagesFilledWithoutAServer) {
    const std::size_t tried = network_watch::Tried();
    OpenGallery();
    Tap("TabCrossPromotion");
    WaitUntil([this] { return IsShown("CPDetail/Content/btnClose"); });
    // Taken from the gallery's own sample, so its pictures are compared with each other and not
    // with anything served.
    const Ref<Object> firstTile = Find("CrossPromotionSample/CPStartPage/Tiles")->ChildList()[0];
    EXPECT_EQ(IconOf("CPDetail/Content/NewGame"), firstTile->Child("Icon")->Get<UiImage>()->sprite)
        << "the bath game, first among the tiles";
    EXPECT_TRUE(IconOf("CPDetail/Content/List/Apps/AppTile"));
    Tap("CPDetail/Content/btnClose");
    EXPECT_TRUE(IsShown("btnHot"));
    EXPECT_TRUE(IsShown("btnFeatured"));
    Tap("btnFeatured");
    AnswerGate(true);
    EXPECT_TRUE(Reported("热门推荐按钮点击次数"));
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=org.marigold.garden"));

    Tap("btnParents");
    EXPECT_TRUE(IsShown("CrossPromotion/ForParents")) << "the manager's own way in asks nothing";
    // Checked last, so that it covers the sample pages, the opened link and the parents' page.
    EXPECT_EQ(network_watch::Tried(), tried);
}

TEST(CrossPromotionDetail, ThePanelReachesFurtherUpAndDownOnWiderScreens) {
    // The panel's edges are held at both ends and change evenly between 1.33 and 1.77. For 1.5
    // that is 0.17 / 0.44 = 0.386 of the way from 0.1 to 0.05, which gives 0.0807. The top mirrors
    // the bottom, so the two add up to 1.
    const struct {
        float ratio, bottom, top;
    } cases[] = {
        {2.0f, 0.05f, 0.95f}, {1.77f, 0.05f, 0.95f}, {1.5f, 0.0807f, 0.9193f}, {1.33f, 0.1f, 0.9f}, {1.f, 0.1f, 0.9f}};
    for (const auto& [ratio, bottom, top] : cases) {
        const Rect band = CPDetail::Band(ratio);
        EXPECT_NEAR(band.min.y, bottom, 0.001f) << ratio;
        EXPECT_NEAR(band.max.y, top, 0.001f) << ratio;
        EXPECT_EQ(band.min.x, 0.5f);
    }
}

}  // namespace
