/*
 * Fills in the game's ids from the host's build settings, and hands out spawn delays, first from a
 * list and then from a growing series.
 */
#include "core/my_const.h"

#include "engine/runtime.h"
#include "platform/host.h"

namespace {
constexpr int kSpawnTimeGrowth = 20;
}

MyID MyConst::MyGameId() {
    const platform::BuildSettings& settings = Engine::Host().settings;
    MyID id;
    id.platformID = settings.appId;
    id.Ad_appId = settings.appId;
    id.Ad_banner = settings.bannerId;
    id.Ad_interstitial = settings.interstitialId;
    id.Ad_video = settings.rewardedId;
    return id;
}

int MyConst::NextSpawnDelay() {
    for (auto& [seconds, used] : spawnTimeList) {
        // Marks the entry in the same step, so each is given out once.
        if (!std::exchange(used, true)) return seconds;
    }
    return TakeSpawnTime();
}

int MyConst::TakeSpawnTime() {
    // Returns the old value and stores the next: from 60, calls give 60, 80, 100.
    return std::exchange(spawnTime, spawnTime + kSpawnTimeGrowth);
}
