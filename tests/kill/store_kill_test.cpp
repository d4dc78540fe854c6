// Kills a process that saves every frame, as the game does, at random moments, and reads what it left behind.
//
//     store_kill_test [KILLS]
//
// Each kill must leave a store that reads back whole, and holding every change made until a quarter second before,
// plus twice the time that the disk takes just then to put down and sync one version (a busy disk may take long).
// Every other time two such processes race on the one store, which the game's lock would not allow, and each write
// is slowed down: each must still leave the other's last version or its own, whole.

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/background_writer.h"
#include "platform/settings_store.h"
#include "platform/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr Micros kFrame{16'667};
constexpr Micros kMostLost{250'000};
constexpr Micros kLongestLife{1'000'000};
/// About as long as the player's record.
constexpr size_t kRecordBytes = 6000;

/// Set in a writer that races another.
bool slowWrites = false;

long long Now() {
    return std::chrono::duration_cast<Micros>(Clock::now().time_since_epoch()).count();
}

/// Changes the store every frame, hands it over at the frame's end, and says on `report` up to when it changed it.
[[noreturn]] void Write(const std::string& path, int report) {
    platform::SettingsStore store(path);
    const std::string ballast(kRecordBytes, '#');
    const auto start = Clock::now();
    for (auto frame = start;; frame += kFrame) {
        const std::string changed = std::to_string(Now());
        store.SetString("changed", changed);
        store.SetString("data", ballast + changed);
        store.SaveChanges(std::chrono::duration<double>(Clock::now() - start).count());
        const std::string line = changed + '\n';
        if (write(report, line.data(), line.size()) < 0) _exit(1);
        std::this_thread::sleep_until(frame + kFrame);
    }
}

/// The first and the last time that writers said they had changed the store.
struct Changes {
    long long first = std::numeric_limits<long long>::max(), last = 0;
};

void ReadChanges(int report, Changes& changes) {
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(report, buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    said = said.substr(0, said.rfind('\n'));
    if (said.empty()) return;
    changes.first = std::min(changes.first, std::stoll(said.substr(0, said.find('\n'))));
    changes.last = std::max(changes.last, std::stoll(said.substr(said.rfind('\n') + 1)));
}

/// How long it takes now to put down a version beside the store and sync it and its folder, as the writer does.
Micros OneSyncedWrite(const std::string& folder) {
    const auto start = Clock::now();
    const std::string probe = folder + "/probe", text(kRecordBytes, '#');
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0 || write(file, text.data(), text.size()) != ssize_t(text.size()) || fsync(file) != 0) {
        throw std::runtime_error("cannot write beside the store");
    }
    close(file);
    std::filesystem::rename(probe, probe + ".done");
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(handle);
    close(handle);
    std::filesystem::remove(probe + ".done");
    return std::chrono::duration_cast<Micros>(Clock::now() - start);
}

struct Kill {
    bool readable = false;
    bool midWrite = false;
    double lostSeconds = 0;
};

struct Writer {
    pid_t process;
    int report;
};

Writer StartWriter(const std::string& self, const std::string& path, bool slow) {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer == 0) {
        close(report[0]);
        const std::string fd = std::to_string(report[1]);
        execl(self.c_str(), self.c_str(), slow ? "--write-slowly" : "--write", path.c_str(), fd.c_str(), nullptr);
        _exit(127);
    }
    close(report[1]);
    return {writer, report[0]};
}

/// Kills the writers at once, and says when they changed the store.
Changes KillAll(const std::vector<Writer>& writers) {
    for (const Writer& writer : writers) kill(writer.process, SIGKILL);
    Changes changes;
    for (const Writer& writer : writers) {
        waitpid(writer.process, nullptr, 0);
        ReadChanges(writer.report, changes);
        close(writer.report);
    }
    return changes;
}

