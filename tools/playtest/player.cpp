/*
 * Runs the game in sessions: each start builds a host and an engine, loads the title scene and
 * steps frames by hand, so game time passes only while something waits. Waits on a condition go
 * through Within, which advances by WaitFrames. Quit ends a session, while the options, data
 * folder, trace and errors outlive it, so a restart can carry on from saved data. Launch has to
 * come before anything that uses the host or the engine.
 */
#include "playtest/player.h"

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/runtime.h"
#include "platform/plain_file.h"
#include "platform/temporary_folder.h"
#include "playtest/aim.h"
#include "playtest/log_tap.h"
#include "services/desktop/desktop_services.h"

struct Player::Session {
    Session(Player& player, const std::function<void(platform::Host&)>& before)
        : log([&player](const std::string& error) {
              player.trace_.errors.push_back(error);
              player.errors_.push_back(error);
          }),
          host(player.options_) {
        // The hook has to run on a finished host before the engine exists, which is why the engine
        // is optional and emplaced last.
        if (before) before(host);
        engine.emplace(host);
    }

    // Declared first, so it is built before the host and the engine and destroyed after them, and
    // is in place while they start and shut down.
    LogTap log;
    platform::Host host;
    std::optional<Engine> engine;
};

Player::Player() = default;

Player::~Player() {
    Quit();
}

void Player::Launch(const platform::HostOptions& options) {
    Quit();
    options_ = options;
    if (options_.dataFolder.empty()) {
        folder_ = std::make_unique<platform::TemporaryFolder>();
        options_.dataFolder = folder_->Path();
    }
    Start({});
}

void Player::Restart(const std::function<void(platform::Host&)>& meanwhile) {
    // The next host is built from options_, so the clock is copied before Quit destroys this one.
    if (session_) options_.now = Host().device.Now();
    Quit();
    Start(meanwhile);
}

void Player::KillAndRestart() {
    const std::string store = Host().device.dataFolder + "/settings.json";
    constexpr std::size_t kMostBytes = 16 << 20;
    const std::optional<std::string> onDisk = platform::ReadPlainFile(store, kMostBytes);
    options_.now = Host().device.Now();
    // Quitting saves what the kill would have lost, so the file goes back to what the kill found.
    Quit();
    if (onDisk) {
        platform::ReplaceFile(store, *onDisk);
    } else {
        // Nothing was read before quitting, so a file that quitting wrote is removed; a missing
        // file is no error here.
        std::filesystem::remove(store);
    }
    Start({});
}

void Player::Start(const std::function<void(platform::Host&)>& before) {
    session_ = std::make_unique<Session>(*this, before);
    Audio::OnPlayed([this](const std::string& sound) { trace_.sounds.push_back(sound); });
    DesktopServices::Get().analytics.observer = [this](const std::string& event) { trace_.events.push_back(event); };
    Scene::Load("Start");
    WaitFrames(2);
}

void Player::OpenGallery() {
    Scene::Load("Gallery");
    WaitFrames(2);
}

void Player::Quit() {
    // Fingers still down are forgotten without a lift being posted, since the next session starts
    // with none.
    session_.reset();
    fingers_.clear();
}

platform::Host& Player::Host() {
    return session_->host;
}

void Player::WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        session_->engine->Step();
        if (frameWatch_) frameWatch_();
    }
}

void Player::Wait(float seconds) {
    WaitFrames(FramesIn(seconds));
}

int Player::FramesIn(float seconds) {
    return std::lround(seconds * Time::kFramesPerSecond);
}

void Player::WaitUntil(const std::function<bool()>& condition, float atMostSeconds, std::source_location caller) {
    if (!Within(atMostSeconds, condition)) {
        throw PlayError(
            fmt::format("{}:{}: still not so after {} s", caller.file_name(), caller.line(), atMostSeconds));
    }
}

// The condition is tested before the first frame and after each one: 3 frames give up to 4 tests,
// and 0 seconds gives one test without a step.
bool Player::Within(float seconds, const std::function<bool()>& condition) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        WaitFrames(1);
    }
    return true;
}

void Player::WaitFor(std::string_view nameOrPath, float atMostSeconds) {
    if (!Within(atMostSeconds, [&] { return IsShown(nameOrPath); })) {
        throw PlayError(fmt::format("'{}' did not show within {} s", nameOrPath, atMostSeconds));
    }
}

bool Player::IsShown(std::string_view nameOrPath) const {
    return std::ranges::any_of(ObjectsCalled(nameOrPath), [](Ref<Object> object) { return object->IsShown(); });
}

bool Player::IsInView(const Target& target) const {
    return Aim::OnScreen(Aim::Middle(target));
}

bool Player::Heard(std::string_view sound) const {
    return Contains(trace_.sounds, sound);
}

bool Player::Reported(std::string_view event) const {
    return Contains(trace_.events, event);
}

Image Player::Screenshot() {
    return Graphics::Current().Screenshot();
}

void Player::Shot(const std::string& pngFile) {
    Screenshot().SavePng(pngFile);
}
