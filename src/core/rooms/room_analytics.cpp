#include "core/rooms/room_analytics.h"

#include "core/my_const.h"

namespace {

/// What a room's events are named after; empty for one that sends none.
std::string EventStem(SceneNameType room) {
    using enum SceneNameType;
    static const std::map<int, std::string> kFloors = {{0, "负一层"}, {1, "一层"}, {2, "二层"}, {3, "三层"}};
    static const std::map<SceneNameType, std::string> kRooms = {
        {MagicShop, "外科"},   {MagicStation, "口腔科"}, {WonderRoom, "修理室"},
        {MiniWorld, "妇产科"}, {HugeWorld, "急诊"},      {DarkMagic, "病房"},
        {Home, "精神科"},      {WuGuan, "五官科"},       {GengYiShi, "更衣室"}};
    const int floor = MyConst::Get().nowStationIndex;
    if (room == School) return kFloors.contains(floor) ? kFloors.at(floor) : "";
    return kRooms.contains(room) ? kRooms.at(room) : "";
}

}  // namespace

void RecordEnterRoom(SceneNameType room) {
    if (room == SceneNameType::School) LogDebug("----进入楼层->{}", MyConst::Get().nowStationIndex);
    const std::string stem = EventStem(room);
    if (stem.empty()) return;
}

void RecordExitRoom(SceneNameType room) {
    if (room == SceneNameType::School) LogDebug("----退出楼层->{}", MyConst::Get().nowStationIndex);
    const std::string stem = EventStem(room);
    if (stem.empty()) return;
}

void RecordRoom(SceneNameType last, SceneNameType now) {
    RecordExitRoom(last);
    RecordEnterRoom(now);
}
