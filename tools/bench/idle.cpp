// What an idle frame allocates in each place of the real game: nothing, when all is well.

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/graphics/graphics.h"
#include "playtest/player.h"

namespace {

/// Long enough for every passer-by, fish and hint of a room to come round a few times.
constexpr int kFrames = 1800;
/// What the first frames of a place make for good, as its pictures come into view, and the things that happen once: a
/// new game's first patients, for one, stop being new ten seconds in, and that is saved.
constexpr int kSettlingFrames = 900;

struct Place {
    std::string name, room;
    int floor = Player::kSameFloor;
};

std::vector<Place> Places() {
    std::vector<Place> places{{"Title", ""}, {"SelectRoom", "SelectRoom"}};
    for (const char* room : {"AnimalHospital", "DarkMagic", "GengYiShi", "Home", "HugeWorld", "MagicShop",
                             "MagicStation", "MiniWorld", "WonderRoom", "WuGuan"}) {
        places.push_back({room, room});
    }
    int floor = 0;
    for (const char* name : {"FuYiCeng", "YiCeng", "ErCeng", "SanCeng", "SiCeng"}) {
        places.push_back({name, "School", floor++});
    }
    return places;
}

/// Leaves the place alone after it has settled, and counts the allocations of its frames, drawing left out.
void Idle(benchmark::State& state, const Place& place) try {
    Player player;
    player.Launch();
    if (!place.room.empty()) player.Enter(place.room, place.floor);
    Graphics& graphics = Graphics::Current();
    const auto step = [&] {
        player.WaitFrames(1);
        graphics.BuildFrame();
    };
    for (int settling = 0; settling < kSettlingFrames; ++settling) step();
    for (auto _ : state) {
        size_t allocations = 0;
        int allocating = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const size_t before = Allocations();
            step();
            allocations += Allocations() - before;
            allocating += Allocations() != before;
        }
        state.counters["allocations"] = double(allocations);
        state.counters["allocating_frames"] = allocating;
    }
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Place& place : Places()) {
        benchmark::RegisterBenchmark(("idle/" + place.name).c_str(), Idle, place)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
