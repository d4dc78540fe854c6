#pragma once

/// Ends the game that the `aged/` runs share, while the engine it runs on is still there.
void EndAgedGame();
