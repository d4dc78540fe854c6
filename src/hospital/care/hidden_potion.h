#pragma once

#include "core/enums.h"
#include "interaction/touch_item.h"

class Vessel;

/// The revive potion that lies hidden in a room. It twinkles until a touch collects it, once and for good.
class FuHuoYaoInScene : public TouchItem {
public:
    /// The room that it counts for.
    SceneNameType sceneNameType = kNoRoom;
    /// A drawer or box that it lies in, which takes nothing until the potion is found.
    Ref<Vessel> parentVessel;
    bool canCollect = true;
    Template sceneLToyHintObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void SetCanDrag(bool canDrag) override;

    virtual void TMouseDown();
    void CreateHintObj();

private:
    Routine FlyToTray();
    Vec3 Middle() const;

    Ref<Object> hintObj;
};
