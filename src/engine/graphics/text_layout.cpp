/*
 * Decodes UTF-8 and breaks it into lines, placing letters by their advance, kerning and spacing.
 * The constructor calls `TakeLine` until nothing is left; each call cuts its line off the front of
 * the remaining view. The widest line gives the layout its width, and one broken word marks the
 * whole layout.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/graphics/font.h"

namespace {

constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）》”’…";
constexpr std::u32string_view kNeverLast = U"(（《“‘";
/// So that a text still fits a box of exactly its own width.
constexpr float kSlack = 1e-3f;

std::u32string Decode(std::string_view utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        // The leading ones tell the kind of byte: 0 for ASCII, 1 for a continuation, more for the
        // start of a longer character. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        const int ones = std::countl_one(byte);
        if (ones != 1) {
            letters += char32_t(byte & (0x7f >> ones));
        } else if (!letters.empty()) {
            letters.back() = letters.back() << 6 | (byte & 0x3f);
        }
    }
    std::erase(letters, U'\r');
    return letters;
}

bool MayBreakBetween(char32_t left, char32_t right) {
    // Checked first, so it overrules the breaks below. As a space may not begin a line, a run of
    // spaces stays at the end of the one before.
    if (kNeverFirst.find(right) != kNeverFirst.npos || kNeverLast.find(left) != kNeverLast.npos) return false;
    return left == ' ' || left == '-' || left >= kFirstIdeograph || right >= kFirstIdeograph;
}

/// Takes as much from the front of `text` as fits one line, and at least one letter. Tells `brokeAWord` when the line
/// ends inside a word.
TextLayout::Line TakeLine(std::u32string_view& text, float longest, float spacing, bool& brokeAWord) {
    Font& font = Font::Get();
    TextLayout::Line line;
    size_t taken = 0, lastBreak = 0;
    for (float x = 0; taken < text.size() && text[taken] != '\n'; ++taken) {
        const char32_t letter = text[taken];
        if (taken > 0) {
            x += spacing + font.Kerning(text[taken - 1], letter);
            if (MayBreakBetween(text[taken - 1], letter)) lastBreak = taken;
        }
        const float advance = font.Advance(letter);
        // The first letter is taken however wide it is, or the constructor would loop for ever.
        // Spaces may stick out, as they are trimmed below. With advances of 0.5, no kerning or
        // spacing, and a limit of 2, "ab cd" overflows at "d" and goes back to the break before
        // "c".
        if (longest > 0 && x + advance > longest + kSlack && taken > 0 && letter != ' ') {
            if (lastBreak > 0) {
                taken = lastBreak;
            } else {
                brokeAWord = true;
            }
            break;
        }
        line.letters.push_back({letter, x});
        x += advance;
    }
    // Drops the letters already placed beyond the break; the next line takes them again from x =
    // 0.
    line.letters.resize(taken);
    // The newline is swallowed with its line, so one at the very end adds no empty line.
    text.remove_prefix(taken < text.size() && text[taken] == '\n' ? taken + 1 : taken);

    while (!line.letters.empty() && line.letters.back().code == ' ') line.letters.pop_back();
    // Measured after trimming, so trailing spaces do not shift aligned text.
    if (!line.letters.empty()) line.width = line.letters.back().x + font.Advance(line.letters.back().code);
    return line;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, float longestLine, float letterSpacing) {
    const std::u32string letters = Decode(utf8);
    for (std::u32string_view rest = letters; !rest.empty();) {
        lines.push_back(TakeLine(rest, longestLine, letterSpacing, brokeAWord));
        width = std::max(width, lines.back().width);
    }
}
