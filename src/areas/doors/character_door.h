#pragma once

#include "interaction/vessel.h"

/// A doorway that a character is dropped on to walk through to the room behind it.
class DragInDoor : public Vessel {
public:
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void WalkThrough(Ref<Goods> goods);
};
