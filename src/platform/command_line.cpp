/*
 * Fills the HostOptions from the command line with CLI11. The constructor registers the common
 * options, the Add methods register those of a particular program, and all of this must come
 * before Parse, which runs the callbacks that check and store the values. The callbacks hold
 * references to the caller's options, which must therefore live until parsing is over.
 */
#include "platform/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

namespace platform {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

Size ParseSize(const std::string& text) {
    Size size;
    char rest = 0;
    // Exactly 2 means that nothing follows: "1280x720" reads two numbers, "1280x720p" also fills
    // `rest` and gives 3. Five digits at most keep the numbers from overflowing.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2;
    // As the width may not be less than the height, testing the height against the lower limit and
    // the width against the upper one covers both sides. A square passes, 720x1280 does not.
    if (!read || size.height < kSmallestSide || size.width < size.height || size.width > kLargestSide) {
        throw std::invalid_argument(
            fmt::format("--size wants a landscape size such as 1280x720, with sides from {} to {}, not '{}'",
                        kSmallestSide, kLargestSide, text));
    }
    return size;
}

}  // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;

    CLI::Option* On(const char* name, const char* value, const std::string& help,
                    const std::function<void(const std::string&)>& take) {
        // Binds no variable: `each` hands every value to `take`, which stores it or throws.
        return add_option(name)->description(help)->type_name(value)->each(take);
    }
};

CommandLine::CommandLine(const std::string& program, const std::string& description, HostOptions& options)
    : parser_(std::make_unique<Parser>(description, program)), options_(options) {
    parser_->On("--size", "WxH", "Size of the screen in pixels (1920x1080)",
                [&](const std::string& size) { options.screen = ParseSize(size); });
    parser_->On("--lang", "en|zh", "Language: English or Chinese", [&](const std::string& code) {
        if (code != "en" && code != "zh") throw std::invalid_argument("--lang wants en or zh, not '" + code + "'");
        options.language = code == "zh" ? Language::chinese : Language::english;
    });
    parser_->On("--data-dir", "DIR", "Folder for the saved game", [&](const std::string& folder) {
        // CLI::ExistingFile returns an empty string when the path is a file, so this refuses
        // files. A path that does not exist gets through to CannotWrite.
        if (folder.empty() || CLI::ExistingFile(folder).empty()) {
            throw std::invalid_argument("--data-dir wants a folder, not '" + folder + "'");
        }
        if (const std::optional<std::string> why = CannotWrite(folder)) {
            throw std::invalid_argument(fmt::format("--data-dir: the game cannot be kept in '{}': {}", folder, *why));
        }
        options.dataFolder = folder;
    });
    // take_all lets --set be given many times, and the callback sees each assignment by itself.
    parser_
        ->On("--set", "KEY=VALUE", "Changes a setting of the build: " + BuildSettings::Keys(),
             [&](const std::string& assignment) {
                 // Without a '=' the whole text is the key, and Set then complains about its form.
                 const std::string key = assignment.substr(0, assignment.find('='));
                 // insert tells whether the key is new, so "country=US" followed by "country=GB"
                 // is an error and does not quietly change the first.
                 if (!givenSettings_.insert(key).second) {
                     throw std::invalid_argument(fmt::format("--set gives the setting '{}' more than once", key));
                 }
                 options.settings.Set(assignment);
             })
        ->take_all();
}

// Defined here, where Parser is complete, as the unique_ptr needs that to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    // CLI11 keeps a reference to `value`, so the variable must still exist when Parse runs.
    parser_->add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

void CommandLine::AddPair(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    // Takes exactly two values, and leaves what follows them to the rest of the command line.
    parser_->add_option(name, values, help)->expected(2)->allow_extra_args(false);
}

void CommandLine::AddRepeatableRunOptions() {
    parser_->add_option("--seed", options_.seed, "Seed of all chance (1)")->type_name("N");
    parser_->On("--now", "ISO-8601", "Local date and time at launch", [this](const std::string& time) {
        options_.now = ParseLocalTime(time);
        // An empty result means that the text could not be read as a time.
        if (!options_.now)
            throw std::invalid_argument("--now wants a time such as 2026-03-02T10:00, not '" + time + "'");
    });
}

bool CommandLine::Parse(int argc, char** argv) {
    try {
        parser_->parse(argc, argv);
        // True tells the program to go on; false means that the help was printed instead. Other
        // errors, such as an unknown option or a refused value, pass through to the caller as
        // exceptions.
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser_->help());
        return false;
    }
}

}  // namespace platform
