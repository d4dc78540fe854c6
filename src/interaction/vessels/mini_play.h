#pragma once

#include "interaction/vessel.h"

/// A drop target of the miniature play set. Characters put into one are drawn small.
class MiniPlayVessel : public Vessel {};
