#pragma once

#include <benchmark/benchmark.h>

/// Times frames of one full-screen textured quad through the engine: the layer of pixels that places are held to.
void MeasureFill(benchmark::State& state);
/// Times the same picture drawn through the engine of the game that is running, given to it as an opaque cover (see
/// `Graphics::CoverWith`), as the loading screen is: while it is shown a frame draws only it. The game is not played on
/// meanwhile, so that it stays as it was.
void MeasureFillOver(benchmark::State& state);
