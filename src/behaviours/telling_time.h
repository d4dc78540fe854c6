#pragma once

#include <map>
#include <string>
#include <vector>

#include "interaction/tap_target.h"

struct AudioClip;

/// A clock that says the time aloud when it is tapped, as a row of recorded words, in Chinese or in English.
class TellingTime : public MyCollButton {
public:
    using Words = std::vector<std::string>;

    /// True while the clock is silent; a tap while it speaks is not heard.
    bool isFinished = true;

    void Start() override;
    /// Showing its room again lets it speak, also when the room was hidden in the middle of a sentence.
    void OnEnable() override { isFinished = true; }
    void Check(Problems& problems) const override;

    void TellTime();

    /// The words for a time of day, `hour` 0 to 23 and `minute` 0 to 59.
    static Words SpeakTime(int hour, int minute, bool iszh);
    /// The words for one number of 0 to 99.
    static Words GetSayNumber(bool iszh, int number);
    /// Where the clip of a word lies.
    static std::string ClipPath(const std::string& word, bool iszh);

private:
    /// Every word's clip, by its path, shared by all clocks and filled by the first one that starts.
    static std::map<std::string, const AudioClip*>& audioClips();

    Routine Tell();
};
