#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// The whole text of the plain file at `path`, or nothing when there is none. Throws std::runtime_error, saying why,
/// for anything else in its place: a link, which is never followed, a pipe or a device, which may never end and are
/// not waited for, or a file longer than `mostBytes`.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t mostBytes);

/// Puts `bytes` at `path` through a new file renamed over the old, so that a reader finds the old or the new whole,
/// never a part. Throws std::runtime_error, saying why, when it cannot.
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace platform
