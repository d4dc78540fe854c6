#pragma once

#include "engine/base/named_enum.h"

/// How a change is paced over its time. `Unset` stands for the usual pace, out-quad; `Step` jumps at the very end.
NAMED_ENUM(Easing, Unset, Step, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
           InOutQuart, InSine, OutSine, InOutSine, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InBounce,
           OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic);

using Easing::InBack, Easing::InBounce, Easing::InCirc, Easing::InCubic, Easing::InElastic, Easing::InQuad,
    Easing::InQuart, Easing::InSine, Easing::InOutBack, Easing::InOutBounce, Easing::InOutCirc, Easing::InOutCubic,
    Easing::InOutElastic, Easing::InOutQuad, Easing::InOutQuart, Easing::InOutSine, Easing::Linear, Easing::OutBack,
    Easing::OutBounce, Easing::OutCirc, Easing::OutCubic, Easing::OutElastic, Easing::OutQuad, Easing::OutQuart,
    Easing::OutSine;

/// How far a change has come when the share `t` of its time has passed: exactly 0 at the start and 1 at the end.
float Eased(Easing easing, float t);
