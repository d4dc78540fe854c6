#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Another copy of the game is playing on the same folder.
struct FolderInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Makes one program the only one to play on a folder while it runs. The system lets go of it when the program ends,
/// however it ends.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws `FolderInUse`. A folder where the lock cannot be made is not locked:
    /// nothing can be saved there either.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return file_ >= 0; }

private:
    int file_ = -1;
};

}  // namespace platform
