/*
 * Keeps the tools' progress and the table of their properties. Progress lives in the saved record,
 * and the free functions read it or change and save it. The table is parsed from a text file when
 * it is first asked for, joined with the pictures and kept in a map. A tool that is used up passes
 * through UseUpTool, which saves, logs and then raises the event that moves the quest on.
 */
#include "quest/magic_tools.h"

#include <charconv>

#include "core/app/dont_destory.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "engine/content/require_fields.h"
#include "engine/content/resources.h"
#include "services/analytics/my_flurry.h"

REGISTER(LtoolGlobal);

namespace {

// The columns in the table's order; kCells comes out as their number, 5, so a new column belongs
// before it.
enum Cell { kTool, kNameZh, kNameEn, kTitles, kCanDragOut, kCells };

bool ReadCanDragOut(std::string_view cell) {
    int value = 0;
    const auto [end, fault] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be a number: an empty cell, "1x" or " 1" is logged and read as false. A
    // 2 does parse, but it is logged below and gives false as well.
    if (fault != std::errc() || end != cell.data() + cell.size()) {
        LogError("这个东西转不成int32   {}", cell);
        return false;
    }
    if (value != 0 && value != 1) LogError("这个东西转不成bool   {}", value);
    return value == 1;
}

std::optional<std::vector<_MyTitleEnum>> ReadTitles(std::string_view cell) {
    // An empty cell gives no list at all, while a cell of unknown names gives an empty list, so
    // the two can be told apart.
    if (cell.empty()) return std::nullopt;
    std::vector<_MyTitleEnum> titles;
    while (!cell.empty()) {
        const std::string_view name = TakeUntil(cell, ';');
        if (const auto title = ParseEnum<_MyTitleEnum>(name)) {
            titles.push_back(*title);
        } else {
            LogError("the tool table names no drop title '{}'", name);
        }
    }
    return titles;
}

}  // namespace

LToolStatesEnum ToolState(LToolsEnum tool) {
    const auto& states = Record().LToolItemInfos;
    // Indexing the map would add an entry for a tool that was merely asked about, and QuestFlow
    // fills in the starting states only while the map is empty.
    const auto found = states.find(tool);
    return found == states.end() ? LToolStatesEnum::Hide : found->second;
}

void SaveToolState(LToolsEnum tool, LToolStatesEnum state) {
    Record().LToolItemInfos[tool] = state;
    SaveRecord();
}

bool AnyToolFound() {
    return std::ranges::any_of(Record().LToolItemInfos, [](const auto& entry) {
        return entry.second == LToolStatesEnum::IsUsing || entry.second == LToolStatesEnum::WasUsed;
    });
}

void UseUpTool(LToolsEnum tool) {
    // Saving comes first: QuestFlow answers the event by reading the saved states to see which
    // tools are due next.
    SaveToolState(tool, LToolStatesEnum::WasUsed);
    LtoolGlobal::UsedLTool(tool);
    MyEvent::Instance()->LTc_Used(tool);
}

void LtoolGlobal::LtoolSpr::Describe(Fields& fields) {
    FIELDS(toolEnum, spr);
}

const std::string& LtoolGlobal::LtoolProp::Name_Language() const {
    return DontDestory::Iszh() ? name_zh : name_en;
}

void LtoolGlobal::Describe(Fields& fields) {
    FIELDS(textAsset, tSprs, sceneLToyHintObj);
}

void LtoolGlobal::Reset() {
    for (const LToolsEnum tool : EnumValues<LToolsEnum>()) tSprs.push_back({tool, {}});
}

void LtoolGlobal::Check(Problems& problems) const {
    REQUIRE_FIELDS(textAsset, sceneLToyHintObj);
    problems.Require(Resources::Exists(textAsset), "finds no tool table '" + textAsset + "'");
}

const LtoolGlobal::PropMap& LtoolGlobal::LToolPropDic() {
    if (LToolPropDic_.empty()) LToolPropDic_ = ReadProp();
    return LToolPropDic_;
}

const LtoolGlobal::LtoolProp* LtoolGlobal::Prop(LToolsEnum tool) {
    const PropMap& props = LToolPropDic();
    const auto found = props.find(tool);
    // The pointer leads into the kept map, which is not read again once it has rows.
    return found == props.end() ? nullptr : &found->second;
}

LtoolGlobal::PropMap LtoolGlobal::ReadProp() const {
    // A file that cannot be read counts as empty text and yields an empty map, so the next request
    // tries again.
    return ReadTable(Resources::Read(textAsset).value_or(""), tSprs);
}

LtoolGlobal::PropMap LtoolGlobal::ReadTable(std::string_view text, const std::vector<LtoolSpr>& sprites) {
    PropMap props;
    text = Trim(text);
    TakeUntil(text, '\n');  // the header
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, '\n');
        while (line.ends_with('\r')) line.remove_suffix(1);
        std::vector<std::string_view> cells;
        while (!line.empty()) cells.push_back(TakeUntil(line, ','));
        // A row such as "a,b,c,,1" has five cells, one of them empty, and passes this test. Blank
        // lines and shorter rows are skipped without a log.
        if (cells.size() < kCells) continue;

        const auto tool = ParseEnum<LToolsEnum>(cells[kTool]);
        if (!tool) {
            LogError("the tool table names no tool '{}'", cells[kTool]);
            continue;
        }
        // A tool listed twice keeps its later row. The assignment replaces the whole entry,
        // picture included, so the pictures are joined after this loop.
        props[*tool] = {.name_zh = std::string(cells[kNameZh]),
                        .name_en = std::string(cells[kNameEn]),
                        .hitTitles = ReadTitles(cells[kTitles]),
                        .canDragOut = ReadCanDragOut(cells[kCanDragOut])};
    }
    for (const LtoolSpr& picture : sprites) {
        // A picture whose tool has no row is left out; it does not create one.
        if (const auto row = props.find(picture.toolEnum); row != props.end()) row->second.spr = picture.spr;
    }
    return props;
}

bool LtoolGlobal::IsPointerHitTargetUI(Vec2 mousePosition, std::initializer_list<std::string_view> targetNames) {
    std::vector<Ref<Object>> hits;
    DontDestory::IsPointerHitUI(mousePosition, hits);
    return std::ranges::any_of(
        hits, [&](const Ref<Object>& hit) { return std::ranges::find(targetNames, hit->Name()) != targetNames.end(); });
}

void LtoolGlobal::UsedLTool(LToolsEnum tool) {
    MyFlurry::LogEvent(EnumName(tool) + "_使用正确");
}
