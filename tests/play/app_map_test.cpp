/*
 * Plays the map of games and the store buttons near it through taps and drags, and checks what is
 * shown and which store pages the device is asked to open. Things on the map are tapped through
 * the map's own camera, so their pixels depend on where it stands, while buttons are tapped by
 * name. The link tests run from a tap through the grown-ups' gate to the device's list of opened
 * addresses. The background tests set the camera directly, let frames pass so that the pieces can
 * come round, and then read either the row of pieces or a screenshot.
 */
#include "services/promotion/app_map.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "platform/host.h"
#include "play/play_test.h"
#include "services/parents/parent_verify.h"
#include "services/promotion/app_links.h"
#include "services/promotion/promo_icon_manager.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AppMap : PlayTest {
    // Every call launches the app anew, so a test can go through screen sizes or store builds in a
    // loop and find the pieces in their first order each time. Screen and app id are launch
    // options, which is why they are passed here and not set later.
    void OpenMap(const platform::HostOptions& options = {.screen = {2400, 1080}}) {
        Launch(options);
        OpenGallery();
        Tap("TabPromotionLists");
        Tap("TabAppMap");
        Tap("OpenMap");
        WaitFrames(1);
    }

    Ref<Object> MapCamera() const { return Find("AppMap/MapCamera"); }
    /// Where the map's own camera shows a sign or a game.
    Target OnMap(std::string_view name) const {
        // The pixel is worked out at the moment of the call, from the collider's centre and the
        // camera's place. Once the map has moved it is stale, so ask for it again before each tap.
        const Rect bounds = Find(name)->GetInChildren<Collider>()->Bounds();
        return Target::Pixel{MapCamera()->Get<Camera>()->WorldToScreen(bounds.Center())};
    }
    /// A store page leaves the game: the promotion's gate asks first, and a grown-up answers it.
    void AnswerTheGate() {
        const Ref<ParentVerify> gate = Find<ParentVerify>("CrossPromotion/ParentVerify");
        // A failed ASSERT leaves only this helper: the test that called it runs on, and its own
        // checks on the opened pages fail next.
        ASSERT_TRUE(gate && gate->object->IsActive()) << "a grown-up is asked first";
        // answerIndex counts from 0 and the buttons from 1, so an index of 2 taps Answer3. It is
        // read from the gate at each call, so no test depends on which question was asked.
        Tap("CrossPromotion/ParentVerify/Card/Options/Answer" + std::to_string(gate->answerIndex + 1));
        WaitFrames(2);
    }
    // Names in the order the map holds its pieces, which is from left to right: the tests below
    // take the front as the left end and the back as the right end.
    std::vector<std::string> Pieces() const {
        std::vector<std::string> names;
        for (const Ref<Collider>& piece : Find<BigMap>("AppMap")->mapeItems) names.push_back(piece->object->name);
        return names;
    }
};

TEST_F(AppMap, OpensOverTheGalleryAndItsSignsLeadBackOrToAReview) {
    OpenMap();
    EXPECT_FALSE(IsShown("Exhibits"));
    // The main camera stands at z 100 for as long as the map is open. Closing has to bring it back
    // to z -10, which is checked for both ways out.
    EXPECT_EQ(Find("Main Camera")->Position(), Vec3(0, 0, 100));
    Tap(OnMap("ReviewSign"));
    WaitFrames(2);
    EXPECT_TRUE(IsShown("Alert"));
    Tap("AlertNo");
    WaitFrames(2);
    for (const char* way : {"BackSign", "MapCanvas/Back"}) {
        // BackSign stands in the map's world and is tapped at its pixel; MapCanvas/Back belongs to
        // the interface and is tapped by its path.
        Tap(way == std::string("BackSign") ? OnMap(way) : Target(way));
        WaitFrames(1);
        EXPECT_FALSE(IsShown("AppMap"));
        EXPECT_TRUE(IsShown("Exhibits"));
        EXPECT_EQ(Find("Main Camera")->Position(), Vec3(0, 0, -10));
        // The way out just tried has closed the map, so it is opened again for the next one.
        if (IsShown("OpenMap")) Tap("OpenMap");
    }
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty());
}

