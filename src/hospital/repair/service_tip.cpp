/*
 * Shows a pulsing bubble over a broken machine and opens the repair panel when tapped. Each
 * enabling unlocks it, picks a random picture and restarts the animation. The lock is set on
 * opening the panel and released by the panel's Hide.
 */
#include "hospital/repair/service_tip.h"

#include "core/interface/game_ui.h"
#include "engine/base/random.h"
#include "engine/tween/scales.h"
#include "hospital/repair/wear.h"
#include "interaction/tap_target.h"

REGISTER(ServiceTip);

namespace {

constexpr float kEntryScale = 0.3f, kPulseScale = 1.05f;
constexpr float kBeatSeconds = 0.5f;

}  // namespace

void ServiceTip::Check(Problems& problems) const {
    problems.RequireComponent<MyCollButton>();
    problems.Require(ChildCount() > 0, "needs at least one picture as a child");
}

void ServiceTip::OnEnable() {
    // A tip is reused from the pool and may come back still locked.
    SetCanClick();
    const Ref<Object> chosen = Random::Pick(Children());
    for (const Ref<Object>& picture : Children()) picture->SetActive(picture == chosen);

    object->SetLocalScale(kEntryScale);
    TransTween.Replace(Scale(this, 1, kBeatSeconds).Ease(OutBack)).OnComplete(this, [this] {
        TransTween.Replace(Scale(this, kPulseScale, kBeatSeconds).Loops(kForever, Yoyo));
    });
}

void ServiceTip::Start() {
    Get<MyCollButton>()->OnMouseClick.Add(this, &ServiceTip::OpenPanel);
}

void ServiceTip::OpenPanel() {
    if (!canClick || xiuLi->IsRepairing()) return;
    // Two fingers may lift from two tips at once.
    GameUI::Instance()->HideUI(UIPanelEnum::UI_XiuLiPanel);
    // Must follow HideUI: hiding a panel that this tip had opened unlocks the tip again.
    canClick = false;
    GameUI::Instance()->ShowUI(UIPanelEnum::UI_XiuLiPanel, {xiuLi, Ref<ServiceTip>(this)});
}
