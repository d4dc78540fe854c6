#pragma once

#include <functional>
#include <string>

#include "engine/base/random.h"
#include "playtest/player.h"

constexpr const char* kMap = "SelectRoom";
constexpr const char* kBuilding = "School";
constexpr const char* kFloors[] = {"B1", "1F", "2F", "3F", "4F"};

/// A room slot, and for the building one of its floors.
struct Place {
    std::string room;
    int floor = Player::kSameFloor;

    bool operator==(const Place&) const = default;
};

/// The shown buttons that close something without leaving the place, known by their names. Taking the day's present
/// closes the calendar too.
std::vector<Ref<Object>> Closers();
/// The shown buttons and doors that lead back out of the place, known by their names.
std::vector<Ref<Object>> WaysBack();

/// Goes from place to place only as a child can: by the floor map's buttons, the doors, the elevator's buttons and
/// signs, and the ways back.
class Wayfinder {
public:
    /// `settle` lets the game run on for so many seconds, and looks at what it shows.
    Wayfinder(Player& player, RandomSource& chance, std::function<void(float)> settle)
        : player_(player), chance_(chance), settle_(std::move(settle)) {}

    /// Throws a `PlayError` when no way leads there in a few minutes.
    void GoTo(const Place& place);
    bool IsAt(const Place& place) const;
    /// Taps, and tells whether a finger could: the target may be covered, or out of reach.
    bool TryTap(const Target& target);
    /// The same after swiping the room or the list until it is in view.
    bool RevealAndTap(const Target& target);

private:
    /// One tap nearer, or one ride of the elevator; false when nothing took it.
    bool StepTowards(const Place& place);
    bool TapOnTheMap(const Place& place);
    bool RideTo(int floor);
    bool GoThroughDoorTo(const std::string& room);
    bool TakeAWayBack();

    Player& player_;
    RandomSource& chance_;
    std::function<void(float)> settle_;
};
