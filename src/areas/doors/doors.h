#pragma once

#include "core/enums.h"
#include "core/rooms/back_buttons.h"
#include "core/sound/sound_type.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"

/// Where a door leads, and whether the next tap goes through.
class DoorType : public Component {
public:
    SceneNameType nextSceneNameType = kNoRoom;
    bool isDoorOpen = false;
    /// What `isDoorOpen` goes back to whenever a room is shown.
    bool defaultIsOpen = false;

    /// True when the tap goes through; otherwise it has opened the door, with this sound.
    bool Knock(SoundType openingSound);
    /// Has the door reset whenever a room is shown, and `shut` called when that is the room it is in.
    void ShutOnReturn(CallBack<> shut);

    void Describe(Fields& fields) override;
};

/// The two pictures of a plain door; either may be missing.
struct DoorPictures {
    Ref<Object> openDoor, closeDoor;

    void ShowOpen(bool open) const;
};

/// The two clips of an animated door. It is shut by the clip that it starts with.
struct DoorClips {
    std::string openDoorName, closeDoorName;

    void Attach(Ref<Object> door);
    /// True when the tap goes through.
    bool Knock(Ref<Object> door) const;
};

/// A door that opens at the first tap and leads on at the second.
class Main_OpenDoor : public MyCollButton, public DoorPictures {
public:
    SoundType openDoor_Sound = kNoSound;

    virtual void DoorClick();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// The same for the way back; it needs a tap target beside it.
class BackDoor : public BackScene, public DoorPictures {
public:
    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// An animated door that leads on.
class Main_OpenDoor_DB : public TouchItem, public DoorClips {
public:
    void OpenDoor();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// An animated door that leads back; it needs a tap target beside it.
class BackDoor_DB : public BackScene, public DoorClips {
public:
    void OpenDoor();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// An open archway: one tap leads on.
class Main_LoadScene : public TouchItem {
public:
    SceneNameType targetSceneName = kNoRoom;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Notes on an object which room it stands for.
class Main_NextSceneName : public Component {
public:
    SceneNameType nextSceneName = kNoRoom;

    void Describe(Fields& fields) override;
};
