#pragma once

#include "play/play_test.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"

/// A play test of the magic-tool quest: tools are dropped from the bar as a child drags them out.
class QuestPlay : public PlayTest {
protected:
    /// Drags the tool's own entry out of the bar onto a target, and waits until it has landed.
    void DropTheToolOn(LToolsEnum tool, const Target& target) {
        if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
        Wait(0.5f);
        Reveal(target);
        Drag(EntryOf(tool), target, 1.2f);
        Wait(1.5f);
    }

    /// The tool's entry in the bar; the test fails when it has none.
    Ref<Object> EntryOf(LToolsEnum tool) {
        for (const Ref<LToolItem>& entry : LToolsBar::Instance()->toolsInLBar) {
            if (entry->toolsEnum == tool) return entry->object;
        }
        throw PlayError("the bar holds no " + std::string(EnumName(tool)));
    }
};
