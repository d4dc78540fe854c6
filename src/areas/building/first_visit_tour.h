#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// Shows a new player the whole building, once: the view climbs to the roof and stays there.
class StationAutoCtrl : public Component {
public:
    /// Where the view stops on the roof.
    float roofViewX = 9;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Begin();
    void CrossTheRoof();
    void Finish();
    void Stop();

    TweenSlot camTween;
    RoutineHandle lastWait;
};
