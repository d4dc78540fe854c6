/*
 * Runs a script of commands against one player and answers each with a line of JSON. A line is
 * split into words, the first word picks an entry of the command table, and that entry's function
 * acts on the player and fills the answer. Functions report failure by throwing; the loop turns
 * the exception into an "error" member and goes on with the next line. The usage texts in the
 * table serve as syntax, help and argument check at once, so a change to one changes all three.
 */
#include "playtest/script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/graphics/screen.h"
#include "playtest/aim.h"
#include "playtest/lookbook.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/progress.h"
#include "playtest/save_journal.h"

namespace {

/// The words of one command. A word with spaces in it is written in double quotes.
class Words {
public:
    // A bare word is taken as it is, a quoted one without its quotes: type Name "two words" gives
    // three words.
    explicit Words(const std::string& line) {
        std::istringstream in(line);
        for (std::string word; in >> std::quoted(word);) words_.push_back(word);
    }

    int Count() const { return words_.size(); }
    // Does not check the index. Run compares the number of words with the usage before it calls a
    // command, so required arguments can be read directly, but an optional one needs a look at
    // Count first.
    const std::string& Text(int index) const { return words_[index]; }

    // The fallback stands only for a missing word; one that is there but malformed or out of range
    // throws. The upper limit also keeps the value within an int, which some callers convert it
    // to, dropping any fraction.
    float Number(int index, float fallback = 0) const {
        if (index >= Count()) return fallback;
        const std::optional<float> number = ParseNumber(Text(index));
        if (!number || *number < 0 || *number > kLargestNumber) {
            throw PlayError(fmt::format("'{}' is not a number from 0 to {}", Text(index), kLargestNumber));
        }
        return *number;
    }

    Vec2 Point(int index) const {
        const std::optional<Vec2> point = ParsePoint(Text(index));
        if (!point) throw PlayError("'" + Text(index) + "' is not a point x,y");
        return *point;
    }

    Target Aimed(int index) const {
        const std::string& word = Text(index);
        if (const auto point = ParsePoint(word)) return *point;
        if (const auto pixel = word.starts_with('@') ? ParsePoint(word.substr(1)) : std::nullopt) {
            // Scripts count pixels from the top, Target::Pixel from the bottom: on a screen 768
            // high, @100,50 becomes 100,718. A word with @ that does not parse as a point is taken
            // as a name.
            return Target::Pixel{{pixel->x, Screen::Height() - pixel->y}};
        }
        return word;
    }

private:
    static constexpr float kLargestNumber = 1e6f;

    // The whole text has to be used up, so "12px" is refused. The test for a finite value is
    // needed because from_chars also accepts "inf" and "nan".
    static std::optional<float> ParseNumber(std::string_view text) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number)
                                                                                  : std::nullopt;
    }

    static std::optional<Vec2> ParsePoint(std::string_view text) {
        // The order matters: x is cut off the front of the text first, and y is then read from
        // what is left after the comma. "3,4,5" is no point, since "4,5" is no number.
        const auto x = ParseNumber(TakeUntil(text, ',')), y = ParseNumber(text);
        return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
    }

    std::vector<std::string> words_;
};

/// The members of a JSON object, in the order added.
class Answer {
public:
    template <class T>
    void Add(std::string_view key, const T& value) {
        AddJson(key, FieldCodec<T>::Write(value).ToJson());
    }
    // Each member brings its own comma in front, which works because Line always puts "ok" first.
    // The value goes in as it is, so it has to be valid JSON without line breaks, or the answer
    // would no longer be one line.
    void AddJson(std::string_view key, std::string_view json) { members_ += fmt::format(", \"{}\": {}", key, json); }
    std::string Line(bool ok) const { return fmt::format("{{\"ok\": {}{}}}", ok, members_); }

private:
    std::string members_;
};

