/*
 * Opens a drop target when its magic tool is dropped on it, and keeps the other targets of that
 * tool in step. A drop has two stages: `UnlockTool` marks the gate open and spends the tool, then
 * `ChildAddedFin` removes the landed object and shows the open look. `OnToolUsed` does the same
 * for twins that received nothing. The saved tool state decides what is open, and `_isUnlock`
 * caches the answer.
 */
#include "quest/tool_gates.h"

#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "engine/tween/scales.h"
#include "quest/dragged_tool.h"
#include "quest/magic_tools.h"

// The rooms place the gates and the candles of the magic circle.
REGISTER(LToVessel, .role = Role::Base);
REGISTER(DM_CandleLToVessel, .role = Role::Base);
REGISTER(DM_CandleLToVessel0, .role = Role::Base);

namespace {

constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.1f;

}  // namespace

void LToVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(onUnlock, onUnlockedElsewhere, unlockSoundType, _toolsEnum);
}

void LToVessel::Start() {
    unlockedObj = Child("Unlocked");
    TakeStartLook();
    onChildAdded.Add(this, &LToVessel::UnlockTool);
    onChildAddedFin.Add(this, &LToVessel::ChildAddedFin);
    MyEvent::Instance()->LTc_Used.Add(this, &LToVessel::OnToolUsed);
}

void LToVessel::TakeStartLook() {
    SetVesselCanUse(!IsUnlock());
    if (unlockedObj) unlockedObj->SetActive(IsUnlock());
}

LToolsEnum LToVessel::ToolsEnum() {
    if (_toolsEnum == LToolsEnum::none)
        _toolsEnum = ParseEnum<LToolsEnum>(EnumName(Mytitle)).value_or(LToolsEnum::none);
    return _toolsEnum;
}

bool LToVessel::IsUnlock() {
    // The first answer is kept, a false one too, so a later change of the saved state goes unseen
    // until `OnToolUsed` empties the cache.
    if (!_isUnlock) _isUnlock = ToolsEnum() != LToolsEnum::none && ToolState(ToolsEnum()) == LToolStatesEnum::WasUsed;
    return *_isUnlock;
}

void LToVessel::UnlockTool(Ref<Goods> inGoods) {
    // A gate that wants no known tool stays shut, whatever comes in.
    if (ToolsEnum() == LToolsEnum::none) return;
    // Set before the tool is used up, so that `OnToolUsed` returns early for this gate and leaves
    // its open look to `ChildAddedFin`.
    _isUnlock = true;
    inGoods->SetCanDrag(false);
    SetVesselCanUse(false);
    UseUpTool(ToolsEnum());
    onUnlock();
}

void LToVessel::ChildAddedFin(Ref<Goods> inGoods) {
    if (!IsUnlock()) return;
    PlaySound(unlockSoundType);
    // The tool is spent: the gate holds nothing.
    Uncount(inGoods);
    GameObjectPool::Instance()->MyDestory(inGoods->object);
    if (unlockedObj) unlockedObj->SetActive(true);
}

void LToVessel::OnToolUsed(LToolsEnum tool) {
    // The gate that took the tool shows it after the landing; every twin takes its open look now, shown or hidden.
    if (_isUnlock == true || tool != ToolsEnum()) return;
    // A cached false would win over the record; once emptied, `TakeStartLook` reads the state
    // afresh.
    _isUnlock.reset();
    TakeStartLook();
    if (IsUnlock()) onUnlockedElsewhere();
}

void DM_CandleLToVessel::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(id);
    OPERATION(SelectScaleAnim);
}

LToolsEnum DM_CandleLToVessel::ToolsEnum() {
    if (_toolsEnum != LToolsEnum::none) return _toolsEnum;
    const auto& candles = Record().circleTBDic;
    const auto found = candles.find(id);
    return found == candles.end() ? LToolsEnum::none : (_toolsEnum = found->second);
}

bool DM_CandleLToVessel::IsUnlock() {
    if (!Record().circleTBDic.contains(id)) return false;
    return LToVessel::IsUnlock();
}

void DM_CandleLToVessel::UnlockTool(Ref<Goods> inGoods) {
    const auto tool = inGoods.As<ToyCollect>();
    if (!tool || tool->lToolsEnum == LToolsEnum::none) return;
    // Written before the base call, which asks `ToolsEnum` for the tool: without this entry a
    // candle with no tool yet would answer `none` and stay shut.
    Record().circleTBDic[id] = tool->lToolsEnum;
    LToVessel::UnlockTool(inGoods);
}

void DM_CandleLToVessel::SelectScaleAnim() {
    scale_.Kill();
    const float scale = object->LocalScale().x;
    // Two yoyo loops go there and back: from a scale of 1 it peaks at 1.1 and ends at 1.
    scale_.Replace(Scale(object, scale * kPulseScale, kPulseSeconds).Ease(InOutSine).Loops(2, Yoyo));
}
