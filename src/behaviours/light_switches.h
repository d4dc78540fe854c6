#pragma once

#include "core/sound/sound.h"
#include "engine/rig/rig.h"
#include "interaction/tap_target.h"

/// A lamp whose light is its first child. Switching it off also dims the room a step.
class OpenLight : public MyCollButton {
public:
    /// `none` means the usual click of a switch.
    SoundType playSound = kNoSound;
    bool isLighting = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    /// Shows and sounds the present `isLighting`.
    virtual void SwitchLight();

private:
    void ShowLight();

    Ref<Object> lightObj;
};

/// A switch for a row of lights that go on and off one after another.
class OpenLightOrder : public MyCollButton {
public:
    std::vector<Ref<Object>> lightObjs;
    bool isLighting = true;
    float spacing = 0.2f;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Switch();
    Routine OpenCloseLight(bool isOpen, float pause);
};

/// A lamp whose rig plays its switching on and off.
class OpenLightDB : public Component {
public:
    std::string startAnimName;
    /// The switching clips, and whether each runs backwards.
    std::string toOpenName, toCloseName;
    bool isOpenBackPlay = false, isCloseBackPlay = false;
    /// The resting clips. Without a `closedName` the lamp rests on the first frame of its next switching.
    std::string openedName, closedName;
    bool isOpen = true;
    /// By how many steps it dims the room.
    float multDark = 1;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void PlayDBAmin();

private:
    void OnAnimationEventHandler(const std::string& clip);

    Ref<Rig> UAC;
    Ref<MyCollButton> collBtn;
};
