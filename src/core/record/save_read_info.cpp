/*
 * Loads the player's record from the settings store on first use, completes it, and writes it back
 * as JSON text under one key. `Record` and `SaveRecord` are shortcuts to the single
 * `SaveReadInfo`, whose `DataInfo` starts `ReadJson` when nothing is loaded yet. Completing adds
 * what is missing, so a record from before a character, swatch or robot part existed gains it
 * without losing progress.
 */
#include "core/record/save_read_info.h"

#include "core/cast_names.h"
#include "core/swatch_names.h"
#include "engine/runtime.h"
#include "hospital/robot/robot_part_table.h"
#include "platform/host.h"

namespace {

constexpr std::string_view kRecordKey = "data";
/// Followed by a number: each damaged record is kept.
constexpr std::string_view kDamagedRecordKey = "data.bad-";

/// Gives each value of the enumeration that the map lacks its first state.
template <class Key, class Value, class FirstState>
void SeedEvery(OrderedMap<Key, Value>& map, FirstState firstState) {
    // `try_emplace` leaves an existing entry alone, so this can run on each load.
    for (const Key key : EnumValues<Key>()) map.try_emplace(key, firstState(key));
}

std::array<int, 2> FirstSwatchState(BfColorEnum swatch) {
    using enum BfColorEnum;
    // The three swatches in use begin as {1, 1}, owned and on surface 1; the others begin as {0,
    // 0}.
    const int inUse = swatch == BedRed_1 || swatch == FloorYellow_1 || swatch == WallBrown_1;
    return {inUse, inUse};
}

CharaState FirstCondition(CharaNameEnum name) {
    using enum CharaNameEnum;
    return Contains(std::vector{Mao, Shizi, Houzi, Niao, Hema, Gou}, name) ? CharaState::sick : CharaState::normal;
}

/// Fills in whatever a new, older or damaged record lacks, and keeps what it has.
void SeedMissing(MyDataInfo& record) {
    SeedEvery(record.XLCount, [](XLEnum) { return MyDataInfo::kFullGauge; });
    SeedEvery(record.BfColor, FirstSwatchState);
    SeedEvery(record.AllCharaState, FirstCondition);
    SeedEvery(record.FuHuoItemFind, [](SceneNameType) { return false; });

    record.JiQiRenPartData.try_emplace(0, {"head_1", "body_0", "arm8_", "leg_8"});
    record.JiQiRenPartData.try_emplace(1, {"head_8", "body_6", "arm14_", "leg_14"});
    record.JiQiRenPartData.try_emplace(2, {"head_9", "body_7", "arm15_", "leg_15"});
    record.JiQiRenPartData.try_emplace(3, {"head_7", "body_5", "arm13_", "leg_13"});
    record.JiQiRenPartData.try_emplace(4, {"head_6", "body_4", "arm12_", "leg_12"});

    using enum CharaNameEnum;
    // Just these five get an entry, unlike the maps above, which cover their whole enumeration.
    for (const auto name :
         {Special_MeiRenYu, Special_TianShi, Special_WaiXingRen, Special_XiaoJingLing, Special_XueRen}) {
        record.SpecialCharaLock.try_emplace(name, false);
    }
}

/// New parts are only ever appended to the table, so the count tells which ones the record lacks.
bool AddNewRobotParts(MyDataInfo& record) {
    // Row ids must run from 0 without gaps. With 40 parts in the record and 42 rows in the table,
    // ids 40 and 41 are added.
    const auto& rows = JiQiRenPartTable::Instance()->GetAll();
    const int known = Count(record.JiQiRenPartState);
    for (int id = known; id < Count(rows); ++id) {
        record.JiQiRenPartState[rows.at(id).name] = static_cast<PartState>(rows.at(id).state);
    }
    return known < Count(rows);
}

std::optional<MyDataInfo> ReadStored(platform::SettingsStore& store) {
    if (!store.HasKey(kRecordKey)) return std::nullopt;
    const std::string text = store.GetString(kRecordKey);
    std::optional<MyDataInfo> stored = MyDataInfo::FromJson(text);
    if (!stored) {
        std::string aside;
        // Stops at the first free number: if 1 and 2 are taken, the text goes to 3. The copy has
        // to be made here, because `ReadJson` then saves a new record over the damaged one.
        for (int number = 1; store.HasKey(aside = fmt::format("{}{}", kDamagedRecordKey, number)); ++number) {
        }
        LogWarning("the saved game cannot be read; it is kept as \"{}\" and a new one begins", aside);
        store.SetString(aside, text);
    } else if (stored->SpecialCharaLock.empty()) {
        LogDebug("----本地没有特殊人物数据->");
    }
    return stored;
}

}  // namespace

MyDataInfo& SaveReadInfo::DataInfo() {
    // The reference points into the record held here, so a later `SetDataInfo` changes what it
    // shows.
    if (!dataInfo) ReadJson();
    return *dataInfo;
}

void SaveReadInfo::CreateJson(std::optional<MyDataInfo> info) {
    // `info` is stored as it comes, without the filling in that `ReadJson` does.
    if (info) SetDataInfo(std::move(*info));
    Engine::Host().store.SetString(kRecordKey, DataInfo().ToJson());
}

void SaveReadInfo::ReadJson() {
    dataInfo = ReadStored(Engine::Host().store);
    const bool isNew = !dataInfo;
    // The record must exist before `CreateJson` runs below, which would otherwise come back here
    // through `DataInfo`.
    if (isNew) dataInfo.emplace().storeVersion_ios = "0.0.1";

    SeedMissing(*dataInfo);
    // `FromJson` refuses negative gauges but lets large ones through, so a 5 becomes 2 here.
    for (auto& [machine, gauge] : dataInfo->XLCount) gauge = std::min(gauge, MyDataInfo::kFullGauge);
    // `AddNewRobotParts` has to stand first: after a true `isNew` the `||` would skip it, and a
    // new record would be saved without its parts.
    if (AddNewRobotParts(*dataInfo) || isNew) CreateJson();
}

MyDataInfo& Record() {
    return SaveReadInfo::Instance()->DataInfo();
}

void SaveRecord() {
    SaveReadInfo::Instance()->CreateJson();
}
