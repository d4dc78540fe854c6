#pragma once

#include "engine/scene/component.h"

class MyCollButton;

/// One sign of an elevator panel, and the floor that it rides to.
struct SignItemInfo {
    int stationIndex = 0;
    Ref<MyCollButton> collButton;

    void Describe(Fields& fields);
};

/// The panel of floor signs beside an elevator door. It also opens and shuts that door.
class St_StationSigns : public Component {
public:
    std::vector<SignItemInfo> signItems;
    Ref<Object> Closed, Opened;

    /// Despite the name, true opens the door.
    void CloseDoor(bool isOpened);
    /// Leaves every sign usable but that of the floor shown.
    void ChangeSign();
    void SetAllSignCanClick(bool canClick);

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Press(int position);
};
