/*
 * Runs a window that starts walled up and, once broken open, lets buttons choose the view behind
 * it. The rock cover sets the whole window up: its Start shows the current view, reads the saved
 * record and locks or unlocks the buttons, while the switcher's Start just listens for clicks.
 * Taps walk through the pictures up to the last, which saves the opening and unlocks the buttons
 * and the vessel. From then on a button click goes to the switcher, which clears the old view and
 * glow before it shows the new ones.
 */
#include "quest/magic_shop/shop_window.h"

#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "interaction/vessel.h"

REGISTER(MS_SwitchWindowBtn);
REGISTER(MS_SwitchWindow);
REGISTER(MS_RockWindow);

namespace {

/// Each tap's sound is named for the picture it breaks to; only a name that is a sound plays.
constexpr std::string_view kSmashSound = "smashWall";

}  // namespace

void MS_SwitchWindowBtn::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(switchIndex);
}

Ref<Object> MS_SwitchWindowBtn::ChildEffect() {
    // Looked up on first use, because the rock window may ask for the glow before this button has
    // started.
    if (!childEffect_) childEffect_ = Child(0);
    return childEffect_;
}

void MS_SwitchWindowBtn::ShowHideEffect(bool isShow) {
    SetActive(ChildEffect(), isShow);
}

void MS_SwitchWindow::Describe(Fields& fields) {
    FIELDS(nowBtnIndex, windowObjs, btns);
}

void MS_SwitchWindow::Check(Problems& problems) const {
    problems.Require(nowBtnIndex >= 0 && nowBtnIndex < int(btns.size()), "shows the view of one of its buttons");
    for (const Ref<MS_SwitchWindowBtn>& btn : btns) {
        problems.Require(btn && btn->switchIndex >= 0 && btn->switchIndex < int(windowObjs.size()),
                         "each button shows one of its views");
    }
}

void MS_SwitchWindow::Start() {
    for (int i = 0; i < int(btns.size()); ++i) {
        btns[i]->OnMouseClick.Add(this, [this, i] {
            nowBtnIndex = i;
            SwitchWindowBg(i);
        });
    }
}

void MS_SwitchWindow::SwitchWindowBg(int btnIndex) {
    // Clearing first keeps at most one view and one glow on; an index out of range therefore
    // leaves them all off.
    HideAll();
    if (btnIndex < 0 || btnIndex >= int(btns.size())) return;
    const Ref<MS_SwitchWindowBtn> btn = btns[btnIndex];
    if (btn->switchIndex >= 0 && btn->switchIndex < int(windowObjs.size()))
        SetActive(windowObjs[btn->switchIndex], true);
    btn->ShowHideEffect(true);
}

void MS_SwitchWindow::HideAll() {
    for (const Ref<Object>& view : windowObjs) SetActive(view, false);
    for (const Ref<MS_SwitchWindowBtn>& btn : btns) btn->ShowHideEffect(false);
}

void MS_RockWindow::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(RockWinSprs, switchWindow, windowVessel, nowSprIndex);
    OPERATION(ClickWindow);
}

void MS_RockWindow::Check(Problems& problems) const {
    REQUIRE_FIELDS(switchWindow, windowVessel);
    problems.Require(RockWinSprs.size() >= 2, "needs its pictures from whole to smashed, two at least");
    problems.Require(!object->ChildList().empty(), "needs its first child, the bits that fly at a tap");
}

void MS_RockWindow::Start() {
    MyCollButton::Start();
    picture_ = Get<SpriteRenderer>();
    effect_ = Child(0);
    // This must come before the loop below: it lights the current button's glow, which the loop
    // puts out again while the rocks are up.
    switchWindow->SwitchWindowBg(switchWindow->nowBtnIndex);
    const bool smashed = Record().unlockShopWindow;
    // The record decides, not the field's loaded value: with four pictures the index is 3 once
    // smashed and 0 otherwise, so a half-broken wall starts whole again.
    nowSprIndex = smashed ? int(RockWinSprs.size()) - 1 : 0;
    canClick = !smashed;
    for (const Ref<MS_SwitchWindowBtn>& btn : switchWindow->btns) {
        btn->canClick = smashed;
        if (!smashed) btn->ShowHideEffect(false);
    }
    SetActive(windowVessel->object, smashed);
    ShowPicture();
    OnMouseClick.Add(this, &MS_RockWindow::ClickWindow);
}

void MS_RockWindow::ClickWindow() {
    if (effect_) GameObjectPool::Instance()->CreateObject(effect_, effect_->Position(), object);
    ++nowSprIndex;
    if (const auto sound = ParseEnum<SoundType>(std::string(kSmashSound) + std::to_string(nowSprIndex))) {
        PlaySound(*sound);
    }
    // With four pictures the taps count 1, 2 and 3, and the third reaches 4 - 1 and opens the
    // window. A further call would count to 4, and the clamp brings it back to 3.
    if (nowSprIndex >= int(RockWinSprs.size()) - 1) {
        nowSprIndex = int(RockWinSprs.size()) - 1;
        Record().unlockShopWindow = true;
        SaveRecord();
        Open();
    }
    ShowPicture();
}

void MS_RockWindow::Open() {
    canClick = false;
    for (const Ref<MS_SwitchWindowBtn>& btn : switchWindow->btns) btn->canClick = true;
    SetActive(windowVessel->object, true);
    // The glows were put out while the rocks were up, so the current view is chosen again to light
    // its button.
    switchWindow->SwitchWindowBg(switchWindow->nowBtnIndex);
}

void MS_RockWindow::ShowPicture() {
    if (picture_ && nowSprIndex < int(RockWinSprs.size())) picture_->sprite = RockWinSprs[nowSprIndex];
}
