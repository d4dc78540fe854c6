/*
 * Opens panels by type through the object pool and keeps the open ones in a list. ShowUI takes a
 * panel from the pool, runs Init on its first use only, then Show; HideUI takes the oldest of a
 * type off the list and calls its Hide. Hiding switches the object off, which lets the pool hand
 * out the same panel again with isInit still set.
 */
#include "core/interface/game_ui.h"

#include <algorithm>

#include "core/camera/move_cam.h"
#include "core/game_object_pool.h"
#include "core/util/find_helper.h"
#include "engine/tween/grow_and_shrink.h"

REGISTER(GameUI);
REGISTER(UIBase, .role = Role::Base);
REGISTER(UIMaskPanel);

namespace {

constexpr float kEntryScale = 0.5f, kEntrySeconds = 0.3f;

const std::map<UIPanelEnum, std::string_view> PanelPathDic = {
    {UIPanelEnum::UI_MaskPanel, "UI/uiMaskPanel"},
    {UIPanelEnum::UI_FuHuoPanel, "UI/uiFuHuoPanel"},
    {UIPanelEnum::UI_JiQiRenPanel, "UI/uiJiQiRenPanel"},
    {UIPanelEnum::UI_XiuLiPanel, "UI/uiXiuLiPanel"},
};

}  // namespace

void UIBase::Init() {
    panelTf = FindHelper::FindChild(object, "panel");
}

void UIBase::Show(const PanelArgs&) {
    object->SetActive(true);
    // A panel without this child still opens, only without the pop-in.
    if (!panelTf) {
        LogError("----panel几点为空");
        return;
    }
    panelTf->SetLocalScale(kEntryScale);
    panelScaleTween.Replace(GrowIn(panelTf, kEntrySeconds).Ease(OutBack));
}

// Leaves out the base version, so nothing pops in; the pool has already switched the object on.
void UIMaskPanel::Show(const PanelArgs&) {
    MoveCam::Instance()->SetIgnoreUI(true);
}

void UIMaskPanel::Hide() {
    UIBase::Hide();
    MoveCam::Instance()->SetIgnoreUI(false);
}

Ref<UIBase> GameUI::LoadPanel(UIPanelEnum panelID) {
    const auto path = PanelPathDic.find(panelID);
    if (path == PanelPathDic.end()) return nullptr;
    const Ref<Object> panel = Spawn(Template::Load(path->second), object->Position(), object);
    return panel ? panel->Get<UIBase>() : nullptr;
}

void GameUI::ShowUI(UIPanelEnum panelType, const PanelArgs& args) {
    const Ref<UIBase> panel = LoadPanel(panelType);
    if (!panel) {
        LogError("there is no panel {}", EnumName(panelType));
        return;
    }
    // One that switched itself off is still listed when the pool hands it out again.
    std::erase(uiIns_List, panel);
    uiIns_List.push_back(panel);
    // The exchange reads the flag and sets it in one step, so a reused panel skips Init and keeps
    // its type.
    if (!std::exchange(panel->isInit, true)) {
        panel->panelType = panelType;
        panel->Init();
    }
    panel->Show(args);
}

bool GameUI::IsOpen(UIPanelEnum panelType) const {
    return std::ranges::any_of(uiIns_List, [panelType](const Ref<UIBase>& panel) {
        // Being listed is not enough, because a panel that switched itself off stays in the list.
        return panel && panel->panelType == panelType && panel->object->IsActive();
    });
}

void GameUI::HideUI(UIPanelEnum panelType) {
    // Destroyed panels must go first, as the search below reads panelType through each reference
    // it passes.
    std::erase_if(uiIns_List, [](Ref<UIBase> panel) { return !panel; });
    const auto oldest = std::ranges::find(uiIns_List, panelType, [](Ref<UIBase> panel) { return panel->panelType; });
    if (oldest == uiIns_List.end()) return;
    const Ref<UIBase> panel = *oldest;
    uiIns_List.erase(oldest);
    panel->Hide();
}
