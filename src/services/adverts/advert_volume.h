#pragma once

/// The game's effects and music, both set to `volume`: 0 while an advert of its own sound is shown, 1 after.
void SetGameVolume(int volume);
