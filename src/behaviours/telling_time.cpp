/*
 * Speaks the time of day by playing short recorded clips one after another. The first clock to
 * start loads the clips of both languages into a shared map, keyed by path. A tap runs Tell, which
 * turns the device's clock into an hour and a minute, has SpeakTime build the list of words, and
 * plays the clip of each word that has one. The flag isFinished keeps a second tap from starting
 * another sentence over the first.
 */
#include "behaviours/telling_time.h"

#include <array>
#include <string_view>

#include "core/app/dont_destory.h"
#include "core/sound/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/per_run.h"
#include "engine/runtime.h"
#include "platform/host.h"

REGISTER(TellingTime);

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Chinese numbers are put together from digits and "10", so few clips are needed: 35 is "3", "10",
// "5". Zero is said with the clip "24".
constexpr std::array<std::string_view, 14> kChineseWords = {"time", "dian", "fen", "1", "2", "3",  "4",
                                                            "5",    "6",    "7",   "8", "9", "10", "24"};
// Hours are said as 0 to 12 and minutes as 0 to 59, so 0 to 20 and the tens up to 50 are enough. A
// new word in SpeakTime or GetSayNumber has to be listed here too, or it is neither checked nor
// loaded.
constexpr std::array<std::string_view, 27> kEnglishWords = {"now", "am", "pm", "0",  "1",  "2",  "3",  "4",  "5",
                                                            "6",   "7",  "8",  "9",  "10", "11", "12", "13", "14",
                                                            "15",  "16", "17", "18", "19", "20", "30", "40", "50"};

void Append(TellingTime::Words& words, const TellingTime::Words& more) {
    words.insert(words.end(), more.begin(), more.end());
}

/// The paths of the clips of every word that the clock can say.
std::vector<std::string> EveryClipPath() {
    std::vector<std::string> paths;
    for (const std::string_view word : kChineseWords) paths.push_back(TellingTime::ClipPath(std::string(word), true));
    for (const std::string_view word : kEnglishWords) paths.push_back(TellingTime::ClipPath(std::string(word), false));
    return paths;
}

}  // namespace

std::map<std::string, const AudioClip*>& TellingTime::audioClips() {
    return PerRun<std::map<std::string, const AudioClip*>>();
}

void TellingTime::Start() {
    MyCollButton::Start();
    if (audioClips().empty()) {
        for (const std::string& path : EveryClipPath()) audioClips()[path] = AudioClip::Load(path);
    }
    OnMouseClick.Add(this, &TellingTime::TellTime);
}

void TellingTime::Check(Problems& problems) const {
    for (const std::string& path : EveryClipPath()) {
        if (!AudioClip::Load(path)) problems.Add("the clock has no clip " + path);
    }
}

void TellingTime::TellTime() {
    if (isFinished) Run(Tell());
}

Routine TellingTime::Tell() {
    isFinished = false;
    // Adding a day before the second remainder keeps the result in range for a negative reading:
    // -1 becomes 86399, which is 23:59.
    const auto daySeconds =
        static_cast<int>((Engine::Host().device.Now() % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
    const bool iszh = DontDestory::Iszh();
    // The words are fixed before the first one plays, so a minute that passes during the sentence
    // doesn't change it.
    for (const std::string& word : SpeakTime(daySeconds / 3600, daySeconds / 60 % 60, iszh)) {
        // A word without its clip is left out, and the sentence goes on.
        const auto clip = audioClips().find(ClipPath(word, iszh));
        if (clip == audioClips().end() || !clip->second) continue;
        AudioManager::Instance()->PlaySound(*clip->second, true, false);
        // Waiting for the length of the clip keeps the words from sounding over each other.
        co_await Seconds(static_cast<float>(clip->second->seconds));
    }
    isFinished = true;
}

TellingTime::Words TellingTime::SpeakTime(int hour, int minute, bool iszh) {
    Words words;
    if (iszh) {
        words.push_back("time");
        Append(words, GetSayNumber(true, hour));
        words.push_back("dian");
        // At a full hour the Chinese sentence ends with the hour: "24" would name minutes here.
        if (minute == 0) return words;
        Append(words, GetSayNumber(true, minute));
        words.push_back("fen");
    } else {
        words.push_back("now");
        // 13 to 23 become 1 to 11, while 0 and 12 stay: 0:05 is "now", "0", "5", "am", and 21:35
        // is "now", "9", "30", "5", "pm".
        Append(words, GetSayNumber(false, hour > 12 ? hour - 12 : hour));
        Append(words, GetSayNumber(false, minute));
        words.push_back(hour < 12 ? "am" : "pm");
    }
    return words;
}

TellingTime::Words TellingTime::GetSayNumber(bool iszh, int number) {
    const std::string tens = std::to_string(number / 10), units = std::to_string(number % 10);
    Words words;
    if (iszh) {
        if (number == 0) return {"24"};
        if (number <= 10) return {std::to_string(number)};
        // From 11 to 19 the ten is said without a digit before it: 15 is "10", "5", but 20 is "2",
        // "10".
        if (number >= 20) words.push_back(tens);
        words.push_back("10");
    } else {
        if (number <= 20) return {std::to_string(number)};
        words.push_back(tens + "0");
    }
    if (number % 10 != 0) words.push_back(units);
    return words;
}

// The prefix keeps the languages apart in the shared map, where both have words such as "1".
std::string TellingTime::ClipPath(const std::string& word, bool iszh) {
    return (iszh ? "time/sd_" : "time/en_sd_") + word;
}
