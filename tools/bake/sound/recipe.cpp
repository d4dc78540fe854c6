/*
 * Parses the text of a recipe file into Recipe values. ReadRecipes walks the lines: an unindented
 * one starts a RecipeReader, indented ones add chords or layers to it, and the next heading or the
 * end of the text finishes it. For each line an Options holds the key=value words; the readers
 * take out the keys that suit the form and source, and a key left over is an error. Parsing faults
 * are thrown as std::invalid_argument and leave ReadRecipes as a RecipeError with the line number.
 */
#include "recipe.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>

namespace bake::sound {
namespace {

constexpr float kLongestSeconds = 120;
// The upper limit stays below the 14400 Hz at which Filter::Tune caps its frequency, so a filter
// set to a value from a recipe is not capped.
constexpr float kLowestHertz = 5, kHighestHertz = 14000;

/// The key=value words of a line. Each is taken once, so whatever is left over was misspelt.
class Options {
public:
    // `first` skips the words that are read by position. A key given twice is refused here,
    // because emplace doesn't replace an entry.
    Options(const Words& words, size_t first) {
        for (size_t i = first; i < words.size(); ++i) {
            const Words pair = Split(words[i], '=');
            if (pair.size() != 2 || !values_.emplace(pair[0], pair[1]).second) {
                throw std::invalid_argument("expected a new key=value, not '" + words[i] + "'");
            }
        }
    }

