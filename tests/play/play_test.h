#pragma once

#include <gtest/gtest.h>

#include <chrono>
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
