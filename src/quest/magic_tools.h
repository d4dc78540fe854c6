#pragma once

#include <map>
#include <optional>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/graphics/sprite.h"
#include "interaction/categories.h"

/// The saved state of a tool. A tool that the record does not list is still hidden.
LToolStatesEnum ToolState(LToolsEnum tool);
/// Moves a tool on to `state` and writes the record at once.
void SaveToolState(LToolsEnum tool, LToolStatesEnum state);
/// Whether the child has found a tool yet: from then on the bar and the hint book have something to show.
bool AnyToolFound();
/// A gate has taken the tool for good: saved, reported, and told to every other gate and to the quest.
void UseUpTool(LToolsEnum tool);

/// The magic tools: their table, their pictures and the sparkle that marks one lying in a room.
class LtoolGlobal : public MonoSingleton<LtoolGlobal> {
public:
    struct LtoolSpr {
        LToolsEnum toolEnum = LToolsEnum::none;
        Sprite spr;

        void Describe(Fields& fields);
    };

    /// One tool's row of the table.
    struct LtoolProp {
        Sprite spr;
        std::string name_zh, name_en;
        /// The drop titles that take it, tried from the last to the first; none when the table names none.
        std::optional<std::vector<_MyTitleEnum>> hitTitles;
        bool canDragOut = false;

        const std::string& Name_Language() const;
    };
    using PropMap = std::map<LToolsEnum, LtoolProp>;

    /// The tool table, a content file: a header line, then per tool its name, its Chinese and English names, its drop
    /// titles joined by ';' and 1 when it may be dragged out of the bar, joined by commas.
    std::string textAsset;
    std::vector<LtoolSpr> tSprs;
    Template sceneLToyHintObj;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;

    /// Read on first use, and again while it is empty.
    const PropMap& LToolPropDic();
    /// Empty for a tool that has no row.
    const LtoolProp* Prop(LToolsEnum tool);
    PropMap ReadProp() const;
    static PropMap ReadTable(std::string_view text, const std::vector<LtoolSpr>& sprites);

    /// Whether an element of the interface under the screen point bears one of these names.
    static bool IsPointerHitTargetUI(Vec2 mousePosition, std::initializer_list<std::string_view> targetNames);
    /// Tells the analytics that a tool went where it belongs.
    static void UsedLTool(LToolsEnum tool);

private:
    PropMap LToolPropDic_;
};
