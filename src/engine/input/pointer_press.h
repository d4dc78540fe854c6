#pragma once

#include "engine/base/ref.h"
#include "engine/math/vec.h"

class Object;
class PointerHandler;

/// Sends the pointer's press, drag and release to the `PointerHandler`s of one object.
class PointerPress {
public:
    /// The object that a press on this pixel would go to.
    static Ref<Object> ObjectAt(Vec2 pixel);

    void Update();

private:
    void Tell(void (PointerHandler::*message)()) const;

    Ref<Object> pressed_;
};
