#pragma once

#include "areas/garden/garden_plot.h"

class DragToCreateSth;
class Rig;

/// A plant on a garden plot: it grows in with one clip and then holds or sways with the next. A grown one is picked
/// by touching it, which frees its plot. Every plant template carries both variants; the one whose kind of plot is
/// not among the plant's parents stays inert and gives up its picker.
class Flower : public Component {
public:
    std::string growingAnimName = "dj";
    std::string finishAnimName = "hd";
    /// True: the second clip plays once and holds its last frame. False: it loops.
    bool isGrownPause = true;
    /// The picker on the plant, when it can be picked.
    Ref<DragToCreateSth> dragToCreate;
    /// The plot that it grows on; empty for the inert variant.
    Ref<FlowerLand> flowerLand;
    Ref<Rig> UAC;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    /// Passes a step on to the plot, when the plot is where that step starts.
    void CreatFlower(FlowerStates nextStates);
    void PlayGrowAnim();

protected:
    virtual Ref<FlowerLand> NearestLand() const = 0;
    virtual Ref<DragToCreateSth> OwnPicker() const = 0;

private:
    void OnAnimationEventHandler(const std::string& type);
    void Picked();
};

class Aut_Flower : public Flower {
protected:
    Ref<FlowerLand> NearestLand() const override;
    Ref<DragToCreateSth> OwnPicker() const override;
};

class UL_Flower : public Flower {
protected:
    Ref<FlowerLand> NearestLand() const override;
    Ref<DragToCreateSth> OwnPicker() const override;
};