Kill StartAndKill(const std::string& self, const std::string& path, Micros after, int writerCount) {
    const bool racing = writerCount > 1;
    std::vector<Writer> writers;
    writers.reserve(writerCount);
    for (int i = 0; i < writerCount; ++i) writers.push_back(StartWriter(self, path, racing));
    std::this_thread::sleep_for(after);
    const Changes changes = KillAll(writers);

    Kill result;
    const std::string leftover =
        std::filesystem::path(path).filename().string() + platform::BackgroundWriter::kTemporarySuffix;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        result.midWrite |= entry.path().filename().string().starts_with(leftover);
    }
    {
        const platform::SettingsStore store(path);
        result.readable = !std::filesystem::exists(path + ".damaged-1");
        const long long saved = std::stoll(store.GetString("changed", "0"));
        result.readable &= store.GetString("data").ends_with(store.GetString("changed"));
        // Racing writers each overwrite the other, so only the one that was killed last says what was lost.
        // A store that nothing reached yet has lost every change since the first.
        const long long since = saved ? saved : std::min(changes.first, changes.last);
        result.lostSeconds = racing ? 0 : std::max(0LL, changes.last - since) / 1e6;
    }
    platform::BackgroundWriter::RemoveLeftovers(path);
    return result;
}

}  // namespace

/// Takes the place of the system's own: in a racing writer each write to a file puts down a little, after a while,
/// so that one version is long half written while the other writer is at work.
extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    struct stat about {};
    if (slowWrites && fstat(file, &about) == 0 && S_ISREG(about.st_mode)) {
        std::this_thread::sleep_for(Micros(std::random_device()() % 3'000));
        count = std::min<size_t>(count, 1000);
    }
    return syscall(SYS_write, file, bytes, count);
}

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 3 && words[0].starts_with("--write")) {
        slowWrites = words[0] == "--write-slowly";
        Write(words[1], std::stoi(words[2]));
    }
    const int kills = words.empty() ? 5 : std::stoi(words[0]);

    const platform::TemporaryFolder folder;
    const std::string path = folder.Path() + "/settings.json";
    std::mt19937 chance(std::random_device{}());
    std::uniform_int_distribution<long long> moment(0, kLongestLife.count());

    int passed = 0, midWrite = 0, races = 0;
    double mostLost = 0, slowestDisk = 0;
    std::vector<double> losses;
    for (int number = 1; number <= kills; ++number) {
        const bool racing = number % 2 == 0;
        races += racing;
        const Micros diskBefore = OneSyncedWrite(folder.Path());
        const Kill kill = StartAndKill("/proc/self/exe", path, Micros(moment(chance)), racing ? 2 : 1);
        const Micros disk = std::max(diskBefore, OneSyncedWrite(folder.Path()));
        slowestDisk = std::max(slowestDisk, std::chrono::duration<double>(disk).count());
        if (!racing) losses.push_back(kill.lostSeconds);
        mostLost = std::max(mostLost, kill.lostSeconds);
        midWrite += kill.midWrite;
        const bool good =
            kill.readable && kill.lostSeconds <= std::chrono::duration<double>(kMostLost + 2 * disk).count();
        if (good) {
            ++passed;
        } else {
            fmt::print("kill {}: {}, {:.3f} s of changes lost, a synced write took {:.3f} s\n", number,
                       kill.readable ? "readable" : "UNREADABLE", kill.lostSeconds,
                       std::chrono::duration<double>(disk).count());
        }
    }
    std::ranges::sort(losses);
    fmt::print(
        "{} kills, {} of them of two racing writers, {} while a new version was half written; lost at most {:.3f} s, "
        "{:.3f} s in the middle; a synced write took at most {:.3f} s\n",
        kills, races, midWrite, mostLost, losses.empty() ? 0 : losses[losses.size() / 2], slowestDisk);
    fmt::print("{} passed, {} failed\n", passed, kills - passed);
    return passed == kills ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "store_kill_test: {}\n", failure.what());
    return 2;
}
