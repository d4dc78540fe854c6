#pragma once

#include <set>
#include <string>

class Player;

/// Where the monkey has been.
struct MonkeyReport {
    std::set<std::string> places, panels, games;
    /// The big props that it set going, such as the ambulance sent out.
    std::set<std::string> props;
    int objects = 0;  ///< In the scene at the end.
};

/// Plays like a toddler for at least so many seconds, in bursts, going from place to place. `report` is filled as it
/// goes. Throws a `PlayError` at the first thing that is lost, stuck or logged as an error.
void RunMonkey(Player& player, float seconds, MonkeyReport& report);
