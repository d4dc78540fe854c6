#pragma once

#include <string_view>
#include <vector>

/// A text broken into lines, with each letter's place in its line. Lengths are in ems.
struct TextLayout {
    struct Letter {
        char32_t code;
        float x;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    TextLayout() = default;
    /// Lines break between words and between Chinese characters; with a `longestLine` of 0, only at newlines. A word
    /// longer than a line is broken where the line ends.
    TextLayout(std::string_view utf8, float longestLine, float letterSpacing);

    std::vector<Line> lines;
    float width = 0;
    /// Whether a word was too long for a line and had to be broken.
    bool brokeAWord = false;
};
