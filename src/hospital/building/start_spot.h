#pragma once

#include "engine/engine.h"

class Vessel;

/// A spot in the building where a character from the tray turns up a moment after the floor is first shown. A
/// character who is already out in some room leaves the spot waiting, empty.
class St_CharaPoint_Def : public Component {
public:
    static constexpr int kFramesBeforeArrival = 3;

    /// None for whatever lies below the spot.
    Ref<Vessel> parentVessel;
    /// The name of a character of the tray.
    std::string charaName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    Routine Arrive();
};