TEST_F(AppMap, ItsSignsStandClearOfTheCloseButtonOnEveryScreen) {
    for (const int width : {1440, 1920, 2400}) {
        OpenMap({.screen = {width, 1080}});
        const Ref<Camera> camera = MapCamera()->Get<Camera>();
        for (const char* sign : {"BackSign", "ReviewSign"}) {
            const Rect area = Find(sign)->Get<Collider>()->Bounds();
            const Vec2 from = camera->WorldToScreen(area.min), to = camera->WorldToScreen(area.max);
            int covered = 0;
            // Samples the sign's area every ten pixels and counts the points where the interface
            // would take the touch instead. The corners are sorted with min and max first, so the
            // loops run whichever way the screen's y axis points.
            for (float y = std::min(from.y, to.y); y < std::max(from.y, to.y); y += 10) {
                for (float x = std::min(from.x, to.x); x < std::max(from.x, to.x); x += 10) {
                    if (!Ui::Raycast({x, y}).empty()) ++covered;
                }
            }
            EXPECT_EQ(covered, 0) << sign << " at " << width;
        }
    }
}

TEST_F(AppMap, AFingerDragsItAndItGlidesOnFiveTimesTheLastStep) {
    OpenMap();
    const float start = MapCamera()->Position().x;
    Down(Target::Pixel{{1200, 300}});
    // The finger goes 200 pixels right and the camera 2 units left, so a unit is 100 pixels on
    // this screen.
    Move(Target::Pixel{{1400, 300}}, 1);
    const float held = MapCamera()->Position().x;
    EXPECT_NEAR(held, start - 2, 0.05f) << "the picture follows the finger";
    // The last frame's step is two units: the glide takes the camera ten units further in 0.6 s.
    Move(Target::Pixel{{1600, 300}}, 0);
    const float released = MapCamera()->Position().x;
    Up();
    // Halfway through the 0.6 s the camera must have done more than half of its ten units, so the
    // glide starts fast and slows down. The second wait ends at 0.7 s, when it has to be at rest.
    Wait(0.3f);
    EXPECT_LT(MapCamera()->Position().x, released - 5);
    Wait(0.4f);
    EXPECT_NEAR(MapCamera()->Position().x, released - 10, 0.05f);
}

TEST_F(AppMap, ItsBackgroundGoesOnForEverBothWays) {
    for (const int width : {1440, 1920, 2400}) {
        OpenMap({.screen = {width, 1080}});
        EXPECT_THAT(Pieces(), ElementsAre("PieceA", "PieceB", "PieceC"));
        MapCamera()->SetX(-20);  // The view reaches the middle of PieceA, the first: PieceC comes round to its left.
        WaitFrames(1);
        EXPECT_THAT(Pieces(), ElementsAre("PieceC", "PieceA", "PieceB"));
        // The pieces are 26 units wide. PieceC goes from 26 to the left of PieceA, which is three
        // widths back: 26 - 3 * 26 = -52.
        EXPECT_FLOAT_EQ(Find("PieceC")->Position().x, -52);

        // A finger that goes right, turns back far past the start, and turns again: ground all the way across the
        // view in every frame, the pieces edge to edge.
        for (const float step : {0.8f, -0.8f, -0.8f, 0.8f}) {
            for (int frame = 0; frame < 60; ++frame) {
                MapCamera()->SetX(MapCamera()->Position().x + step);
                WaitFrames(1);
                const Rect view = MapCamera()->Get<Camera>()->View();
                const std::vector<Ref<Collider>>& row = Find<BigMap>("AppMap")->mapeItems;
                // The outer edges of the row must reach past the view, and the loop below rules
                // out gaps inside it. ASSERT stops at the first bad frame, as the later ones would
                // only repeat the failure.
                ASSERT_LE(row.front()->Bounds().min.x, view.min.x) << width << " at " << view.min.x;
                ASSERT_GE(row.back()->Bounds().max.x, view.max.x) << width << " at " << view.max.x;
                for (std::size_t at = 1; at < row.size(); ++at) {
                    ASSERT_NEAR(row[at]->Bounds().min.x, row[at - 1]->Bounds().max.x, 1e-3f) << width;
                }
            }
        }
    }
}

