#pragma once

#include "core/enums.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"

class Vessel;

/// A magic tool lying in a room. It shows while its tool waits to be found, sparkles, and one touch collects it: the
/// record is written at once, and the tool flies as a star into the tool bar.
class ToyCollectInScene : public TouchItem {
public:
    LToolsEnum lToolsEnum = LToolsEnum::none;
    /// A drop target that the tool lies in or blocks, which takes nothing while the tool lies there.
    Ref<Vessel> parentVessel;
    bool canCollect = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void SetCanDrag(bool canDrag) override;

    void CreateHintObj();
    virtual void TMouseDown();

private:
    void ShowForState(LToolsEnum tool);
    Vec3 Middle() const;

    Ref<Object> hintObj;
};

/// The same tool on a tap target, collected on its press, once.
class ToyCollectInSceneBtn : public MyCollButton {
public:
    LToolsEnum lToolsEnum = LToolsEnum::none;
    Ref<Vessel> parentVessel;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void CreatHintObj();
    // The collect, named as the lying tool's own; it is not the tap target's press.
    void TMouseDown();  // NOLINT(bugprone-virtual-near-miss)

private:
    void ShowForState(LToolsEnum tool);
    Vec3 Middle() const;

    Ref<Object> hintObj;
};
