#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/per_run.h"

/// The game's identifiers with the store and the advert service.
struct MyID {
    std::string platformID;
    std::string Ad_appId, Ad_banner, Ad_interstitial, Ad_video;
    std::string Ad_native, Ad_splash, Ad_open;
};

/// Shared constants, and through `Get()` the few values that rooms share for one run without saving them.
struct MyConst {
    static constexpr int DragAddSorting = 500;
    static constexpr float dragScale = 1.2f;
    /// The tilt in degrees of an item in a left hand; a right hand tilts it the other way.
    static constexpr float handHoldRotate = 15;

    static MyConst& Get() { return PerRun<MyConst>(); }
    static MyID MyGameId();

    /// The floor that the building shows, and the one that the last ride left; 0 is the basement.
    int nowStationIndex = 1;
    int lastStationIndex = 0;

    /// The first delays in seconds before a patient falls ill, and whether each is used up.
    std::map<int, bool> spawnTimeList = {{60, false},  {80, false},  {100, false},
                                         {120, false}, {140, false}, {160, false}};
    int spawnTime = 180;
    /// The first delay not yet used, and after those `TakeSpawnTime`.
    int NextSpawnDelay();
    /// The current delay; the next will be longer.
    int TakeSpawnTime();

    /// The needs from which a new illness is drawn.
    std::vector<int> CharaState = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    /// The character whose need bubble sent the player to another room.
    std::string needCharaName;
    int ChickenCount = 20;
    /// Keeps the characters quiet while the game starts up.
    bool firstOpen = true;
    /// Whether the colour carousel can scroll further right.
    bool rightArrow = true;
    /// Whether it is the promotion page's turn on the loading screen.
    bool loadingFlag = false;
};
