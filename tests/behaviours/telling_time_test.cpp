/*
 * Checks the list of words that speaks a time, row by row from a table. Chinese keeps the 24-hour
 * clock, says midnight as "24" and builds numbers from tens and units, so 37 is "3", "10", "7".
 * English uses "am" and "pm", turns 14 into 2 but leaves 0 and 12 alone, and says 37 as "30", "7"
 * and 15 as one word.
 */
#include "behaviours/telling_time.h"

#include <gmock/gmock.h>

using testing::ElementsAreArray;

namespace {

struct Telling {
    int hour, minute;
    bool iszh;
    TellingTime::Words words;
};

const Telling kTellings[] = {
    {8, 5, true, {"time", "8", "dian", "5", "fen"}},
    {14, 37, true, {"time", "10", "4", "dian", "3", "10", "7", "fen"}},
    {20, 20, true, {"time", "2", "10", "dian", "2", "10", "fen"}},
    {0, 30, true, {"time", "24", "dian", "3", "10", "fen"}},
    {11, 11, true, {"time", "10", "1", "dian", "10", "1", "fen"}},
    {10, 10, true, {"time", "10", "dian", "10", "fen"}},
    // A full hour ends with "dian": the rule for 0 would say "24" minutes.
    {0, 0, true, {"time", "24", "dian"}},
    {15, 0, true, {"time", "10", "5", "dian"}},
    {14, 37, false, {"now", "2", "30", "7", "pm"}},
    {0, 15, false, {"now", "0", "15", "am"}},
    {12, 45, false, {"now", "12", "40", "5", "pm"}},
    {0, 0, false, {"now", "0", "0", "am"}},
    {12, 0, false, {"now", "12", "0", "pm"}},
    {23, 59, false, {"now", "11", "50", "9", "pm"}},
    {11, 20, false, {"now", "11", "20", "am"}},
};

TEST(TellingTime, SaysTheTimeInTheWordsOfEachLanguage) {
    // The names bind by position, so they must follow the order of the fields in Telling.
    for (const auto& [hour, minute, iszh, words] : kTellings) {
        EXPECT_THAT(TellingTime::SpeakTime(hour, minute, iszh), ElementsAreArray(words))
            << hour << ":" << minute << (iszh ? " in Chinese" : " in English");
    }
}

}  // namespace
