#pragma once

#include "engine/engine.h"

class MyCollButton;

/// The clothes rack: either arrow slides the rail out of sight, changes the outfit on it and slides it back.
class Mz_YiGuiCtrl : public Component {
public:
    static constexpr float kShownX = 1.5f, kHiddenX = 3.5f, kSlideSeconds = 1;

    Ref<MyCollButton> LeftBtn, RightBtn;
    /// The rail. Its children are the outfits, and one of them is on show.
    Ref<Object> YiJia;
    int clothIndex = 0;
    bool canClick = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void ChangeClothLeft() { ChangeCloth(1); }
    void ChangeClothRight() { ChangeCloth(-1); }

private:
    void ChangeCloth(int step);
};
