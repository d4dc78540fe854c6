#pragma once

#include "interaction/vessels/seats.h"

/// The toilet: it seats one character, and flushes when the character gets up.
class MaTong : public Chair {
public:
    void Reset() override;
};
