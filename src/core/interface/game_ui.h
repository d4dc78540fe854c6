#pragma once

#include <any>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// What the opener of a panel hands to it.
using PanelArgs = std::vector<std::any>;

/// The base of a pop-up panel. Its descendant "panel" is the part that pops in.
class UIBase : public Component {
public:
    UIPanelEnum panelType = UIPanelEnum::UI_MaskPanel;
    bool isInit = false;

    /// Once, before the first `Show`.
    virtual void Init();
    virtual void Show(const PanelArgs& args);
    virtual void Hide() { object->SetActive(false); }

protected:
    /// Empty when there is no such argument, or it is not a `Ref<T>`.
    template <class T>
    static Ref<T> Argument(const PanelArgs& args, size_t index) {
        const Ref<T>* argument = index < args.size() ? std::any_cast<Ref<T>>(&args[index]) : nullptr;
        return argument ? *argument : nullptr;
    }

    Ref<Object> panelTf;
    TweenSlot panelScaleTween;
};

/// An unseen sheet that keeps fingers off the room's things, but lets them scroll it.
class UIMaskPanel : public UIBase {
public:
    void Show(const PanelArgs& args) override;
    void Hide() override;
};

/// Opens and closes pop-up panels by type.
class GameUI : public MonoSingleton<GameUI> {
public:
    /// The open panels, in the order they were opened.
    std::vector<Ref<UIBase>> uiIns_List;

    /// Opens one more, even if one of this type is open.
    void ShowUI(UIPanelEnum panelType, const PanelArgs& args = {});
    /// Closes the oldest one of this type.
    void HideUI(UIPanelEnum panelType);
    /// Whether one of this type is open.
    bool IsOpen(UIPanelEnum panelType) const;

private:
    Ref<UIBase> LoadPanel(UIPanelEnum panelID);
};
