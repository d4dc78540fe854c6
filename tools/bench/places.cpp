// What each place of the real game costs with ten characters out, one of them being dragged.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "aged_game.h"
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/rooms/darkness.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "fill.h"
#include "frame_times.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/wayfinder.h"

namespace {

struct Place {
    std::string name, room;
    int floor = Player::kSameFloor;
};

constexpr std::size_t kVisitors = 10;
/// An hour of a toddler going from place to place: what that leaves behind must not make any place dearer.
constexpr float kAgedSeconds = 3600;
/// The hour is played on a clock of its own, so that the bench measures the same game whenever it runs: an evening,
/// when the wall clocks read night.
constexpr const char* kAgedClock = "2026-03-02T20:00";
/// How many lamps' worth of light the switched-off runs take away.
constexpr float kSwitchesOff = 5;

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

enum class Past { Fresh, Toured, Aged };
/// By day, at night, or by day with the room's lamps switched off: the last two draw the room under its dark veil.
enum class Hour { Day, Night, SwitchedOff };

std::unique_ptr<Player> gAged;
std::optional<PlayError> gAgedFault;

/// The game that the monkey has played for an hour, played once for all the `aged/` runs; or what stopped it.
Player& AgedPlayer() {
    if (gAgedFault) throw *gAgedFault;
    if (!gAged) {
        try {
            auto player = std::make_unique<Player>();
            player->Launch({.now = platform::ParseLocalTime(kAgedClock)});
            MonkeyReport report;
            RunMonkey(*player, kAgedSeconds, report);
            // The hour may end with a panel open, such as the robot editor, that would cover every place after it:
            // the child closes it and goes back to the map by touch, before the places are visited by short cut.
            RandomSource chance(player->Host().seed);
            Wayfinder(*player, chance, [&player](float seconds) { player->Wait(seconds); }).GoTo({kMap});
            gAged = std::move(player);
        } catch (const PlayError& fault) {
            gAgedFault = fault;
            throw;
        }
    }
    return *gAged;
}

/// Goes to the place and brings out the first ten characters in the tray; the last one is held by a finger. With
/// `Toured`, every room has been seen before, so that what a visit leaves behind is paid for too. Returns how many
/// came out, and in `trouble` why the first one that did not come out stayed in.
int Crowd(Player& player, const Place& place, Past past, Hour hour, std::string& trouble) {
    if (past != Past::Aged) player.Launch();
    if (past == Past::Toured) {
        for (const Place& other : Places()) player.Enter(other.room, other.floor);
    }
    // On the map, whoever the monkey left out goes back into the tray, so that every place has its ten; and night
    // falls there.
    if (past == Past::Aged || hour == Hour::Night) player.Enter("SelectRoom");
    if (hour == Hour::Night) DontDestory::Instance()->isDay = false;
    player.Enter(place.room, place.floor);
    if (hour == Hour::SwitchedOff) MyGlobalLight::Instance()->ChangeLight(true, kSwitchesOff);
    const Vec2 middle = Camera::Main()->object->XY();
    // Some characters start out in rooms of their own, on other floors.
    std::vector<std::string> seated;
    for (const Ref<Object>& seat : BanShi::Instance()->CharaParentTrans->ChildList()) {
        if (seat->Get<Character>()) seated.push_back(seat->name);
    }
    Vec2 spot = middle + Vec2(-6.3f, -3.4f);
    std::vector<std::string> out;
    for (const std::string& visitor : seated) {
        if (out.size() == kVisitors) break;
        try {
            player.Bring(visitor, spot);
            out.push_back(visitor);
            spot.x += 1.4f;
        } catch (const PlayError& error) {
            if (trouble.empty()) trouble = fmt::format("{}: {}", visitor, error.what());
            // An hour of play can leave a character in the tray where no swipe reaches it, or that does not come out,
            // such as a patient who has turned into a ghost; the next one comes in its place, and the count tells. The
            // finger that tried is lifted, if it got as far as going down.
            if (past != Past::Aged) throw;
            try {
                player.Up();
            } catch (const PlayError&) {
            }
        }
    }
    // The tray that was opened for one who did not come out stays open for the rest, and closes after them, as it does
    // after each who comes out.
    if (BanShi::Instance()->isBanShiOpen) BanShi::Instance()->CloseBanShi(0, 0);
    player.Wait(1);
    if (out.empty()) return 0;
    player.Down(out.back());
    player.Move(middle);
    return int(out.size());
}

/// Times the game's logic and its draw list, and with `drawn` the frames as the game plays them: from one to the next,
/// while the renderer draws each during the logic of the one after.
void Measure(benchmark::State& state, const Place& place, bool drawn, Past past, Hour hour = Hour::Day) try {
    std::optional<Player> fresh;
    Player& player = past == Past::Aged ? AgedPlayer() : fresh.emplace();
    std::string trouble;
    const int visitors = Crowd(player, place, past, hour, trouble);
    state.counters["visitors"] = visitors;
    if (!trouble.empty()) state.SetLabel(trouble);
    Graphics& graphics = Graphics::Current();
    auto frame = [&, swing = 0.f]() mutable {
        // With no one out, no finger is down: the place is timed as it stands.
        if (visitors == 0) {
            player.WaitFrames(1);
        } else {
            player.MoveBy({std::cos(swing += 0.05f) * 0.05f, 0}, Time::kFrameSeconds);
        }
        if (!drawn) return graphics.BuildFrame();
        graphics.DrawFrame();
    };
    frame();
    FrameTimes times(state);
    for (auto _ : state) times.Time(frame);
    times.Report();
    if (past == Past::Aged && visitors > 0) player.Up();
    // The building keeps whoever is left on a floor and brings them out again on the next visit, so the tray would run
    // dry over the floors: the aged game puts everyone back in it, as the map does after a room.
    if (past == Past::Aged) BanShi::Instance()->RecallAll();
    state.counters["draw_calls"] = graphics.LastFrame().drawCalls;
    state.counters["quads"] = graphics.LastFrame().quads;
    state.counters["layers"] = graphics.LastFrame().layers;
    if (drawn) state.counters["covering"] = graphics.LastFrame().covering;
    if (drawn) {
        // A frame that has to upload again what it drew the frame before would show here.
        state.counters["atlas_full_%"] = graphics.AtlasUse().full * 100;
        state.counters["atlas_uploads"] = graphics.AtlasUse().uploads;
    }
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

void Register(const std::string& name, const Place& place, bool drawn, Past past, Hour hour = Hour::Day) {
    // A fixed number of frames, so that every run plays the same seconds of the game.
    benchmark::RegisterBenchmark(name.c_str(), Measure, place, drawn, past, hour)
        ->Iterations(drawn ? 120 : 600)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

/// A full-screen fill just before the frames it is set against, so that both see the same load on a busy machine.
void RegisterFill(const std::string& name, void (*measure)(benchmark::State&)) {
    benchmark::RegisterBenchmark(("fill/" + name).c_str(), measure)
        ->Iterations(120)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

/// The aged game lets no other engine start beside it, so the fills set against its runs are drawn through its own.
void MeasureAgedFill(benchmark::State& state) try {
    AgedPlayer();
    MeasureFillOver(state);
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

/// The same over a fresh game on the map, which should cost what `frame/fill` does.
void MeasureFillOverAFreshGame(benchmark::State& state) try {
    Player fresh;
    fresh.Launch();
    fresh.Enter("SelectRoom");
    MeasureFillOver(state);
} catch (const PlayError& error) {
    state.SkipWithError(error.what());
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Place& place : Places()) {
        Register("update/" + place.name, place, false, Past::Fresh);
        RegisterFill(place.name, MeasureFill);
        Register("frame/" + place.name, place, true, Past::Fresh);
        Register("night/" + place.name, place, true, Past::Fresh, Hour::Night);
        Register("unlit/" + place.name, place, true, Past::Fresh, Hour::SwitchedOff);
        Register("revisit/" + place.name, place, false, Past::Toured);
    }
    return true;
}();

}  // namespace

void RegisterAgedRuns() {
    benchmark::RegisterBenchmark("cover/fill", MeasureFillOverAFreshGame)->Unit(benchmark::kMillisecond)->UseRealTime();
    // At night, the dearer look, so that each is set against its `night/` run.
    for (const auto& place : Places()) {
        RegisterFill("aged/" + place.name, MeasureAgedFill);
        Register("aged/" + place.name, place, true, Past::Aged, Hour::Night);
    }
}

void EndAgedGame() {
    gAged.reset();
}
