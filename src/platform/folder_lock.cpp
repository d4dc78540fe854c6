#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace platform {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;  // Whatever is wrong with the folder shows when the game saves.
    std::filesystem::create_directories(folder, ignored);
    // The folder itself, in whose place nobody who can write in it can put a link or a pipe. Not inherited by the
    // programs that the game starts, such as a browser, which may outlive it.
    file_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file_ < 0 || flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const bool taken = errno == EWOULDBLOCK;
    close(std::exchange(file_, -1));
    if (taken) throw FolderInUse("the game is already running on " + folder + "; only one can play there at a time");
}

FolderLock::~FolderLock() {
    if (file_ >= 0) close(file_);
}

}  // namespace platform
