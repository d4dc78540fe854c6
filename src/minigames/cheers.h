#pragma once

#include "engine/engine.h"

/// What in a game's scene joins in whenever the child does well: each tween under it plays once more.
class Cheers : public Component {
public:
    void Cheer() const;
};
