#pragma once

#include <iosfwd>

#include "platform/host.h"

/// Plays one command a line, and answers each with a line of JSON. False when one failed or the game logged an error.
bool RunScript(std::istream& commands, std::ostream& answers, const platform::HostOptions& options);

/// The commands, for --help.
std::string ScriptHelp();