    // Removes the entry, which is how RequireAllTaken can tell the known keys from the unknown.
    std::optional<std::string> Take(const std::string& key) {
        auto entry = values_.extract(key);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    // Without the key the number keeps its value, so the defaults are those set in Layer, Recipe
    // or by the caller.
    template <class T>
    void Read(const std::string& key, T& number, float least, float most) {
        if (const auto value = Take(key)) number = Number(*value, least, most);
    }

    void Read(const std::string& key, Curve& curve, float least, float most) {
        const auto value = Take(key);
        if (!value) return;
        // Drops the default points first; otherwise "pitch=880,660" would start with the 440 that
        // Layer sets.
        curve = {};
        for (const std::string& point : Split(*value, ',')) curve.points.push_back(Number(point, least, most));
        if (curve.Empty()) throw std::invalid_argument(key + " has no values");
    }

    // The value is a rate in hertz and a depth, so "vibrato=5,0.5" wavers five times a second by
    // half a semitone.
    void Read(const std::string& key, Wobble& wobble, float deepest) {
        const auto value = Take(key);
        if (!value) return;
        const Words pair = Split(*value, ',');
        if (pair.size() != 2) throw std::invalid_argument(key + " takes a rate and a depth");
        wobble = {Number(pair[0], 0, 500), Number(pair[1], 0, deepest)};
    }

    void RequireAllTaken() const {
        if (!values_.empty()) throw std::invalid_argument("'" + values_.begin()->first + "' is no option here");
    }

private:
    std::map<std::string, std::string> values_;
};

/// Builds one recipe from its heading and the indented lines below it.
class RecipeReader {
public:
    RecipeReader(const Words& heading, int line) {
        if (heading.size() < 2) throw std::invalid_argument("expected a form and a name, as in 'sound click1'");
        recipe_.form =
            Choose<Form>("form", heading[0],
                         {{"sound", Form::sound}, {"loop", Form::loop}, {"song", Form::song}, {"music", Form::music}});
        recipe_.name = heading[1];
        recipe_.line = line;
        if (!std::ranges::all_of(recipe_.name, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
            throw std::invalid_argument("a name is made of letters, digits and '_'");
        }
        Options options(heading, 2);
        // Only a loop states its length. A tune gets it from its chords, and for a sound the key
        // stays untaken and is refused.
        if (recipe_.form == Form::loop) options.Read("length", recipe_.loopSeconds, 0.1f, kLongestSeconds);
        // Has to come before "room" is read, because it sets the tunes' own default, which the
        // option may then replace.
        if (IsTune()) ReadMetre(options);
        options.Read("room", recipe_.room, 0, 1);
        options.RequireAllTaken();
    }

    // Handles one indented line, which must have at least one word. A layer line reads "start
    // source length key=value ...", or for notes "start notes instrument key=value ... : steps".
    void AddLine(const Words& words) {
        if (IsTune() && words[0] == "chords") return AddChords(words);
        if (words.size() < 3) throw std::invalid_argument("expected a start, a source and its length or instrument");
        // The search begins after the three fixed words, which the size check above guarantees.
        // Without a colon it gives the end, and then all further words are options.
        const auto colon = std::ranges::find(words.begin() + 3, words.end(), ":");
        Options options(Words(words.begin(), colon), 3);
        Layer& layer = recipe_.layers.emplace_back();
        layer.source = Choose<Source>("source", words[1],
                                      {{"sine", Source::sine},
                                       {"reed", Source::reed},
                                       {"buzz", Source::buzz},
                                       {"noise", Source::noise},
                                       {"wood", Source::wood},
                                       {"metal", Source::metal},
                                       {"glass", Source::glass},
                                       {"bubbles", Source::bubbles},
                                       {"crackle", Source::crackle},
                                       {"voice", Source::voice},
                                       {"notes", Source::notes}});
        if ((layer.source == Source::notes) != (colon != words.end())) {
            throw std::invalid_argument("'notes', and nothing else, ends with ' : ' and a line of notes");
        }
        // Goes first, because ReadNotes makes one phrase for each start found here.
        ReadPlacing(layer, words[0], options);
        if (layer.source == Source::notes) {
            ReadNotes(layer, words[2], Words(colon + 1, words.end()), options);
        } else {
            ReadSynthesis(layer, words[2], options);
        }
        options.RequireAllTaken();
    }

    // Gets the line after its comment is cut off, and no blank lines, so that editing a comment
    // leaves the recipe's text as it was.
    void Remember(const std::string& line) { recipe_.text += line + '\n'; }

    Recipe Finish() {
        if (recipe_.layers.empty()) throw RecipeError(recipe_.line, recipe_.name + " has no layers");
        // The length is still 0 if a loop has no "length" or a tune has no bars of chords. The
        // error names the heading's line, since no single line below is at fault.
        if (recipe_.form != Form::sound && recipe_.loopSeconds == 0) {
            throw RecipeError(recipe_.line, recipe_.name + (IsTune() ? " needs chords" : " needs a length"));
        }
        return recipe_;
    }

private:
    bool IsTune() const { return recipe_.form == Form::song || recipe_.form == Form::music; }

    void ReadMetre(Options& options) {
        float tempo = 100;
        metre_.barSteps = 8;
        recipe_.room = 0.3f;
        options.Read("tempo", tempo, 30, 300);
        options.Read("steps", metre_.barSteps, 1, 32);
        options.Read("swing", metre_.swing, 0, 0.5f);
        // A step is half a beat: tempo 100 gives steps of 0.3 s, and eight of them make a bar of
        // 2.4 s.
        metre_.stepSeconds = 30 / tempo;
    }

    // Each word is one bar, and further "chords" lines append to the tune. Layers already read
    // keep the starts and phrases they got from the bars known then, so chords belong above the
    // layers.
    void AddChords(const Words& words) {
        for (size_t i = 1; i < words.size(); ++i) metre_.bars.push_back(ReadBarOfChords(words[i]));
        recipe_.loopSeconds = metre_.bars.size() * metre_.BarSeconds();
    }

    void ReadPlacing(Layer& layer, const std::string& starts, Options& options) const {
        int times = 1;
        double every = 0.1;
        options.Read("times", times, 1, 200);
        options.Read("every", every, 0.001f, kLongestSeconds);
        for (const std::string& word : Split(starts, ',')) {
            // Tunes count bars from 1: with bars of 2.4 s, "3" starts at 4.8 s. Other forms give
            // seconds.
            const double start = IsTune() ? (Number(word, 1, metre_.bars.size()) - 1) * metre_.BarSeconds()
                                          : Number(word, 0, kLongestSeconds);
            // "0,2" with times=3 and every=0.5 gives 0, 0.5, 1, 2, 2.5, 3. The order matters,
            // because climb, fade and the choice of instrument go by a start's place in this list.
            for (int i = 0; i < times; ++i) layer.starts.push_back(start + i * every);
        }
        if (layer.starts.empty()) throw std::invalid_argument("the layer has no start");
        options.Read("gain", layer.gain, -40, 20);
        options.Read("climb", layer.climb, -24, 24);
        options.Read("fade", layer.fade, -20, 20);
        // Only music has two channels to pan between; elsewhere the key is refused as left over.
        if (recipe_.form == Form::music) options.Read("pan", layer.pan, -1, 1);
    }

    void ReadNotes(Layer& layer, const std::string& instruments, const Words& line, Options& options) const {
        // A copy, because "step" changes the step length for this layer alone.
        Metre metre = metre_;
        Playing playing;
        options.Read("shift", playing.shift, -36, 36);
        if (IsTune()) {
            options.Read("bars", playing.bars, 1, metre.bars.size());
            options.Read("octave", playing.octave, 1, 7);
        } else {
            options.Read("step", metre.stepSeconds, 0.01f, 4);
        }
        for (const std::string& name : Split(instruments, ',')) layer.instruments.push_back(ReadInstrument(name));
        if (layer.instruments.empty()) throw std::invalid_argument("the notes have no instrument");
        playing.drums = layer.instruments.front() == kDrumKit;
        for (const double start : layer.starts) {
            // Adding a half before the fraction is cut rounds to the nearest bar, so a quotient of
            // 1.9999 still means bar 2, counted from 0. The phrase takes its chords from there.
            if (IsTune()) playing.firstBar = start / metre.BarSeconds() + 0.5;
            layer.phrases.push_back(ReadPhrase(line, metre, playing));
        }
    }

    void ReadSynthesis(Layer& layer, const std::string& length, Options& options) const {
        layer.seconds = Number(length, 0.005f, kLongestSeconds);
        // Only a length exactly equal to the loop's counts as steady. A sound has a loop length of
        // 0, so none of its layers are.
        layer.steady = layer.seconds == recipe_.loopSeconds;
        options.Read("pitch", layer.pitch, kLowestHertz, kHighestHertz);
        options.Read("band", layer.band, kLowestHertz, kHighestHertz);
        options.Read("lowpass", layer.lowpass, kLowestHertz, kHighestHertz);
        options.Read("q", layer.q, 0.3f, 60);
        options.Read("vibrato", layer.vibrato, 24);
        options.Read("tremolo", layer.tremolo, 1);
        // A named shape replaces the level curve, and "level" beside it is refused because it is
        // never taken. The points are evenly spaced: the eight of "hit" lie 0.1 s apart in a layer
        // of 0.7 s.
        if (const auto shape = options.Take("shape")) {
            layer.level.points = Choose<std::vector<float>>("shape", *shape,
                                                            {{"hit", {1, 0.55f, 0.3f, 0.16f, 0.08f, 0.035f, 0.012f, 0}},
                                                             {"swell", {0, 0.5f, 0.9f, 1, 0.8f, 0.35f, 0}},
                                                             {"rise", {0, 0.1f, 0.25f, 0.45f, 0.7f, 1, 0}},
                                                             {"hold", {0, 1, 1, 1, 1, 1, 1, 0.9f, 0.6f, 0}}});
        } else {
            options.Read("level", layer.level, 0, 1);
        }
        if (layer.source == Source::sine) options.Read("fm", layer.fm, 0, 10);
        if (layer.source == Source::bubbles || layer.source == Source::crackle)
            options.Read("rate", layer.rate, 1, 2000);
        if (layer.source == Source::voice) ReadVoice(layer, options);
    }

    static void ReadVoice(Layer& layer, Options& options) {
        // Without "say" the layer keeps its default vowel, which then passes the same check.
        layer.vowels = options.Take("say").value_or(layer.vowels);
        if (layer.vowels.find_first_not_of("aeioumr") != std::string::npos) {
            throw std::invalid_argument("a voice can say a, e, i, o, u, m and r");
        }
        options.Read("size", layer.size, 0.3f, 3);
        options.Read("breath", layer.breath, 0, 1);
    }

    Recipe recipe_;
    Metre metre_;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    std::optional<RecipeReader> reader;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A '#' inside a word is a sharp; only one that begins a word opens a comment.
        line = line.substr(0, line.starts_with('#') ? 0 : line.find(" #"));
        const Words words = Split(line, ' ');
        if (words.empty()) continue;
        try {
            if (!line.starts_with(' ')) {
                // A recipe is complete only when the next heading appears. A RecipeError from
                // Finish is no std::invalid_argument, so it passes the handler below with its own
                // line number.
                if (reader) recipes.push_back(reader->Finish());
                reader = RecipeReader(words, number);
            } else if (reader) {
                reader->AddLine(words);
            } else {
                throw std::invalid_argument("a layer needs a heading above it");
            }
        } catch (const std::invalid_argument& error) {
            throw RecipeError(number, error.what());
        }
        // The reader exists by now: without one, the line has either started it or thrown.
        reader->Remember(line);
    }
    // The last recipe has no heading after it to finish it.
    if (reader) recipes.push_back(reader->Finish());
    return recipes;
}

}  // namespace bake::sound
