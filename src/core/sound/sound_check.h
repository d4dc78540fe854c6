#pragma once

/// Logs an error for each `SoundType` that lacks a clip in either language, for each clip that is silent, clips, or is
/// the same audio as another, and for each effect more than 3 dB louder or quieter than the middle of the effects.
void CheckSounds();
