#pragma once

#include "core/room_slots.h"
#include "interaction/tap_target.h"

/// A door that one tap leads through, into the room behind it.
class WR_Door : public MyCollButton {
public:
    SceneNameType nextSceneType = kNoRoom;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
