/*
 * Turns the words of a recipe into instruments, chords and timed notes. ReadPhrase has Steps check
 * the bar lines, then walks the steps, and Keys turns each word into keys: a drum, a named note or
 * a tone of the chord that ChordAt finds for that step. The chords come from the metre's bars,
 * which ReadBarOfChords supplies, so a phrase with chord tones can be read only after them.
 * Unknown words and uneven bars throw std::invalid_argument.
 */
#include "score.h"

#include <fmt/format.h>

#include <cctype>

namespace bake::sound {
namespace {

constexpr double kHeldShare = 0.92;  // a breath between notes keeps repeated ones apart

/// Takes a letter and its sharp or flat off the front of `word`, and gives its semitones above C.
int TakePitchClass(std::string_view& word) {
    // A letter's place in the string is its number of semitones: c is 0, e is 4, f is 5, b is 11.
    // The underscores stand for the black keys and are refused as letters.
    const size_t natural = std::string_view("c_d_ef_g_a_b").find(std::tolower(word.front()));
    if (natural == word.npos || word.front() == '_') throw std::invalid_argument(fmt::format("'{}' is no note", word));
    const int accidental = word.substr(1, 1) == "#" ? 1 : word.substr(1, 1) == "b" ? -1 : 0;
    word.remove_prefix(accidental ? 2 : 1);
    // May fall outside 0 to 11: "cb" gives -1 and "b#" gives 12.
    return natural + accidental;
}

int ReadDrum(std::string_view name) {
    return Choose<int>("drum", name,
                       {{"kick", 36},
                        {"rim", 37},
                        {"snare", 38},
                        {"clap", 39},
                        {"hat", 42},
                        {"tom", 45},
                        {"cymbal", 49},
                        {"ride", 51},
                        {"jingle", 54},
                        {"cowbell", 56},
                        {"bongo", 60},
                        {"conga", 63},
                        {"shake", 70},
                        {"clave", 75},
                        {"tick", 76},
                        {"tock", 77},
                        {"triangle", 81}});
}

// `step` counts from the start of the tune, and the bars repeat after the last. With 8 steps to a
// bar and two bars, step 21 is step 5 of the first bar; if that bar holds two chords, 5 * 2 / 8
// picks the second.
const Chord& ChordAt(const Metre& metre, int step) {
    if (metre.bars.empty()) throw std::invalid_argument("chord tones need a 'chords' line above them");
    const auto& bar = metre.bars[step / metre.barSteps % metre.bars.size()];
    return bar[step % metre.barSteps * bar.size() / metre.barSteps];
}

/// The keys of a chord tone, or of the whole chord ("x"), kept close to the octave so that the voices hardly leap.
std::vector<int> ChordKeys(std::string_view word, const Chord& chord, int octave) {
    const int c = 12 * (octave + 1);
    // In a chord without a seventh the third value is 12, the root an octave up.
    const auto [third, fifth, seventh] = chord.above;
    if (word == "x") {
        // Folds a tone into the twelve keys from c - 5 to c + 6. In octave 4 a G chord becomes 59,
        // 62 and 55, and a G7 has 65 in place of 55, so it sounds without its root.
        const auto near = [&](int above) { return c - 5 + (chord.root + above + 5) % 12; };
        return {near(third), near(fifth), near(seventh)};
    }
    // Roots above G drop an octave, which keeps them between c - 4 and c + 7: in octave 4, A is 57
    // and not 69.
    const int root = c + chord.root - (chord.root > 7 ? 12 : 0);
    return {root + Choose<int>("chord tone", word,
                               {{"1", 0}, {"3", third}, {"5", fifth}, {"7", seventh}, {"8", 12}, {"10", 12 + third}})};
}

std::vector<int> Keys(std::string_view word, const Metre& metre, const Playing& playing, int step) {
    if (playing.drums) return {ReadDrum(word)};
    if (word == "x" || std::isdigit(word.front())) {
        return ChordKeys(word, ChordAt(metre, playing.firstBar * metre.barSteps + step), playing.octave);
    }
    // Leaves only the octave in `word`: "c#4" gives pitch class 1, then 12 * 5 + 1 = 61. The
    // octave in `playing` affects chord tones only.
    const int pitchClass = TakePitchClass(word);
    return {12 * (static_cast<int>(Number(word, 0, 8)) + 1) + pitchClass};
}

/// The line's steps without its bar lines, each of which must stand where a bar ends.
Words Steps(const Words& line, int barSteps) {
    Words steps;
    int bar = 0;
    const auto endBar = [&] {
        // Compares the running total, so a bar that is too short or too long is caught at its own
        // bar line. With barSteps 0 the bar lines are not checked.
        if (const int extra = steps.size() - ++bar * barSteps; barSteps && extra) {
            throw std::invalid_argument(fmt::format("bar {} has {} steps, not {}", bar, barSteps + extra, barSteps));
        }
    };
    for (const std::string& word : line) {
        if (word == "|") {
            endBar();
        } else {
            steps.push_back(word);
        }
    }
    // The last bar ends with the line and must be full as well, so where bars are counted a
    // closing "|" would open an empty bar and throw.
    endBar();
    if (steps.empty()) throw std::invalid_argument("no notes after ':'");
    return steps;
}

// Stresses the first step of a bar most and the odd steps least; without bars, all notes are
// equally strong.
int Velocity(const Metre& metre, int step) {
    if (metre.barSteps == 0) return 88;
    return step % metre.barSteps == 0 ? 92 : step % 2 == 0 ? 84 : 77;
}

}  // namespace

int ReadInstrument(std::string_view name) {
    return Choose<int>(
        "instrument", name,
        {{"piano", 0},     {"epiano", 4},     {"harpsichord", 6},   {"celesta", 8},     {"glockenspiel", 9},
         {"musicbox", 10}, {"vibes", 11},     {"marimba", 12},      {"xylophone", 13},  {"bells", 14},
         {"organ", 16},    {"accordion", 21}, {"harmonica", 22},    {"guitar", 24},     {"jazzguitar", 26},
         {"bass", 32},     {"ebass", 33},     {"violin", 40},       {"cello", 42},      {"pizzicato", 45},
         {"harp", 46},     {"timpani", 47},   {"strings", 49},      {"choir", 52},      {"trumpet", 56},
         {"trombone", 57}, {"tuba", 58},      {"mutedtrumpet", 59}, {"horn", 60},       {"oboe", 68},
         {"bassoon", 70},  {"clarinet", 71},  {"flute", 73},        {"recorder", 74},   {"panflute", 75},
         {"whistle", 78},  {"ocarina", 79},   {"square", 80},       {"calliope", 82},   {"pad", 89},
         {"banjo", 105},   {"koto", 107},     {"kalimba", 108},     {"steeldrum", 114}, {"drums", kDrumKit}});
}

std::vector<Chord> ReadBarOfChords(std::string_view word) {
    std::vector<Chord> bar;
    for (std::string_view name : Split(word, ',')) {
        // Cuts the root off `name`, so that the rest is the kind: "bbm7" is root 10 and "m7". The
        // wrap turns the -1 of "cb" into 11.
        const int root = (TakePitchClass(name) + 12) % 12;
        bar.push_back(
            {root,
             Choose<std::array<int, 3>>(
                 "kind of chord", name,
                 {{"", {4, 7, 12}}, {"m", {3, 7, 12}}, {"7", {4, 7, 10}}, {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}}})});
    }
    if (bar.empty()) throw std::invalid_argument("a bar has no chord");
    return bar;
}

