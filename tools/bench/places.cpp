// What each place of the real game costs with ten characters out, one of them being dragged.

#include <benchmark/benchmark.h>

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "playtest/player.h"

namespace {

struct Place {
    std::string name, room;
    int floor = Player::kSameFloor;
};

constexpr std::size_t kVisitors = 10;

std::vector<Place> Places() {
    std::vector<Place> places;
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

/// With `toured`, every room has been seen before, so that what a visit leaves behind is paid for too.
void Crowd(Player& player, const Place& place, bool toured) {
    player.Launch();
    if (toured) {
        for (const Place& other : Places()) player.Enter(other.room, other.floor);
    }
    player.Enter(place.room, place.floor);
    const Vec2 middle = Camera::Main()->object->XY();
    // The first ten in the tray: some characters start out in rooms of their own, on other floors.
    std::vector<std::string> visitors;
    for (const Ref<Object>& seat : BanShi::Instance()->CharaParentTrans->ChildList()) {
        if (seat->Get<Character>() && visitors.size() < kVisitors) visitors.push_back(seat->name);
    }
    Vec2 spot = middle + Vec2(-6.3f, -3.4f);
    for (const std::string& visitor : visitors) {
        player.Bring(visitor, spot);
        spot.x += 1.4f;
    }
    player.Wait(1);
    player.Down(visitors.back());
    player.Move(middle);
}

/// Times the game's logic and its draw list, and with `drawn` also the drawing.
void Measure(benchmark::State& state, const Place& place, bool drawn, bool toured) try {
    Player player;
    Crowd(player, place, toured);
    Graphics& graphics = Graphics::Current();
    auto frame = [&, swing = 0.f]() mutable {
        player.MoveBy({std::cos(swing += 0.05f) * 0.05f, 0}, Time::kFrameSeconds);
        if (!drawn) return graphics.BuildFrame();
        graphics.DrawFrame();
        graphics.Finish();
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = graphics.LastFrame().drawCalls;
    state.counters["quads"] = graphics.LastFrame().quads;
    if (drawn) {
        // A frame that has to upload again what it drew the frame before would show here.
        state.counters["atlas_full_%"] = graphics.AtlasUse().full * 100;
        state.counters["atlas_uploads"] = graphics.AtlasUse().uploads;
    }
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

// A fixed number of frames, so that every run plays the same seconds of the game.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Place& place : Places()) {
        for (const bool drawn : {false, true}) {
            benchmark::RegisterBenchmark(((drawn ? "frame/" : "update/") + place.name).c_str(), Measure, place, drawn,
                                         false)
                ->Iterations(drawn ? 60 : 600)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("revisit/" + place.name).c_str(), Measure, place, false, true)
            ->Iterations(600)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
