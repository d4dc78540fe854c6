/*
 * Turns room changes into analytics events: a room is looked up in one of two fixed tables, and
 * its entry supplies the names for entering, leaving and timing. School is keyed by the current
 * floor and the other rooms by their own value. Enter and exit use the same timer name, which is
 * what pairs the start of a stay with its end.
 */
#include "core/rooms/room_analytics.h"

#include "core/my_const.h"
#include "core/room_slots.h"
#include "services/analytics/my_flurry.h"

namespace {

struct RoomEvents {
    std::string enter, exit, timer;
};

const std::map<int, RoomEvents> kFloorEvents = {
    {0, {"负一层进入", "负一层退出", "负一层时长"}},
    {1, {"一层进入", "一层退出", "一层时长"}},
    {2, {"二层进入", "二层退出", "二层时长"}},
    {3, {"三层进入", "三层退出", "三层时长"}},
};

const std::map<SceneNameType, RoomEvents> kRoomEvents = {
    {SceneNameType::MagicShop, {"外科进入", "外科退出", "外科时长"}},
    {SceneNameType::MagicStation, {"口腔科进入", "口腔科退出", "口腔科时长"}},
    {SceneNameType::WonderRoom, {"修理室进入", "修理室退出", "修理室时长"}},
    {SceneNameType::MiniWorld, {"妇产科进入", "妇产科退出", "妇产科时长"}},
    {SceneNameType::HugeWorld, {"急诊进入", "急诊退出", "急诊时长"}},
    {SceneNameType::DarkMagic, {"病房进入", "病房退出", "病房时长"}},
    {SceneNameType::Home, {"精神科进入", "精神科退出", "精神科时长"}},
    {SceneNameType::WuGuan, {"五官科进入", "五官科退出", "五官科时长"}},
    {SceneNameType::GengYiShi, {"更衣室进入", "更衣室退出", "更衣室时长"}},
};

/// Null for a room that sends none.
const RoomEvents* EventsOf(SceneNameType room) {
    // The floor is read at the time of the call, so on leaving it must still be the floor being
    // left. Floor 4 is not in the table, so it gives null and sends no event, though the debug
    // line is still written.
    const int floor = MyConst::Get().nowStationIndex;
    if (room == SceneNameType::School) return kFloorEvents.contains(floor) ? &kFloorEvents.at(floor) : nullptr;
    return kRoomEvents.contains(room) ? &kRoomEvents.at(room) : nullptr;
}

}  // namespace

void RecordEnterRoom(SceneNameType room) {
    if (room == SceneNameType::School) LogDebug("----进入楼层->{}", MyConst::Get().nowStationIndex);
    if (const RoomEvents* events = EventsOf(room)) {
        MyFlurry::LogEvent(events->enter);
        MyFlurry::StartTime(events->timer);
    }
}

void RecordExitRoom(SceneNameType room) {
    if (room == SceneNameType::School) LogDebug("----退出楼层->{}", MyConst::Get().nowStationIndex);
    if (const RoomEvents* events = EventsOf(room)) {
        MyFlurry::LogEvent(events->exit);
        MyFlurry::EndTime(events->timer);
    }
}

void RecordRoom(SceneNameType last, SceneNameType now) {
    RecordExitRoom(last);
    RecordEnterRoom(now);
}
