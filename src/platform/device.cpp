/*
 * Supplies facts about the machine: the time, the language, the folders and whether an address can
 * be opened. Times are seconds already shifted to local time, so parsing and formatting are plain
 * calendar arithmetic, and only the real clock consults the zone. SDL's folders lose their closing
 * slash here, which lets callers append names such as "/settings.json".
 */
#include "platform/device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Takes ownership of SDL's string and frees it on return. A lone "/" keeps its slash, since an
// empty name would no longer mean the root.
std::string TakeFolder(char* fromSdl, const char* what) {
    const std::unique_ptr<char, void (*)(void*)> owned(fromSdl, SDL_free);
    if (!owned) throw std::runtime_error(std::string("cannot find ") + what + ": " + SDL_GetError());
    std::string folder = owned.get();
    if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    using namespace std::chrono;
    const std::string terminated(text);
    int y = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
    const int read = std::sscanf(terminated.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u", &y, &m, &d, &hour, &minute, &second);
    const year_month_day date{year(y), month(m), day(d)};
    // The seconds may be missing, so five fields are enough. Three count only when the text is
    // exactly ten characters long; "2026-03-02T10" reads four and is refused.
    const bool whole = read >= 5 || (read == 3 && text.size() == sizeof "2026-03-02" - 1);
    if (!whole || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return (sys_days(date) + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count();
}

std::string FormatLocalTime(LocalTime time) {
    const std::time_t seconds = time;
    std::tm fields{};
    // The zone's offset is already in the number; localtime_r would add it twice.
    gmtime_r(&seconds, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%FT%T", &fields)};
}

LocalTime Device::Now() const {
    if (simulatedTime) return static_cast<LocalTime>(*simulatedTime);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At 12:00 UTC in a zone one hour ahead, this adds 3600 and reads as 13:00.
    return now + local.tm_gmtoff;
}

bool Device::IsStoreAddress(const std::string& url) {
    return url.starts_with("market://") || url.starts_with("itms-apps://");
}

bool Device::OpenUrl(const std::string& url) {
    const bool known = url.starts_with("http://") || url.starts_with("https://") || IsStoreAddress(url);
    const bool plain = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (!known || !plain) return false;
    // Noted before the store check, so a refused store address is still on record.
    if (openedUrls) openedUrls->push_back(url);
    if (IsStoreAddress(url) && !hasStore) return false;
    return openedUrls || SDL_OpenURL(url.c_str()) == 0;
}

Language SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides alone: LC_ALL=en_US beats LANG=zh_CN.
        if (locale && *locale)
            return std::string_view(locale).starts_with("zh") ? Language::chinese : Language::english;
    }
    return Language::english;
}

std::string DefaultDataFolder(const std::string& program) {
    return TakeFolder(SDL_GetPrefPath("", program.c_str()), "a folder for saved games (name one with --data-dir)");
}

std::optional<std::string> CannotWrite(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    std::string probe = folder + "/.written-XXXXXX";
    // Making a real file also catches a read-only disk. mkostemp writes the chosen name into
    // `probe`, which unlink then needs.
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return std::error_code(errno, std::generic_category()).message();
    close(file);
    unlink(probe.c_str());
    return std::nullopt;
}

std::string ProgramFolder() {
    return TakeFolder(SDL_GetBasePath(), "the program's own folder");
}

}  // namespace platform
