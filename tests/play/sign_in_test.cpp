/*
 * Follows the daily sign-in calendar through returns to the map, restarts on later days and
 * damaged saves. The simulated clock is moved between launches, and the potions in the record show
 * what was paid. The last test leaves payment aside and measures the layout of the seven day cards
 * in both languages.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/app/loading.h"
#include "core/record/save_read_info.h"
#include "core/util/time_tool.h"
#include "engine/graphics/renderer.h"
#include "play/play_test.h"

namespace {

class SignIn : public PlayTest {
protected:
    // The first calendar does not open on launch, only on coming back to the map from a room, so
    // this goes into one and leaves by its own button.
    void ReturnToTheMap() {
        Enter("MagicStation");
        Tap("BackBtn");
        WaitForRoom("SelectRoom");
    }
    void LaunchDaysLater(int days) {
        // The clock is moved as part of the restart, so the app comes up on the new day. With 0 it
        // relaunches on the same day.
        Restart([days](platform::Host& host) { *host.device.simulatedTime += days * TimeTool::kSecondsPerDay; });
        Wait(8);
    }
};

TEST_F(SignIn, TheFirstReturnToTheMapPaysOnePotionAndSavesItAtOnce) {
    Wait(8);
    EXPECT_FALSE(IsShown("AcceptBtn"));
    ReturnToTheMap();
    Wait(2.5f);
    // Taps the place rather than the object, so whatever lies on top there receives it.
    Tap(Find("AnimalYard")->XY());
    EXPECT_FALSE(Loading::IsShowing()) << "the calendar's backdrop takes the taps";
    Tap("AcceptBtn");
    // The raw string keeps its backslash, so it matches a record whose quotes are escaped on disk.
    EXPECT_TRUE(IsOnDisk(R"(FuHuoPotion\":1,)"));
    EXPECT_THAT(Host().store.GetString("signData"), testing::MatchesRegex(R"(2026-03-02T10:[0-9]{2}:[0-9]{2})"));
    Tap("AcceptBtn");
    EXPECT_EQ(Record().FuHuoPotion, 1);
    Wait(6);
    EXPECT_FALSE(IsShown("AcceptBtn"));

    LaunchDaysLater(0);
    EXPECT_FALSE(IsShown("AcceptBtn"));
}

TEST_F(SignIn, SevenDaysPayFifteenWhateverTheGapsAndThenBeginAgain) {
    ReturnToTheMap();
    // Days since the previous launch. The calendar counts claims, not dates: after gaps of 3 and
    // 30 days the next claim still goes on from the last.
    for (const int gap : {0, 1, 1, 3, 1, 30, 1}) {
        LaunchDaysLater(gap);
        Tap("AcceptBtn");
    }
    EXPECT_EQ(Record().FuHuoPotion, 15);
    EXPECT_TRUE(Reported("每日登录第7天领取的人数"));

    LaunchDaysLater(1);
    EXPECT_TRUE(IsShown("Day1/current"));
    EXPECT_FALSE(IsShown("received"));
}

TEST_F(SignIn, AChildGoneOnIntoARoomBeforeItOpensMeetsItOnlyBackOnTheMap) {
    ReturnToTheMap();
    // Short of the moment the calendar opens; 2.5 s on the map would have brought it up.
    Wait(0.5f);
    Tap("AnimalYard");
    WaitForRoom("AnimalHospital");
    Wait(5);
    EXPECT_FALSE(IsShown("AcceptBtn")) << "the yard is played undisturbed";
    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    Wait(2.5f);
    Tap("AcceptBtn");
    EXPECT_EQ(Record().FuHuoPotion, 1);
}

TEST_F(SignIn, DamagedProgressCountsAsNone) {
    ReturnToTheMap();
    // A date in another format and a negative count: both are unusable, so the claim pays the
    // single potion of day one.
    Host().store.SetString("signData", "3/2/2026 10:00 AM");
    Host().store.SetInt("signNum", -4);
    LaunchDaysLater(0);
    Tap("AcceptBtn");
    EXPECT_EQ(Record().FuHuoPotion, 1);

    // Leaving the title takes the calendar away from under its own timers.
    Tap("CloseBtn");
    Enter("SelectRoom");
    // Nothing is checked afterwards; the wait lets the timers come due with the calendar gone.
    Wait(6);
}

TEST_F(SignIn, EachDaysWordsSunsAndPotionsStandApartInsideItsCard) {
    // Top down: the day in words, the day in suns, the potions; none on another or on the card's edge.
    constexpr float kApart = 3;
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        Launch({.language = language});
        Wait(8);
        ReturnToTheMap();
        Wait(2.5f);
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(fmt::format("day {} in {}", day, language == platform::Language::english ? "en" : "zh"));
            const std::string path = fmt::format("LayerDaily/Root/Bg/Day{}/", day);
            const auto area = [&](const char* part) { return Find(path + part)->Get<Renderer>()->Bounds(); };
            // A card shows either bg or current, so the visible one gives the edge. Growing by -3
            // shrinks it, which builds the margin into the containment check.
            const Rect card = area(IsShown(path + "bg") ? "bg" : "current").Grown(-kApart);
            const Rect words = area("Day"), suns = area("Suns"), potion = area("Potion");
            for (const Rect& part : {words, suns, potion, area("Count")})
                EXPECT_TRUE(card.Contains(part.min) && card.Contains(part.max)) << part.min.y << " to " << part.max.y;
            // Heights grow upwards, so min is a part's lower edge: with the suns' top at 40, the
            // words must start at 43 or higher.
            EXPECT_GE(words.min.y, suns.max.y + kApart);
            EXPECT_GE(suns.min.y, potion.max.y + kApart);
        }
    }
}

}  // namespace