void Get(Player&, const Words& words, Answer& answer) {
    const std::vector<Ref<Object>> called = ObjectsCalled(words.Text(1));
    // Resolve refuses hidden objects, but this command should be able to show them. When every
    // match is hidden, the first in tree order is taken; otherwise Resolve chooses among the shown
    // ones, or throws its own message for a point or an unknown name.
    const bool allHidden = !called.empty() && std::ranges::none_of(called, [](auto one) { return one->IsShown(); });
    const Ref<Object> object = allHidden ? called.front() : words.Aimed(1).Resolve();

    std::vector<Data::Entry> components;
    for (const auto& component : object->Components()) {
        components.push_back({Data::OfText(std::string(component->Type().name)), Fields::Of(*component).Write()});
    }
    std::vector<std::string> children;
    for (const Ref<Object>& child : object->ChildList()) children.push_back(child->name);
    answer.Add("path", object->Path());
    answer.Add("active", object->IsShown());
    answer.Add("position", object->Position());
    answer.Add("components", Data::OfMap(std::move(components)));
    answer.Add("children", children);
}

void FindComponents(Player&, const Words& words, Answer& answer) {
    const ComponentType* type = ComponentType::Find(words.Text(1));
    if (!type) throw PlayError("there is no component class '" + words.Text(1) + "'");
    std::vector<std::string> paths;
    Ref<Object> last;
    for (const Ref<Component>& component : Scene::FindAll(type->includes)) {
        // The exchange remembers this object and hands back the one before, so an object whose
        // matching components follow one another is listed once. Only neighbours are compared.
        if (std::exchange(last, component->object) != component->object) paths.push_back(component->Path());
    }
    answer.Add("paths", paths);
}

void State(Player& player, const Words&, Answer& answer) {
    answer.Add("scene", Scene::Name());
    answer.Add("room", player.Room());
    answer.Add("camera", Aim::MainCamera()->object->XY());
    answer.Add("time", Data::OfNumber(Time::Now()));
    answer.Add("clock", platform::FormatLocalTime(player.Host().device.Now()));
    if (player.QuitAsked()) answer.Add("quitting", true);
}

// Reads the text in the host's store, not the record the running game holds, so it shows what has
// been saved. Parsing and dumping again puts it on one line with its members in their order.
void StoredRecord(Player& player, const Words&, Answer& answer) {
    const std::string text = player.Host().store.GetString("data");
    const auto record = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (record.is_discarded()) throw PlayError("the stored record is no JSON: " + text);
    answer.AddJson("record", record.dump());
}

void StoredProgress(Player& player, const Words&, Answer& answer) {
    const std::string text = player.Host().store.GetString("data");
    const auto record = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Stricter than the record command: the facts are read from named members, so valid JSON that
    // is not an object is refused as well.
    if (!record.is_object()) throw PlayError("the stored record is no JSON: " + text);
    answer.Add("progress", SavedProgress(record));
}

void StartJournal(Player& player, const Words& words, Answer&) {
    // The callback owns the journal, and the file is closed when its last copy goes. The pointer
    // is shared because SaveJournal cannot be copied, while a lambda holding a shared pointer can.
    player.WatchFrames([journal = std::make_shared<SaveJournal>(words.Text(1))] { journal->Note(); });
}

void TakeTrace(Player& player, const Words&, Answer& answer) {
    const Trace trace = player.TakeTrace();
    answer.Add("sounds", trace.sounds);
    answer.Add("events", trace.events);
    answer.Add("errors", trace.errors);
}

void Restart(Player& player, const Words& words, Answer&) {
    if (words.Count() < 2) return player.Restart();
    std::ifstream file(words.Text(1));
    if (!file) throw PlayError("cannot read " + words.Text(1));
    const std::string record(std::istreambuf_iterator<char>(file), {});
    // Checked before the restart, so a bad file leaves the running game as it was. The text is
    // then stored exactly as read.
    if (!nlohmann::ordered_json::parse(record, nullptr, /*allow_exceptions=*/false).is_object()) {
        throw PlayError(words.Text(1) + " holds no record: it is no JSON object");
    }
    player.Restart([&](platform::Host& host) { host.store.SetString("data", record); });
}