TEST_F(AppMap, NoLightLineShowsWhereTwoPiecesMeet) {
    const Pixel lawn{0xa6, 0xd6, 0xa0, 0xff};
    for (const platform::Size screen : {platform::Size{1024, 768}, platform::Size{1440, 1080},
                                        platform::Size{1920, 1080}, platform::Size{2400, 1080}}) {
        OpenMap({.screen = screen});
        const Ref<Camera> camera = MapCamera()->Get<Camera>();
        // PieceB meets PieceC at x 13: on a whole pixel, and at two places between pixels.
        for (const float shift : {0.f, 0.0031f, 0.0057f}) {
            // The seam lies 13 right of PieceB's middle and the camera 10, so it shows 3 units
            // right of the screen's centre. On the 2400 wide screen a shift of 0.0031 moves it by
            // 0.31 pixels and 0.0057 by 0.57.
            MapCamera()->SetX(Find("PieceB")->XY().x + 10 + shift);
            WaitFrames(1);
            const Image shot = Screenshot();
            const Vec2 seam =
                camera->WorldToScreen(Find("PieceB")->XY() + Vec2{13, -4.6f});  // On the lawn below the road.
            const int x = int(std::floor(seam.x)), y = int(seam.y);
            // Looks at 13 columns, six on each side of the seam's own, since rounding may put a
            // stray line in a neighbouring column.
            for (int across = -6; across <= 6; ++across) {
                const Pixel shown = shot.At(x + across, y);
                // A channel may be off by 4 of 255, which allows for rounding in the drawing but
                // not for a visible line.
                const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= 4; };
                EXPECT_TRUE(near(shown.r, lawn.r) && near(shown.g, lawn.g) && near(shown.b, lawn.b))
                    << "the lawn is " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b) << " at " << across
                    << " px from the seam, " << screen.width << "x" << screen.height << " moved by " << shift;
            }
        }
    }
}

// The hills' outlines and the road's edge run on where two pieces meet without turning: at the seam of A and B, at
// that of B and C, and where A comes round again after C.
TEST_F(AppMap, ItsHillsAndRoadRunOnWithoutAKinkAcrossEverySeam) {
    // Distances are counted downwards from PieceB's middle, so a negative one lies above it: the
    // far hills' band runs from 0.55 above the middle to 0.45 below.
    struct Line {
        const char* name;
        float top, bottom;  // The band below the land's middle that holds it, and nothing else dark near the seams.
    };
    constexpr Line kLines[] = {{"far hills", -0.55f, 0.45f}, {"near hills", 1.05f, 1.78f}, {"road", 2.67f, 3.08f}};
    constexpr int kReach = 8;  // Pixels each way over which the line's slope is taken.
    OpenMap();
    const Ref<Camera> camera = MapCamera()->Get<Camera>();
    // The middle of the outline in a column of the band.
    const auto heightAt = [&](const Image& shot, const Line& line, int x) {
        const Vec2 land = Find("PieceB")->XY();
        const auto [from, to] = std::minmax(int(camera->WorldToScreen(land - Vec2{0, line.top}).y),
                                            int(camera->WorldToScreen(land - Vec2{0, line.bottom}).y));
        float weight = 0, sum = 0;
        for (int y = from; y < to; ++y) {
            const Pixel pixel = shot.At(x, y);
            // Only pixels with a mean brightness under 140 count, and darker ones count more: a
            // mean of 100 weighs 40, a mean of 200 nothing.
            const float dark = std::max(0.f, 140.f - float(pixel.r + pixel.g + pixel.b) / 3);
            weight += dark;
            sum += dark * float(y);
        }
        // The weighted mean gives a row between pixels, which the slope check needs. A weight of
        // 40 in row 500 and 120 in row 501 gives 500.75.
        return sum / weight;
    };
    // Offsets from PieceB's middle. The seam at 39 is there only once PieceA has come round to the
    // right of PieceC.
    for (const float seam : {-13.f, 13.f, 39.f}) {
        const float x = Find("PieceB")->XY().x + seam;
        while (std::abs(MapCamera()->Position().x - x) > 0.01f) {
            // The camera walks in steps of at most 0.8 with a frame after each, so the pieces come
            // round as they do under a finger, not after one long jump.
            MapCamera()->SetX(MapCamera()->Position().x + std::clamp(x - MapCamera()->Position().x, -0.8f, 0.8f));
            WaitFrames(1);
        }
        WaitFrames(1);
        const Image shot = Screenshot();
        const int middle = int(camera->WorldToScreen({x, 0}).x);
        for (const Line& line : kLines) {
            float worst = 0;
            for (int column = middle - 3 * kReach; column <= middle + 3 * kReach; ++column) {
                // The difference between the slopes on the two sides of the column. Heights 500,
                // 504, 508 give 508 - 1008 + 500 = 0, a straight line; 500, 500, 504 give 4, and 4
                // / 8 is a change of slope of 0.5.
                const float bend = heightAt(shot, line, column + kReach) - 2 * heightAt(shot, line, column) +
                                   heightAt(shot, line, column - kReach);
                worst = std::max(worst, std::abs(bend) / kReach);
            }
            EXPECT_LT(worst, 0.09f) << "the " << line.name << " turn at the seam at " << seam;
        }
    }
}

