#pragma once

#include <map>
#include <string>

class Player;

/// Where the monkey has been, and how often: each place entered, each panel and treatment game opened, each big prop
/// set going (such as the ambulance sent out).
struct MonkeyReport {
    std::map<std::string, int> places, panels, games, props;
    int objects = 0;  ///< In the scene at the end.
    /// Of game time played, over every opening of the game: less than asked when the game refused to go on.
    double seconds = 0;
};

/// How the child behaves between bursts.
struct MonkeyHabits {
    /// Now and then the child closes the game and opens it again, which starts it on what it saved: after one burst
    /// in so many, on average.
    int burstsBetweenRestarts = 40;
    /// Now and then the network drops out for a burst, as on a tablet that is carried out of reach: for one burst in
    /// so many, on average.
    int burstsBetweenNetworkLosses = 12;
};

/// Plays like a toddler for at least so many seconds, in bursts, going from place to place. `report` is filled as it
/// goes. Throws a `PlayError` at the first thing that is lost, stuck or logged as an error.
void RunMonkey(Player& player, float seconds, MonkeyReport& report, const MonkeyHabits& habits = {});
