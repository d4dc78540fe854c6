#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

/// Reads a program's arguments. Every program that runs the game has --size, --lang, --data-dir and --set.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description, HostOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a positional argument.
    void AddOption(const std::string& name, std::string& value, const std::string& help);
    void AddPair(const std::string& name, std::vector<std::string>& values, const std::string& help);
    /// --seed and --now.
    void AddRepeatableRunOptions();

    /// False when it printed the help and the program is done. Throws one line about a bad argument.
    bool Parse(int argc, char** argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
    HostOptions& options_;
    std::set<std::string> givenSettings_;
};

}  // namespace platform
