#pragma once

#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

/// The hearing chair's volume knob: it slides up and down its groove, loudest at the top.
class ChangeVolumeCtrl : public Component, public PointerHandler {
public:
    /// With the new volume, from 0 to 1, whenever the knob moves.
    Event<float> ChangeObjVolume;
    /// Its travel in local y, read when it starts: from its groove's bottom up to where it stands at first.
    float minY = -1, maxY = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};
