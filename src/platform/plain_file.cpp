/*
 * Reads and replaces whole files. Reading opens first and then asks about the opened file, so a
 * swap of the path in between changes nothing. Replacing fills a neighbouring file and renames it;
 * if a write or the rename fails, the new file is removed and the old one stays.
 */
#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

[[noreturn]] void Refuse(const std::string& why) {
    throw std::runtime_error(why);
}

struct Closer {
    int file;
    ~Closer() { close(file); }
};

}  // namespace

std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t mostBytes) {
    // O_NONBLOCK keeps open from waiting on a pipe with no writer; O_NOFOLLOW makes a link fail
    // with ELOOP.
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (file < 0) Refuse(errno == ELOOP ? "it is a link" : std::error_code(errno, std::generic_category()).message());
    const Closer closer{file};

    struct stat about {};
    if (fstat(file, &about) != 0 || !S_ISREG(about.st_mode)) Refuse("it is no plain file");
    if (std::size_t(about.st_size) > mostBytes) Refuse("it is longer than it could be");
    std::string text;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Refuse(std::error_code(errno, std::generic_category()).message());
        text.append(buffer, got);
        // Counted again here, as the file may have grown since fstat.
        if (text.size() > mostBytes) Refuse("it is longer than it could be");
    }
    return text;
}

void ReplaceFile(const std::string& path, const std::string& bytes) {
    // In the same folder, because rename cannot cross file systems.
    std::string written = path + ".new-XXXXXX";
    const int file = mkostemp(written.data(), O_CLOEXEC);
    if (file < 0) Refuse(std::error_code(errno, std::generic_category()).message());
    bool whole = true;
    {
        const Closer closer{file};
        for (size_t at = 0; whole && at < bytes.size();) {
            const ssize_t wrote = write(file, bytes.data() + at, bytes.size() - at);
            whole = wrote > 0 || (wrote < 0 && errno == EINTR);
            at += wrote > 0 ? size_t(wrote) : 0;
        }
        // Onto the disk before the rename, or a crash could leave the final name on missing bytes.
        whole = whole && fsync(file) == 0;
    }
    if (!whole || rename(written.c_str(), path.c_str()) != 0) {
        const std::string why = std::error_code(errno, std::generic_category()).message();
        unlink(written.c_str());
        Refuse(why);
    }
}

}  // namespace platform
