#pragma once

/// Logs an error for each `SoundType` that lacks a clip in either language, and for each clip that is silent, clips,
/// or is the same audio as another.
void CheckSounds();
