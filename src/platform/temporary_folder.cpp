/*
 * Makes a folder in the system's temporary directory and deletes it on destruction.
 */
#include "platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "saves-XXXXXX") {
    // mkdtemp writes the name it chose over the six X's inside path_, which then names the real
    // folder.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
