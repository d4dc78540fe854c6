/*
 * Decides when each magic tool comes into play. A used tool raises an event that leads to Step,
 * which finds the hidden tools whose forerunners are used up, saves them as ToUse and announces
 * them. Start runs the same step, so a loaded record catches up on tools that are already due.
 */
#include "quest/quest_flow.h"

#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "quest/magic_tools.h"

REGISTER(QuestFlow);

namespace {

bool Used(LToolsEnum tool) {
    return ToolState(tool) == LToolStatesEnum::WasUsed;
}

}  // namespace

bool IsDue(LToolsEnum tool) {
    using enum LToolsEnum;
    switch (tool) {
        case orange: return true;
        case purple: return Used(blue);
        case red: return Used(purple);
        case pink: return Used(orange);
        case fuhuo: return Used(red) && Used(pink);
        // The remaining tools, blue among them, are never due by this rule; BringIntoPlay can
        // still bring one out.
        default: return false;
    }
}

void QuestFlow::Start() {
    // A new record holds no tools at all: every tool starts hidden.
    auto& states = Record().LToolItemInfos;
    if (states.empty()) {
        for (const LToolsEnum tool : EnumValues<LToolsEnum>()) states[tool] = LToolStatesEnum::Hide;
    }
    MyEvent::Instance()->LTc_Used.Add(this, &QuestFlow::OnToolUsed);
    Step();
}

void QuestFlow::BringIntoPlay(LToolsEnum tool) {
    if (ToolState(tool) != LToolStatesEnum::Hide) return;
    SaveToolState(tool, LToolStatesEnum::ToUse);
    MyEvent::Instance()->UpdateShow_ToyCollInScene(tool);
}

void QuestFlow::Step() {
    std::vector<LToolsEnum> due;
    for (const LToolsEnum tool : EnumValues<LToolsEnum>()) {
        if (ToolState(tool) == LToolStatesEnum::Hide && IsDue(tool)) due.push_back(tool);
    }
    // All due tools are recorded and saved before the first is announced, so a listener finds
    // every new state in place.
    for (const LToolsEnum tool : due) Record().LToolItemInfos[tool] = LToolStatesEnum::ToUse;
    SaveRecord();
    for (const LToolsEnum tool : due) MyEvent::Instance()->UpdateShow_ToyCollInScene(tool);
}

void QuestFlow::OnToolUsed(LToolsEnum tool) {
    MyEvent::Instance()->UpdateShow_ToyCollInScene(tool);
    Step();
}
