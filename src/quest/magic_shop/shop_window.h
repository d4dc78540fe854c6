#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "interaction/tap_target.h"

class SpriteRenderer;
class Vessel;

/// A button under the shop window that shows one of the views behind it.
class MS_SwitchWindowBtn : public MyCollButton {
public:
    /// The view it shows, in the switcher's list.
    int switchIndex = 0;

    void Describe(Fields& fields) override;

    void ShowHideEffect(bool isShow);

private:
    /// Its first child: the glow round it while its view is shown.
    Ref<Object> ChildEffect();

    Ref<Object> childEffect_;
};

/// The views behind the shop window and the buttons that choose between them.
class MS_SwitchWindow : public Component {
public:
    /// The button whose view is shown.
    int nowBtnIndex = 0;
    std::vector<Ref<Object>> windowObjs;
    std::vector<Ref<MS_SwitchWindowBtn>> btns;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SwitchWindowBg(int btnIndex);
    void HideAll();
};

/// The shop window, walled up with rocks: each tap breaks it a little more, and the last picture opens it for good.
class MS_RockWindow : public MyCollButton {
public:
    /// From whole to smashed.
    std::vector<Sprite> RockWinSprs;
    Ref<MS_SwitchWindow> switchWindow;
    /// What can be put in the window once it is open.
    Ref<Vessel> windowVessel;
    int nowSprIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void ClickWindow();

private:
    /// Views chosen by their buttons, and the window's shelf, once it is open.
    void Open();
    void ShowPicture();

    Ref<SpriteRenderer> picture_;
    /// Its first child: the model and place of the bits that fly at each tap.
    Ref<Object> effect_;
};
