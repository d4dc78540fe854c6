/*
 * Finds and reads files on disk under two root folders, which are held as per-run state and shared
 * by the calls here. `SetFolders` has to run first, since the other calls join their argument to
 * one of those roots. Failures come back as false, nothing or an empty list where an error code is
 * taken.
 */
#include "engine/content/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/per_run.h"

namespace fs = std::filesystem;

namespace {

struct Folders {
    std::string content, baked;
};

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Some systems let a directory be opened as a stream, so the kind is checked too. An empty
    // file still gives an empty string, not nothing.
    if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

const std::string& Resources::ContentFolder() {
    return PerRun<Folders>().content;
}
const std::string& Resources::BakedFolder() {
    return PerRun<Folders>().baked;
}

void Resources::SetFolders(std::string content, std::string baked) {
    PerRun<Folders>() = {std::move(content), std::move(baked)};
}

bool Resources::Exists(std::string_view file) {
    std::error_code ignored;
    return fs::is_regular_file(fs::path(ContentFolder()) / file, ignored);
}

std::optional<std::string> Resources::Read(std::string_view file) {
    return ReadWhole(fs::path(ContentFolder()) / file);
}

std::optional<std::string> Resources::ReadBaked(std::string_view file) {
    return ReadWhole(fs::path(BakedFolder()) / file);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> files;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ContentFolder()) / folder, ignored)) {
        // Relative to the content folder, not to `folder`, so that a result can be passed straight
        // to `Read`.
        const std::string file = entry.path().lexically_relative(ContentFolder()).generic_string();
        if (entry.is_regular_file() && file.ends_with(ending)) files.push_back(file);
    }
    // Directories are walked in no fixed order.
    std::ranges::sort(files);
    return files;
}