TEST_F(AppMap, AStillTapOnAGameOpensItsStorePageAndADragOpensNothing) {
    OpenMap();
    Tap(OnMap("Puddles"));
    WaitFrames(1);
    EXPECT_THAT(*Host().device.openedUrls, IsEmpty()) << "nothing opens before a grown-up answers";
    AnswerTheGate();
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.puddles"));
    Down(OnMap("Kitchen"));
    // The drag ends where it began, so comparing only the finger's first and last places would
    // take it for a tap.
    MoveBy({0.5f, 0}, 0.2f);
    MoveBy({-0.5f, 0}, 0.2f);
    Up();
    WaitFrames(1);
    Tap(OnMap("Space/Game"));  // Not out yet.
    WaitFrames(1);
    EXPECT_EQ(Host().device.openedUrls->size(), 1u);
    EXPECT_FALSE(IsShown("CrossPromotion/ParentVerify")) << "nothing to ask about";

    // The store of this build's kind opens the page of its own build of the game.
    OpenMap({.screen = {2400, 1080}, .settings = {.appId = "org.marigold.hospital.huawei"}});
    Tap(OnMap("Bakery"));
    WaitFrames(1);
    AnswerTheGate();
    // The list holds this one page because the new launch started it afresh; the page of Puddles
    // is not in it.
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.bakery.huawei"));
}

TEST_F(AppMap, TheGamesThatAreNotOnTheMapHaveStoreButtons) {
    OpenGallery();
    Tap("TabPromotionLists");
    Tap("TabAppMap");
    Tap("Airport");
    AnswerTheGate();
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.airport"));
    Tap("Train");
    Tap("CrossPromotion/ParentVerify/Card/btnBack");
    EXPECT_EQ(Host().device.openedUrls->size(), 1u) << "the gate's way back opens nothing";

    // On the other store's build, its own page of the game.
    Launch({.settings = {.appId = "org.marigold.hospital.huawei"}});
    OpenGallery();
    Tap("TabPromotionLists");
    Tap("TabAppMap");
    Tap("Market");
    WaitFrames(1);
    AnswerTheGate();
    EXPECT_THAT(*Host().device.openedUrls, ElementsAre("market://details?id=org.marigold.market.huawei"));
}

using StoreLinks = AppMap;

