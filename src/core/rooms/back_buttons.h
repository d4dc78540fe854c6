#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

/// The base of whatever leads back out of a room.
class BackScene : public Component {
public:
    /// `None` means the room that the player came from.
    SceneNameType backSceneName = kNoRoom;

    virtual void GoBack();

    void Describe(Fields& fields) override;
};

/// An interface button that leads back.
class BackButton : public BackScene {
public:
    void SetBtnCanUse(bool usable);

    void Check(Problems& problems) const override;
    void Start() override;
};

/// The arrow in the corner, which leads from each room to its floor of the building or to the floor map.
class Back_Btn : public BackButton {
public:
    void GoBack() override;
    void Start() override;
};

/// A button that always leads to the building.
class BackLastScene_Btn : public BackButton {
public:
    void GoBack() override;
};
