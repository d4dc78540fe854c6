#pragma once

#include "core/rooms/my_global.h"
#include "interaction/vessel.h"
#include "play/play_test.h"

/// A real room with its furniture put away, so that a test can set out just what it needs round x = 0.
class BareRoomTest : public PlayTest {
protected:
    static constexpr float kFloorY = -3;

    BareRoomTest() {
        Enter("MiniWorld");
        for (const Ref<Object>& thing : MyGlobal::Instance()->ActiveScene_Tf()->Children()) {
            thing->SetActive(thing->name == "Left" || thing->name == "Right" || thing->name == "GroundLine");
        }
    }

    template <class T>
    Ref<T> Place(std::string_view path, Vec2 at) {
        return Spawn(path, at)->GetInChildren<T>();
    }

    /// Drags an item until its foot is at `place`, and lets go.
    void DropAt(Ref<Goods> item, Vec2 place) { Drag(item, place - item->offset.xy()); }
};
