#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/engine.h"
#include "playtest/player.h"

/// A test that plays the real game from its title screen, and fails if the game logs an error.
class PlayTest : public testing::Test, public Player {
protected:
    PlayTest() { Launch(); }

    ~PlayTest() override {
        Quit();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The game logged: " << error;
    }

    /// Whether a game that was killed now would find this on the disk. The file is written in the background.
    bool IsOnDisk(std::string_view text) {
        for (int attempt = 0; attempt < 500; ++attempt) {
            std::ifstream file(Host().device.dataFolder + "/settings.json");
            if (Contains(std::string(std::istreambuf_iterator<char>(file), {}), text)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// Plays frames at the pace of the clock on the wall, for a test's server answers in its own time.
    void PlayUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            WaitFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done()) << "not in ten seconds";
    }
};
