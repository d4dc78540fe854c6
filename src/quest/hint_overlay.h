#pragma once

#include <optional>

#include "core/interface/game_ui.h"
#include "engine/math/color.h"
#include "engine/tween/tween_slot.h"

class Button;
class UiImage;

/// The scroll of the hint overlay. The brown one shows the named hint's picture; a name without one gets the plain
/// yellow scroll.
class HintReel : public Component {
public:
    Ref<Object> panel_Yellow, panel_Brown;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void ResetAll();
    void ShowHint(std::string_view hintName);
};

/// Darkens the room and unrolls a scroll with a named hint, until its close button is pressed or the room changes.
class LToHint : public UIBase {
public:
    Ref<UiImage> darkMask_Img;
    Ref<HintReel> hintRoll;
    Ref<Button> close_Btn;
    Color startDarkMaskColor;
    /// False while the overlay closes.
    bool canClick = true;

    /// The one in the scene, or else a new one.
    static Ref<LToHint> Instance();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Init() override;
    void Show(const PanelArgs& args) override;
    void Hide() override;

    void ShowHint(bool isShow, std::string_view hintName, std::optional<Color> color = std::nullopt);

private:
    TweenSlot reelScale_;
};
