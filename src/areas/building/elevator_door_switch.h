#pragma once

#include "interaction/tap_target.h"

class St_StationSigns;

/// The switch that opens and shuts one floor's elevator door.
class DianTiSwitchCtrl : public MyCollButton {
public:
    Ref<St_StationSigns> st_StationSigns;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Toggle();
};
