#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "dsp.h"
#include "score.h"

namespace bake::sound {

/// A fault in a recipe file, with the line it is on.
struct RecipeError : std::runtime_error {
    RecipeError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

enum class Source { sine, reed, buzz, noise, wood, metal, glass, bubbles, crackle, voice, notes };

/// A regular wavering of pitch (in semitones) or of level (from 0 to 1).
struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// One line of a recipe: a source of sound, its shaping, and the moments at which it starts.
struct Layer {
    Source source = Source::sine;
    std::vector<double> starts;  ///< seconds
    double seconds = 0;
    bool steady = false;  ///< fills a whole loop, so it must end as it begins

    float gain = 0;  ///< decibels against the other layers, which all start out equally loud
    float pan = 0;
    float climb = 0;  ///< semitones added at each further start
    float fade = 0;   ///< decibels lost at each further start
    Curve pitch{{440}};
    Curve level;
    Curve band, lowpass;
    float q = 1;
    Wobble vibrato, tremolo;
    float fm = 0;     ///< sine: how strongly its octave modulates it
    float rate = 20;  ///< bubbles and crackle: grains a second

    std::string vowels = "a";
    float size = 1;  ///< of the throat: 1 is a grown-up, 0.6 a baby
    float breath = 0.1f;

    std::vector<int> instruments;            ///< taken in turn by the starts
    std::vector<std::vector<Note>> phrases;  ///< the notes of each start
};

enum class Form { sound, loop, song, music };

/// Everything that makes one clip.
struct Recipe {
    std::string name;
    int line = 0;
    std::string text;  ///< the recipe's own lines: the clip depends on nothing else
    Form form = Form::sound;
    double loopSeconds = 0;  ///< 0 for a sound that plays once
    float room = 0.12f;
    std::vector<Layer> layers;
};

/// Reads the recipes of one file. Throws RecipeError.
std::vector<Recipe> ReadRecipes(const std::string& text);

}  // namespace bake::sound
