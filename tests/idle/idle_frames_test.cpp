// A place of the real game left alone allocates nothing in its frames, once it has made what it keeps.

#include <gtest/gtest.h>

#include <ranges>

#include "allocations.h"
#include "engine/graphics/graphics.h"
#include "playtest/player.h"

namespace {

/// What the first frames of a place make for good, and the things that happen once, as in the bench.
constexpr int kSettlingFrames = 900;
/// Enough for the passers-by, fish, hints and clip cycles of a place to start and end a few times.
constexpr int kFrames = 600;

struct Place {
    const char* name;
    const char* room;  // empty for the title
    int floor = Player::kSameFloor;

    friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

class IdleFrames : public testing::TestWithParam<Place> {};

TEST_P(IdleFrames, AllocateNothing) {
    const Place& place = GetParam();
    Player player;
    player.Launch();
    if (*place.room) player.Enter(place.room, place.floor);
    const auto step = [&] {
        player.WaitFrames(1);
        Graphics::Current().BuildFrame();
    };
    for (int frame = 0; frame < kSettlingFrames; ++frame) step();

    std::vector<std::pair<int, size_t>> allocating;  // frame, allocations
    allocating.reserve(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        const size_t before = Allocations();
        step();
        if (const size_t made = Allocations() - before) allocating.emplace_back(frame, made);
    }
    std::string seen;
    for (const auto& [frame, made] : allocating | std::views::take(10))
        seen += fmt::format(" frame {}: {};", frame, made);
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " of " << kFrames << " frames allocated:" << seen;
}

// The map, a room with fish and passers-by, the town whose cars come and go from the pool, a floor of the building
// with its patients, and the title.
INSTANTIATE_TEST_SUITE_P(Places, IdleFrames,
                         testing::Values(Place{"Title", ""}, Place{"SelectRoom", "SelectRoom"},
                                         Place{"HugeWorld", "HugeWorld"}, Place{"MiniWorld", "MiniWorld"},
                                         Place{"SanCeng", "School", 3}),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
