// Kills a process that saves every frame, as the game does, at random moments, and reads what it left behind.
//
//     store_kill_test [KILLS]
//
// Each kill must leave a store that reads back whole, and holding every change made until a quarter second before.

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

long long Now() {
    return std::chrono::duration_cast<Micros>(Clock::now().time_since_epoch()).count();
}

/// Changes the store every frame, hands it over at the frame's end, and says on `report` up to when it changed it.
[[noreturn]] void Write(const std::string& path, int report) {
    platform::SettingsStore store(path);
    const std::string ballast(kRecordBytes, '#');
    for (auto frame = Clock::now();; frame += kFrame) {
        const std::string changed = std::to_string(Now());
        store.SetString("changed", changed);
        store.SetString("data", ballast + changed);
        store.SaveChanges();
        const std::string line = changed + '\n';
        if (write(report, line.data(), line.size()) < 0) _exit(1);
        std::this_thread::sleep_until(frame + kFrame);
    }
}

/// The last time that the writer said it had changed the store, or 0.
long long LastChange(int report) {
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(report, buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    said = said.substr(0, said.rfind('\n'));
    return said.empty() ? 0 : std::stoll(said.substr(said.rfind('\n') + 1));
}

struct Kill {
    bool readable = false;
    bool midWrite = false;
    double lostSeconds = 0;
};

Kill StartAndKill(const std::string& self, const std::string& path, Micros after) {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer == 0) {
        close(report[0]);
        const std::string fd = std::to_string(report[1]);
        execl(self.c_str(), self.c_str(), "--write", path.c_str(), fd.c_str(), nullptr);
        _exit(127);
    }
    close(report[1]);
    std::this_thread::sleep_for(after);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const long long lastChange = LastChange(report[0]);
    close(report[0]);

    Kill result;
    result.midWrite = std::filesystem::exists(path + ".new");
    {
        const platform::SettingsStore store(path);
        result.readable = !std::filesystem::exists(path + ".damaged-1");
        const long long saved = std::stoll(store.GetString("changed", "0"));
        result.readable &= store.GetString("data").ends_with(store.GetString("changed"));
        result.lostSeconds = std::max(0LL, lastChange - saved) / 1e6;
    }
    std::filesystem::remove(path + ".new");
    return result;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 3 && words[0] == "--write") Write(words[1], std::stoi(words[2]));
    const int kills = words.empty() ? 5 : std::stoi(words[0]);

    const platform::TemporaryFolder folder;
    const std::string path = folder.Path() + "/settings.json";
    std::mt19937 chance(std::random_device{}());
    std::uniform_int_distribution<long long> moment(0, kLongestLife.count());

    int passed = 0, midWrite = 0;
    double mostLost = 0;
    std::vector<double> losses;
    for (int number = 1; number <= kills; ++number) {
        const Kill kill = StartAndKill("/proc/self/exe", path, Micros(moment(chance)));
        losses.push_back(kill.lostSeconds);
        mostLost = std::max(mostLost, kill.lostSeconds);
        midWrite += kill.midWrite;
        const bool good = kill.readable && kill.lostSeconds <= std::chrono::duration<double>(kMostLost).count();
        if (good) {
            ++passed;
        } else {
            fmt::print("kill {}: {}, {:.3f} s of changes lost\n", number, kill.readable ? "readable" : "UNREADABLE",
                       kill.lostSeconds);
        }
    }
    std::ranges::sort(losses);
    fmt::print(
        "{} kills, {} of them while a new version was half written; lost at most {:.3f} s, {:.3f} s in the "
        "middle\n",
        kills, midWrite, mostLost, losses.empty() ? 0 : losses[losses.size() / 2]);
    fmt::print("{} passed, {} failed\n", passed, kills - passed);
    return passed == kills ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "store_kill_test: {}\n", failure.what());
    return 2;
}
