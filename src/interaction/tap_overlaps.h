#pragma once

#include "engine/engine.h"

/// Two tap targets of one template that lie almost wholly on each other: a finger on either presses the front one, so
/// the other can hardly be reached, and is most likely a copy left behind.
struct TapOverlap {
    Ref<Object> first, second;
    /// How much of each box the other covers at the least, from 0 to 1.
    float share;
};

/// "Almost wholly": each box lies at least this much inside the other. A small button on a large one is no fault.
constexpr float kAlmostWholly = 0.8f;

/// The tap targets under `root`, switched on and with a collider on, that lie almost wholly on each other, in the
/// order of the hierarchy. One inside the other in the hierarchy is a part of that prop, which answers for it.
std::vector<TapOverlap> TapTargetsLyingOnEachOther(Ref<Object> root);
