/*
 * Turns a stored record into a sorted list of short facts, going through one member after another.
 * An absent member is read as an empty object, so a partial record gives fewer facts and not an
 * error. Stages are cumulative: a later one repeats the facts of those before it, which lets two
 * lists be compared for what went missing.
 */
#include "playtest/progress.h"

#include <algorithm>

#include "core/enums.h"

namespace {

using Json = nlohmann::ordered_json;

// Returns a reference, so the substitute is static and outlives the call. It has no items to loop
// over and does not equal true, which spares callers a test.
const Json& Member(const Json& record, const char* name) {
    static const Json kNothing = Json::object();
    const auto found = record.find(name);
    return found == record.end() ? kNothing : *found;
}

}  // namespace

std::vector<std::string> SavedProgress(const Json& record) {
    std::vector<std::string> facts;
    // A tool comes into play, is found and carried in the bar, and is used up by its gate.
    constexpr std::pair<LToolStatesEnum, const char*> kToolSteps[] = {
        {LToolStatesEnum::ToUse, "in play"}, {LToolStatesEnum::IsUsing, "found"}, {LToolStatesEnum::WasUsed, "used"}};
    for (const auto& [tool, state] : Member(record, "LToolItemInfos").items()) {
        for (const auto& [step, words] : kToolSteps) {
            // Rests on the enum's values rising in the order of the steps: a used tool red then
            // gives "in play", "found" and "used".
            if (state.get<int>() >= int(step)) facts.push_back(fmt::format("tool {} {}", tool, words));
        }
    }
    for (const char* gate : {"unlockCircle", "unlockIceMermaid", "unlockShopWindow", "unlockChara"}) {
        if (Member(record, gate) == true) facts.push_back(fmt::format("gate {}", gate));
    }
    for (const Json& key : Member(record, "unlockedKeys")) facts.push_back(fmt::format("key {}", key.get<int>()));
    for (const auto& [candle, tool] : Member(record, "circleTBDic").items()) facts.push_back("candle " + candle);
    for (const auto& [slot, doll] : Member(record, "collectedOreDolls").items()) {
        // Zero is a doll like any other; only a negative number leaves the slot without a fact.
        if (doll.get<int>() >= 0) facts.push_back("doll slot " + slot);
    }
    // A robot's part is found in a room, then seen in the editor, where it loses its badge.
    for (const auto& [part, state] : Member(record, "JiQiRenPartState").items()) {
        const auto step = PartState(state.get<int>());
        if (step == PartState::get || step == PartState::have) facts.push_back("part " + part + " found");
        if (step == PartState::have) facts.push_back("part " + part + " seen");
    }
    for (const auto& [robot, parts] : Member(record, "JiQiRenPartData").items()) {
        facts.push_back(fmt::format("robot {} wears {} parts", robot, parts.size()));
    }
    // The JSON type keeps the record's own order, so sorting makes the list independent of it.
    std::ranges::sort(facts);
    return facts;
}
