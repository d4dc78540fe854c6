#pragma once

#include "core/enums.h"
#include "engine/graphics/look.h"
#include "engine/scene/component.h"

class Button;

/// The up and down buttons at the screen's edge, which ride the elevator one floor at a time.
class DianTi_Btn : public Component {
public:
    Ref<Button> Up_Btn, Down_Btn;
    /// The look of a button that leads nowhere.
    Shade putGray = Shade::Grey;
    /// False during a ride.
    bool canClick = true;

    void DianTiUp() { RideBy(1); }
    void DianTiDown() { RideBy(-1); }
    /// Greys Up on the roof and Down in the basement.
    void GreyDeadEnds();

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void OnRoomShown(SceneNameType room);
    void ListenToElevator();
    void RideBy(int floors);
    void SetGrey(Ref<Button> button, bool grey);

    bool isRegister = false;
};