void PlayMonkey(Player& player, const Words& words, Answer& answer) {
    MonkeyReport report;
    // The report is filled in while the monkey runs. Adding it on failure too means that the
    // answer carries both how far the run got and the error, which RunScript appends after the
    // rethrow.
    const auto addReport = [&] {
        answer.Add("places", report.places);
        answer.Add("panels", report.panels);
        answer.Add("games", report.games);
        answer.Add("props", report.props);
        answer.Add("objects", report.objects);
        answer.Add("seconds", static_cast<float>(report.seconds));
    };
    try {
        RunMonkey(player, words.Number(1), report);
    } catch (const PlayError&) {
        addReport();
        throw;
    }
    addReport();
}

/// Counting from 0, or as the elevator's buttons say it.
int Floor(const Words& words) {
    if (words.Count() < 3) return Player::kSameFloor;
    const std::vector<std::string_view> names[] = {{"B1", "1F", "2F", "3F", "4F"},
                                                   {"FuYiCeng", "YiCeng", "ErCeng", "SanCeng", "SiCeng"}};
    // A word stands in at most one of the lists, so the larger index is the match: "2F" and
    // "ErCeng" both give 2, and "B1" gives 0. Any other word has to be a number.
    const int named = std::max(IndexOf(names[0], words.Text(2)), IndexOf(names[1], words.Text(2)));
    return named >= 0 ? named : words.Number(2);
}

struct Command {
    std::string_view usage;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)(Player& player, const Words& words, Answer& answer);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    // Each space in the usage stands for one argument and each bracket for an optional one: "drag
    // T T [S]" has three spaces and one bracket, so it takes two or three. A usage text must
    // therefore have no other spaces or opening brackets.
    bool Takes(int arguments) const {
        const int most = std::ranges::count(usage, ' ');
        return arguments <= most && arguments >= most - std::ranges::count(usage, '[');
    }
};

constexpr float kDrag = Player::kDragSeconds;

// Word 0 is the command itself, so arguments begin at 1. The finger number comes before the target
// in a script but after it in the player's methods.
const Command kCommands[] = {
    {"wait S", "S seconds of game time", [](Player& p, const Words& w, Answer&) { p.Wait(w.Number(1)); }},
    {"enter ROOM [FLOOR]", "goes to a room slot; floors are 0 to 4, or B1 and 1F to 4F",
     [](Player& p, const Words& w, Answer&) { p.Enter(w.Text(1), Floor(w)); }},
    {"tap T", "taps", [](Player& p, const Words& w, Answer&) { p.Tap(w.Aimed(1)); }},
    {"type T TEXT", "taps a text field and writes TEXT in it, in place of what it held",
     [](Player& p, const Words& w, Answer&) { p.Type(w.Aimed(1), w.Text(2)); }},
    {"drag T T [S]", "drags with one finger",
     [](Player& p, const Words& w, Answer&) { p.Drag(w.Aimed(1), w.Aimed(2), w.Number(3, kDrag)); }},
    {"carry T T", "drags, scrolling the room on the way",
     [](Player& p, const Words& w, Answer&) { p.Carry(w.Aimed(1), w.Aimed(2)); }},
    {"bring NAME T", "pulls a character out of the tray and drops it on T",
     [](Player& p, const Words& w, Answer&) { p.Bring(w.Text(1), w.Aimed(2)); }},
    {"give T T", "carries an item and lets go with its middle on a hand, mouth, head or body",
     [](Player& p, const Words& w, Answer&) { p.Give(w.Aimed(1), w.Aimed(2)); }},
    {"down F T", "puts finger number F down",
     [](Player& p, const Words& w, Answer&) { p.Down(w.Aimed(2), w.Number(1)); }},
    {"move F T [S]", "moves it",
     [](Player& p, const Words& w, Answer&) { p.Move(w.Aimed(2), w.Number(3, kDrag), w.Number(1)); }},
    {"up F", "lifts it", [](Player& p, const Words& w, Answer&) { p.Up(w.Number(1)); }},
    {"reveal T", "swipes the room or the list until T is in view",
     [](Player& p, const Words& w, Answer&) { p.Reveal(w.Aimed(1)); }},
    {"spawn TEMPLATE x,y", "makes a template in the room",
     [](Player& p, const Words& w, Answer& a) { a.Add("path", p.Spawn(w.Text(1), w.Point(2))->Path()); }},
    {"get T", "an object's path, position, components and children", Get},
    {"find COMPONENT", "the paths of the shown objects that carry one", FindComponents},
    {"state", "the scene, the room, the camera and the time", State},
    {"record", "the stored player record", StoredRecord},
    {"progress", "what the stored record says the quest and the robots have won, as facts", StoredProgress},
    {"journal FILE", "from now on notes in FILE each change of the player's record, with its game time", StartJournal},
    {"trace", "the sounds, analytics events and errors since the last trace", TakeTrace},
    {"shot FILE", "the screen, as a PNG", [](Player& p, const Words& w, Answer&) { p.Shot(w.Text(1)); }},
    {"panorama FILE", "the whole room or floor", [](Player& p, const Words& w, Answer&) { p.Panorama(w.Text(1)); }},
    {"monkey S", "S seconds of a toddler, checking that nothing is lost or stuck", PlayMonkey},
    {"lookbook outfits|headwear|games FILE",
     "every outfit, headwear or treatment game on every ordinary character, as a PNG",
     [](Player& p, const Words& w, Answer&) { Lookbook(p, w.Text(1), w.Text(2)); }},
    {"restart [RECORD]",
     "quits and launches again on the same data; or with the player record in the file RECORD, as `record` shows one",
     Restart},
    {"gallery", "the developers' gallery, as marigold --gallery opens it",
     [](Player& p, const Words&, Answer&) { p.OpenGallery(); }},
};

