#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source file. Reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, int line, std::string_view message);
};

/// The making of one baked file.
struct Job {
    /// Where the file goes, below the baked folder.
    fs::path output;
    /// Everything that decides its bytes: the source text and a version of the code that bakes it.
    /// Jobs with equal recipes share one entry of the cache.
    std::string recipe;
    /// Writes the given file, or throws. Runs on any thread, and only when the cache lacks the recipe.
    std::function<void(const fs::path& file)> make;
};

/// All that there is to bake, and the faults met while finding it.
struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files below `folder` that end in `extension` (".svg"), sorted; none when there is no such folder.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);

}  // namespace bake
