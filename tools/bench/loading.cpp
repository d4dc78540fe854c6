// How soon the game shows, how long a room switch holds up the loading screen, and what a whole tour leaves behind.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <utility>

#include "areas/title/title_screen.h"
#include "core/app/dont_destory.h"
#include "core/app/loading.h"
#include "core/enums.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/engine.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/graphics.h"
#include "playtest/player.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr SceneNameType kRooms[] = {SceneNameType::School,    SceneNameType::MagicShop,     SceneNameType::MagicStation,
                                    SceneNameType::HugeWorld, SceneNameType::DarkMagic,     SceneNameType::Home,
                                    SceneNameType::MiniWorld, SceneNameType::WuGuan,        SceneNameType::WonderRoom,
                                    SceneNameType::GengYiShi, SceneNameType::AnimalHospital};

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

void Draw() {
    Graphics::Current().DrawFrame();
    Graphics::Current().Finish();
}

/// The resident memory of the whole process, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// From nothing to the title's first frame on the screen.
void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Player player;
        player.Launch();
        Draw();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

/// Goes from the title into the hospital, then into every room and back to the map as the map's buttons do, drawing
/// every frame, and keeps the longest one that the loading screen was up.
void Tour(benchmark::State& state) try {
    for (auto _ : state) {
        Player player;
        player.Launch();
        Draw();  // The first frame of a run sets up the drawing, which the title has done long before any switch.
        double longest = 0, longestStep = 0, mostUploaded = 0, mostResident = 0;
        int freshStarts = 0;
        const auto through = [&](const std::function<void()>& start, const std::function<bool()>& arrived) {
            start();
            Clock::time_point last = Clock::now();
            player.Within(30, [&] {
                const Clock::time_point stepped = Clock::now();
                Draw();
                const Clock::time_point now = Clock::now();
                freshStarts += Graphics::Current().AtlasUse().freshStarts;
                if (Loading::IsShowing()) {
                    longest = std::max(longest, Milliseconds(now - last));
                    longestStep = std::max(longestStep, Milliseconds(stepped - last));
                    mostUploaded = std::max(mostUploaded, double(Graphics::Current().AtlasUse().uploadedBytes));
                }
                last = now;
                return arrived() && !Loading::IsShowing();
            });
        };
        through(Start_Anim::LoadMainScene, [] { return MyGlobal::Existing() != nullptr; });
        const double intoTheHospital = std::exchange(longest, 0);
        const auto go = [&](SceneNameType room, bool inOrOut) {
            through([&] { DontDestory::Instance()->LoadSceneFakeAsync(room, inOrOut); },
                    [&] { return player.Room() == EnumName(room); });
        };
        for (const SceneNameType room : kRooms) {
            go(room, true);
            mostResident = std::max(mostResident, ResidentMegabytes());
            go(SceneNameType::SelectRoom, false);
        }
        state.counters["into_the_hospital_longest_frame_ms"] = intoTheHospital;
        state.counters["room_switch_longest_frame_ms"] = longest;
        state.counters["longest_loading_frame_ms"] = std::max(longest, intoTheHospital);
        state.counters["longest_loading_step_ms"] = longestStep;  // The game's part of it, without the drawing.
        state.counters["most_uploaded_in_a_loading_frame_MB"] = mostUploaded / (1024 * 1024);
        state.counters["resident_MB"] = ResidentMegabytes();
        state.counters["most_resident_in_a_room_MB"] = mostResident;
        const Atlas::Use atlas = Graphics::Current().AtlasUse();
        state.counters["atlas_MB"] = double(Atlas::kBytes) / (1024 * 1024);
        state.counters["atlas_full_%"] = atlas.full * 100;
        // Frames that emptied it, under the loading screen, to make room for the next room's pictures.
        state.counters["atlas_fresh_starts"] = freshStarts;
    }
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

/// The loading screen alone, held up over the map: what drawing it costs a frame.
void Screen(benchmark::State& state) try {
    Player player;
    player.Launch();
    player.Enter("SelectRoom");
    Draw();
    Loading::Instance()->Load_ByProgress({.updateProgressHandle = [] { return 0.f; }});
    player.WaitFrames(30);  // till the room's pictures are in the atlas
    constexpr int kFrames = 120;
    for (auto _ : state) {
        double total = 0, longest = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            player.WaitFrames(1);
            const Clock::time_point start = Clock::now();
            Draw();
            const double drawn = Milliseconds(Clock::now() - start);
            total += drawn;
            longest = std::max(longest, drawn);
        }
        state.counters["mean_draw_ms"] = total / kFrames;
        state.counters["longest_draw_ms"] = longest;
    }
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(FirstFrame)->Name("launch/first_frame")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Tour)->Name("loading/every_room")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Screen)->Name("loading/screen")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
