#include <gmock/gmock.h>

#include <set>

#include "play/play_test.h"
#include "services/promotion/promo_icon_manager.h"
#include "support/network_watch.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// Which of our other apps the promotion service says the game should show.
class PromotionData : public PlayTest {
protected:
    TestServer server;

    static PromoIconManager& Manager() { return PromoIconManager::Instance(); }

    void LaunchServed(const std::string& fixture) {
        server.SetPromotionData(fixture);
        Launch({.settings = {.promotionHost = server.Host()}});
        PlayUntil([] { return Manager().Ready(); });
    }

    /// The names on a fresh draw for the loading page, "-" where a position holds nothing.
    static std::vector<std::string> Draw() {
        std::vector<std::string> names;
        for (const std::optional<PromoItemData>& item : Manager().GetLoadingPromo()) {
            names.push_back(item ? item->name : "-");
        }
        return names;
    }
};

TEST_F(PromotionData, WithoutAHostNothingIsAsked) {
    const std::size_t tried = network_watch::Tried();
    Wait(3);
    EXPECT_FALSE(Manager().Ready());
    EXPECT_EQ(network_watch::Tried(), tried);
    EXPECT_EQ(server.AllRequests(), 0);
}

TEST_F(PromotionData, TheTitleAsksOnceAndTheListsComeWhole) {
    int raised = 0;
    LaunchServed("promo_data.json");
    Manager().OnReady.Add(Find("Title"), [&raised] { ++raised; });
    EXPECT_THAT(
        server.PromotionQueries(),
        ElementsAre(MatchesRegex(R"(app_id=org\.marigold\.hospital&platform=android&ver=2&cache=[01]\.[0-9]{6})")));

    const std::vector<PromoItemData>& apps = Manager().GetMoreApps();
    ASSERT_EQ(apps.size(), 8u);
    EXPECT_EQ(apps[0].iconUri, server.Url("/files/icon_sun.png"));
    EXPECT_EQ(apps[2].link, "market://details?id=org.marigold.leaf");
    EXPECT_EQ(apps[4].name, "Plum");

    // Our own app is on both brands' lists and on none of the loading page's positions; the one favoured app left
    // to the first brand always takes its first position; the rest change from draw to draw.
    std::set<std::vector<std::string>> draws;
    for (int draw = 0; draw < 40; ++draw) {
        const std::vector<std::string> names = Draw();
        ASSERT_EQ(names.size(), 4u);
        EXPECT_EQ(names[1], "Sun");
        EXPECT_EQ(std::ranges::count(names, "Marigold Hospital"), 0);
        EXPECT_EQ(std::ranges::count(names, "-"), 0);
        draws.insert(names);
    }
    EXPECT_GT(draws.size(), 3u);
    EXPECT_EQ(Manager().GetMoreApps().size(), 8u) << "the more-apps list stays as it was";
    const std::optional<PromoItemData> first = Manager().GetLoadingPromo()[1];
    EXPECT_EQ(first->iconUri, server.Url("/files/icon_sun.png"));
    EXPECT_EQ(first->link, "market://details?id=org.marigold.sun");
    EXPECT_EQ(first->packageName, "org.marigold.sun");

    // A second reply that cannot be read leaves the first one standing.
    EXPECT_FALSE(Manager().Read(R"({"apps": [{"icon": "a"}], "loading": {"info": ["a#b#c"]}})"));
    EXPECT_TRUE(Manager().Ready());
    EXPECT_EQ(Manager().GetMoreApps().size(), 8u);
    EXPECT_EQ(Draw()[1], "Sun");
    EXPECT_EQ(raised, 0);
}

TEST_F(PromotionData, OnlyAWholeReplyMakesItReady) {
    const struct {
        const char* reply;
        bool readable;
    } cases[] = {
        {"not json", false},
        {"[1, 2]", false},
        {R"({"apps": "none"})", false},
        {R"({"loading": {"info": ["k#x#org.p"]}})", false},                          // three fields
        {R"({"loading": {"info": ["k#x#org.p#P", "k#y#org.q#Q"]}})", false},         // one key twice
        {R"({"loading": {"lm": {"slot": ["one"]}}})", false},                        // a field of another kind
        {R"({})", true},                                                             // nothing to show is still whole
        {R"({"apps": [{"name": "A"}], "loading": {"info": ["k##org.p#"]}})", true},  // empty fields count
    };
    for (const auto& [reply, readable] : cases) {
        Launch();
        int raised = 0;
        Manager().OnReady.Add(Find("Title"), [&raised] { ++raised; });
        EXPECT_EQ(Manager().Read(reply), readable) << reply;
        EXPECT_EQ(Manager().Ready(), readable) << reply;
        EXPECT_EQ(raised, readable ? 1 : 0) << reply;
    }
}

TEST_F(PromotionData, PositionsThatTheDataCannotFillStayEmpty) {
    const std::string info = R"("info": ["a#1#org.a#A", "b#2#org.b#B", "c#3#org.c#C", "me#4#org.marigold.hospital#Me",)"
                             R"( "me2#5#org.marigold.hospital#Me2"])";
    const struct {
        const char* brands;
        std::vector<std::string> draw;
    } cases[] = {
        {R"("lm": {"slot": [0, 1, 2], "high": ["a"], "random": ["me"]}, "qn": {})", {"A", "-", "-"}},  // too few
        {R"("lm": {"slot": [0, 1], "high": ["x"], "random": ["a"]}, "qn": {})", {"-", "A"}},
        {R"("lm": {"slot": [1], "high": ["zzz"]}, "qn": {"slot": [0], "high": ["b"]})", {"B", "-"}},  // no such key
        {R"("lm": {"slot": [0], "high": ["a"]}, "qn": {"slot": [0], "high": ["b"]})", {"-", "-"}},  // 0 twice, 1 never
        {R"("lm": {"slot": [5], "high": ["a"]}, "qn": {"slot": [0], "high": ["b"]})", {"B", "-"}},  // beyond the end
        {R"("lm": {"slot": [], "high": ["a"]}, "qn": {"slot": [0], "random": ["c"]})", {"C"}},      // favoured, no slot
        // Our own app, named twice and under two keys, is struck off wherever it stands.
        {R"("lm": {"slot": [0, 1, 2], "high": ["me2"], "random": ["me", "a", "me", "me2"]}, "qn": {})",
         {"A", "-", "-"}},
    };
    for (const auto& [brands, draw] : cases) {
        const std::string reply = "{\"loading\": {" + info + ", " + brands + "}}";
        ASSERT_TRUE(Manager().Read(reply)) << reply;
        EXPECT_EQ(Draw(), draw) << brands;
    }
}

}  // namespace
