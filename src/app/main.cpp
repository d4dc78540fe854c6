/*
 * Starts the game and keeps its clock. The command line is read first, then the content folders
 * are checked and a host is built from the finished options; the engine lives inside the play
 * loop, on top of that host. The loop runs the engine at a fixed rate, catching up with undrawn
 * steps, until the input system reports a quit. A failure that reaches the top is printed and
 * becomes exit code 1.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/runtime.h"
#include "platform/command_line.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// A machine that falls further behind than this plays slowly, and not in jumps.
constexpr int kMostUnseenFrames = 4;

void RequireContent() {
    for (const char* part : {"/content/Scenes", "/baked/sheets", "/baked/fonts"}) {
        const std::string folder = platform::ProgramFolder() + part;
        if (!std::filesystem::exists(folder)) throw std::runtime_error(folder + " is missing; ./play makes it");
    }
}

/// The user's folder for the game; empty when there is none, and the game is played without being kept.
std::string DefaultDataFolder() try {
    // The path is returned even when the write test fails; only a runtime_error thrown on the way
    // gives the empty string.
    const std::string folder = platform::DefaultDataFolder("marigold-hospital");
    if (const std::optional<std::string> why = platform::CannotWrite(folder)) {
        std::fprintf(stderr, "marigold: %s cannot be written (%s): this game will not be saved\n", folder.c_str(),
                     why->c_str());
    }
    return folder;
} catch (const std::runtime_error& failure) {
    std::fprintf(stderr, "marigold: %s: this game will not be saved\n", failure.what());
    return {};
}

void Play(platform::Host& host, const char* scene) {
    Engine engine(host);
    Scene::Load(scene);
    // The first due time is taken after this step, so time spent loading does not count as overdue
    // frames.
    engine.Step(/*draw=*/false);

    for (Clock::time_point due = Clock::now(); !PerRun<InputSystem>().QuitRequested();) {
        std::this_thread::sleep_until(due);
        // Frames that are overdue are played unseen.
        const int overdue = (Clock::now() - due) / kFrame;
        for (int frame = 0; frame < std::min(overdue, kMostUnseenFrames); ++frame) engine.Step(/*draw=*/false);
        engine.Step();
        due += (overdue + 1) * kFrame;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    platform::HostOptions options{.language = platform::SystemLanguage(), .seed = std::random_device()(), .now = {}};
    bool fullscreen = false, gallery = false;
    platform::CommandLine line("marigold", "Marigold Hospital, a pretend-play hospital for children.", options);
    line.AddFlag("--fullscreen", fullscreen, "Fill the display");
    line.AddFlag("--gallery", gallery, "For developers: show the views that nothing in the game opens yet");
    if (!line.Parse(argc, argv)) return 0;

    RequireContent();
    options.mode = fullscreen ? platform::WindowMode::fullscreen : platform::WindowMode::windowed;
    options.title = "Marigold Hospital";
    // Must stand between parsing and building the host, which is given these options.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    platform::Host host(options);
    Play(host, gallery ? "Gallery" : "Start");
    return 0;
} catch (const platform::FolderInUse& inUse) {
    platform::ShowMessage("Marigold Hospital", "Marigold Hospital is open already: look for it among the windows.");
    std::fprintf(stderr, "marigold: %s\n", inUse.what());
    return 1;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "marigold: %s\n", failure.what());
    return 1;
}
