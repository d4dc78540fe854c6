#pragma once

#include <benchmark/benchmark.h>

/// Times frames of one full-screen textured quad through the engine: the layer of pixels that places are held to.
void MeasureFill(benchmark::State& state);
