#pragma once

#include "interaction/tap_target.h"

/// A button that the pointer presses directly and that clicks aloud, for reactions that a template binds to its events.
class MyUIBtn : public MyCollButton2 {
public:
    void Reset() override;
};
