#pragma once

#include <gtest/gtest.h>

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
};
