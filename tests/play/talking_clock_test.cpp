/*
 * Taps the talking clock and compares the words it speaks, in order, with the time that the game
 * was given. Each test goes through TapTheClock, which empties the trace just before the tap, so
 * that WordsHeard returns only what followed it. Reading the trace empties it again.
 */
#include <gmock/gmock.h>

#include "play/play_test.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Long enough for the longest sentence here, the eight words of 14:37, to end before the words are
// read.
constexpr float kSentenceSeconds = 6;

class TalkingClock : public PlayTest {
protected:
    void TapTheClock() {
        Enter("School", 1);
        Reveal("TalkingClock");
        TakeTrace();
        Tap("TalkingClock");
    }

    /// The words heard since the last look, in order.
    std::vector<std::string> WordsHeard() {
        std::vector<std::string> words;
        for (const std::string& sound : TakeTrace().sounds) {
            if (sound.starts_with("sd_") || sound.starts_with("en_sd_")) words.push_back(sound);
        }
        return words;
    }
};

TEST_F(TalkingClock, SaysTheTimeWordByWordAndIgnoresTapsWhileItSpeaks) {
    TapTheClock();  // 10:00 in the morning
    // Still inside the sentence: had the next tap counted, more than four words would be heard.
    Wait(0.3f);
    Tap("TalkingClock");
    Wait(kSentenceSeconds);
    EXPECT_THAT(WordsHeard(), ElementsAre("en_sd_now", "en_sd_10", "en_sd_0", "en_sd_am"));

    Tap("TalkingClock");
    Wait(kSentenceSeconds);
    EXPECT_THAT(WordsHeard(), ElementsAre("en_sd_now", "en_sd_10", "en_sd_0", "en_sd_am"));
}

TEST_F(TalkingClock, SpeaksChineseInAChineseGame) {
    Quit();
    // 14:37 is spoken as 10, 4 and 3, 10, 7: a digit before ten multiplies it.
    Launch({.language = platform::Language::chinese, .now = platform::ParseLocalTime("2026-03-02T14:37")});
    TapTheClock();
    Wait(kSentenceSeconds);
    EXPECT_THAT(WordsHeard(),
                ElementsAreArray({"sd_time", "sd_10", "sd_4", "sd_dian", "sd_3", "sd_10", "sd_7", "sd_fen"}));
}

TEST_F(TalkingClock, SpeaksAgainAfterItsFloorWasHiddenMidSentence) {
    TapTheClock();
    Wait(0.2f);
    const Ref<Object> floor = Find("YiCeng");
    floor->SetActive(false);
    Wait(kSentenceSeconds);
    floor->SetActive(true);
    // Drops whatever was said around the hiding.
    WordsHeard();

    Tap("TalkingClock");
    Wait(kSentenceSeconds);
    EXPECT_THAT(WordsHeard(), ElementsAre("en_sd_now", "en_sd_10", "en_sd_0", "en_sd_am"));
}

}  // namespace