void Run(Player& player, const Words& words, Answer& answer) {
    const auto command = std::ranges::find(kCommands, words.Text(0), &Command::Name);
    if (command == std::end(kCommands)) throw PlayError("there is no command '" + words.Text(0) + "'; see --help");
    if (!command->Takes(words.Count() - 1)) throw PlayError(fmt::format("usage: {}", command->usage));
    command->run(player, words, answer);
}

}  // namespace

// The result turns false when a command throws and also when the game logs an error during a
// command that succeeded. Only the commands are guarded: an exception from the launch or from
// quitting leaves this function.
bool RunScript(std::istream& commands, std::ostream& answers, const platform::HostOptions& options) {
    Player player;
    bool allWell = true;
    const auto printErrors = [&] {
        for (const std::string& error : player.TakeErrors()) {
            std::cerr << "error: " << error << '\n';
            allWell = false;
        }
    };

    player.Launch(options);
    for (std::string line; std::getline(commands, line);) {
        const Words words(line);
        // Blank lines and comments get no answer, so a caller should expect answers only for real
        // commands. The mark is looked for in the first word, so a comment may be indented.
        if (words.Count() == 0 || words.Text(0).starts_with('#')) continue;
        Answer answer;
        bool ok = true;
        try {
            Run(player, words, answer);
        } catch (const std::exception& failure) {
            // Members added before the failure stay in the answer, next to the error.
            answer.Add("error", std::string(failure.what()));
            allWell = ok = false;
        }
        // std::endl flushes, so a program that drives this through a pipe can read each answer
        // before it sends the next command.
        answers << answer.Line(ok) << std::endl;
        printErrors();
    }
    player.Quit();
    // Quitting can log errors of its own, and they count towards the result too.
    printErrors();
    return allWell;
}

std::string ScriptHelp() {
    // The column is as wide as the longest usage plus two: the lookbook entry has 36 characters,
    // so each help text starts 38 after the indent.
    const int width = std::ranges::max(kCommands, {}, [](const Command& c) { return c.usage.size(); }).usage.size() + 2;
    std::string help;
    for (const Command& command : kCommands) help += fmt::format("  {:<{}}{}\n", command.usage, width, command.help);
    return help +
           "\nA target T is the name or the end of the path of a shown object, a world point x,y, or a pixel @x,y "
           "from\n"
           "the top left corner. Each command is answered with one line of JSON.\n";
}