TEST_F(StoreLinks, TheDetailsTableIsReadByItsColumnsNames) {
    struct Case {
        std::string text;
        std::vector<std::string> names, google, ios;
    };
    // Columns are found by their header, in any order, and unknown ones are passed over: in the
    // second case the row y,,a,x gives name a, android x and ios y. Its line ends are CRLF, and
    // its blank line yields no row.
    const std::vector<Case> cases = {
        {"name,android,ios\n\"a\",\"x\",\"y\"\n", {"a"}, {"x"}, {"y"}},
        {"ios,extra,name,android\r\ny,,a,x\r\n\r\nb2,,b,c\r\n", {"a", "b"}, {"x", "c"}, {"y", "b2"}},
        {"name,android\na,x\n", {}, {}, {}},                      // No column for the other store.
        {"name,ios,android\na,y\nb,z,w\n", {"b"}, {"w"}, {"z"}},  // Too few cells.
        {"", {}, {}, {}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> names, google, ios;
        for (const AppDetail& row : AppDetailsCtrl::Read(test.text)) {
            names.push_back(row.appName);
            google.push_back(row.link_google);
            ios.push_back(row.link_ios);
        }
        EXPECT_EQ(names, test.names) << test.text;
        EXPECT_EQ(google, test.google) << test.text;
        EXPECT_EQ(ios, test.ios) << test.text;
    }
}

TEST_F(StoreLinks, EachButtonOpensItsStorePageAndTheSignRestsBetweenTaps) {
    OpenGallery();
    Tap("TabPromotionLists");
    Tap("TabStoreLinks");
    Tap("LoadingLinks/Button2");
    WaitFrames(1);
    // The tap is logged at once, before the gate has been answered.
    EXPECT_THAT(Events(), ElementsAre("点击Loading外链puddles"));
    AnswerTheGate();
    Tap("FindOurGames");
    AnswerTheGate();
    Tap("StoreSign");
    AnswerTheGate();
    // This tap comes too soon after the last one, so it must bring up no gate and add no page.
    // After the 0.4 s wait below, the sign answers again.
    Tap("StoreSign");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("CrossPromotion/ParentVerify")) << "the sign rests";
    EXPECT_THAT(*Host().device.openedUrls,
                ElementsAre("market://details?id=org.marigold.puddles", "market://search?q=Marigold%20Hospital",
                            "market://details?id=org.marigold.bakery"));
    EXPECT_TRUE(AppDetailsCtrl::Instance()->GetAppDetail("bakery"));
    // The lookup by name minds capitals.
    EXPECT_FALSE(AppDetailsCtrl::Instance()->GetAppDetail("Bakery"));
    Wait(0.4f);
    Tap("StoreSign");
    WaitFrames(1);
    Tap("CrossPromotion/ParentVerify/Card/Options/Answer" +
        std::to_string(Find<ParentVerify>("CrossPromotion/ParentVerify")->answerIndex + 1));
    WaitFrames(2);
    EXPECT_EQ(Host().device.openedUrls->size(), 4u);
    Tap("TabSideLists");
    EXPECT_FALSE(IsShown("StoreSign")) << "the room's sign goes with its view";
}

TEST_F(StoreLinks, TheDemoShowsTheLoadingStripOnceThePromotionDataHasCome) {
    OpenGallery();
    Tap("TabPromotionLists");
    Tap("TabLoadingStrip");
    Tap("ShowTransition");
    WaitFrames(1);
    EXPECT_FALSE(IsShown("DemoStrip")) << "no data without a host";
    EXPECT_TRUE(IsShown("LoadingStripNoHost"));

    // The server comes before the launch because its address goes into the settings, and it has to
    // live until the data has been fetched.
    TestServer server;
    Launch({.settings = {.promotionHost = server.Host()}});
    OpenGallery();
    Tap("TabPromotionLists");
    Tap("TabLoadingStrip");
    // The data takes some frames to arrive. A tap before it is ready would not show the strip.
    PlayUntil([] { return PromoIconManager::Instance().Ready(); });
    Tap("ShowTransition");
    WaitFrames(1);
    EXPECT_TRUE(IsShown("DemoStrip"));
    EXPECT_GT(Find("DemoStrip/games")->ChildCount(), 0);
}

}  // namespace