std::vector<Note> ReadPhrase(const Words& line, const Metre& metre, const Playing& playing) {
    const Words steps = Steps(line, metre.barSteps);
    // Zero bars means the line is played once. Otherwise it repeats or is cut to fit: 16 steps
    // with bars=4 and 8 steps to a bar are played twice, and chord tones follow the chords of the
    // later bars.
    const int count = playing.bars ? playing.bars * metre.barSteps : steps.size();
    const auto wordAt = [&](int step) -> const std::string& { return steps[step % steps.size()]; };
    // Swing delays the odd steps: at 0.5 with steps of 0.3 s, step 1 comes at 0.45 s and step 2
    // still at 0.6 s.
    const auto timeOf = [&](int step) { return (step + step % 2 * metre.swing) * metre.stepSeconds; };

    std::vector<Note> notes;
    for (int step = 0; step < count; ++step) {
        // A "-" is skipped because the note before it has already counted it; after a rest it is
        // silent too.
        if (wordAt(step) == "." || wordAt(step) == "-") continue;
        // "c4 - - ." ends at step 3. A hold stops at the end of the phrase and doesn't wrap round
        // to its beginning.
        int end = step + 1;
        while (end < count && wordAt(end) == "-") ++end;
        for (const std::string& word : Split(wordAt(step), '+')) {
            for (const int key : Keys(word, metre, playing, step)) {
                // Taken between two swung times, so an even step lasts longer than an odd one when
                // there is swing.
                const double seconds = (timeOf(end) - timeOf(step)) * kHeldShare;
                notes.push_back({timeOf(step), seconds, key + playing.shift, Velocity(metre, step)});
            }
        }
    }
    return notes;
}

}  // namespace bake::sound
