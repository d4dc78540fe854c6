#pragma once

#include <array>

#include "words.h"

namespace bake::sound {

constexpr int kDrumKit = -1;

/// A key of an instrument, held for a while. Times are seconds from the start of its phrase.
struct Note {
    double start, seconds;
    int key, velocity;
};

/// A root (0 is C) and the semitones from it up to the third, the fifth and the seventh (or the octave).
struct Chord {
    int root;
    std::array<int, 3> above;
};

/// The grid that notes are written on, and the chords that lie over it.
struct Metre {
    double stepSeconds = 0.1;
    int barSteps = 0;  ///< 0 in an effect, which has no bars
    float swing = 0;   ///< how much of a step every second step comes late
    std::vector<std::vector<Chord>> bars;

    double BarSeconds() const { return stepSeconds * barSteps; }
};

/// How a line of notes is to be played.
struct Playing {
    int firstBar = 0;
    int bars = 0;    ///< repeats the line until it fills so many bars; 0 plays it once
    int octave = 4;  ///< of the chord tones
    int shift = 0;   ///< semitones
    bool drums = false;
};

/// The soundfont's program for an instrument's name, or kDrumKit.
int ReadInstrument(std::string_view name);

/// "Am" is a bar of A minor; "F,G7" gives half a bar to each.
std::vector<Chord> ReadBarOfChords(std::string_view word);

/// Turns a line such as "c5 - e5+g5 . | 1 5 x ." into notes. Throws std::invalid_argument.
std::vector<Note> ReadPhrase(const Words& line, const Metre& metre, const Playing& playing);

}  // namespace bake::sound
