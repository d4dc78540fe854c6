#pragma once

#include "engine/engine.h"
#include "interaction/vessels/seats.h"

class MyCollButton;

/// The eye test's picture, which shows a balloon or a house, at random, for each new patient.
class CheckVisual : public Component {
public:
    Ref<SpriteRenderer> Picture;
    Sprite QiQiu, House;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override { RandomShowPic(); }

    void RandomShowPic();
};

/// The eye test chair: whoever sits in it looks at a freshly drawn picture and holds nothing meanwhile.
class VisualChair : public Chair {
public:
    Ref<CheckVisual> checkVisual;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// The wall chart: two tabs show its E panel or its C panel, and a frame jumps to the symbol that is tapped.
class VisualChart : public Component {
public:
    Ref<Object> Selected, EPanel, CPanel;
    Ref<MyCollButton> EBtn, CBtn;
    /// The symbols of both panels, each with a box collider that the frame takes its size from.
    std::vector<Ref<MyCollButton>> SelectedBtnList;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void ShowPanel(Ref<Object> shown, Ref<Object> hidden) const;
    void SelectSymbol(size_t index) const;
};

/// Chimes whenever a pair of glasses is put on any of its targets.
class VesselSound : public Component {
public:
    std::vector<Ref<Vessel>> allVessel;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Listen();
};
