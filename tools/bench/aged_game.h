#pragma once

/// Registers the `aged/` runs. They share one game, which lives on from one run to the next and lets no other engine
/// start beside it, so they come after all the others.
void RegisterAgedRuns();
/// Ends the game that the `aged/` runs share, while the engine it runs on is still there.
void EndAgedGame();
