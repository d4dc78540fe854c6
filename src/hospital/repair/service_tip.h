#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_slot.h"

class XiuLi;

/// The bubble that pulses over a broken machine, with one of its children as its picture. It opens the repair panel.
class ServiceTip : public Component {
public:
    Ref<XiuLi> xiuLi;

    void Check(Problems& problems) const override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { TransTween.Kill(); }

    /// The panel that it opened has gone.
    void SetCanClick() { canClick = true; }

private:
    void OpenPanel();

    TweenSlot TransTween;
    bool canClick = true;
};
