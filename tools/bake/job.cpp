/*
 * Reads, writes and lists files for the bake, throwing when a file cannot be read or written
 * whole.
 */
#include "job.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace bake {

SourceError::SourceError(const fs::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // The flush brings out a full disk here; in the destructor the failure would go unnoticed.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // An empty extension matches every file.
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives jobs and faults the same order in each run.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
