/*
 * Steers the player to a place by repeated single taps, with no route planned ahead. Each round of
 * GoTo reads the scene anew, lets StepTowards choose one tap by where the player is now, and falls
 * back on closing or leaving something when that fails. A tap that cannot be made comes back as
 * false rather than as an exception, which is what drives these fallbacks.
 */
#include "playtest/wayfinder.h"

#include "areas/building/elevator.h"
#include "areas/building/elevator_panel.h"
#include "areas/building/sliding_door.h"
#include "areas/doors/doors.h"
#include "areas/floor_map/floor_map.h"
#include "core/app/loading.h"
#include "core/my_const.h"
#include "core/room_slots.h"
#include "engine/ui/ui.h"
#include "interaction/tap_target.h"
#include "minigames/host.h"

namespace {

/// Long enough for the building's first-visit tour, a ride from the basement to the roof and a sign-in on the way.
constexpr float kLongestJourneySeconds = 240;
/// A child on the floor map goes by the building, and in by a door, one time in so many.
constexpr int kByTheBuilding = 3;

// The result follows the order of the words, so Closers offers an AlertYes button before a Close
// one. A Button may hold the word anywhere in its name, a MyCollButton only at the start. A name
// that matches two words is listed twice.
std::vector<Ref<Object>> ButtonsNamed(std::initializer_list<std::string_view> words) {
    std::vector<Ref<Object>> buttons;
    for (const std::string_view word : words) {
        for (const Ref<Button>& button : Scene::FindAll<Button>()) {
            if (button->CanClick() && Contains(button->Name(), word)) buttons.push_back(button->object);
        }
        for (const Ref<MyCollButton>& button : Scene::FindAll<MyCollButton>()) {
            if (button->CanClick() && button->Name().starts_with(word)) buttons.push_back(button->object);
        }
    }
    return buttons;
}

template <class List>
void Shuffle(List& list, RandomSource& chance) {
    // Int leaves out its upper bound, so an item can also stay where it is. A list of one or none
    // is left alone.
    for (int i = Count(list); i > 1; --i) std::swap(list[i - 1], list[chance.Int(0, i)]);
}

bool AGameIsOpen() {
    const Ref<MiniGameCtrl> host = MiniGameCtrl::Existing();
    return host && host->GameIndex != MiniGameCtrl::kNone;
}

/// What leads into the room from the place shown: doors, archways, a signpost, the changing room's badge.
std::vector<Ref<Object>> DoorsTo(SceneNameType room) {
    std::vector<Ref<Object>> doors;
    for (const Ref<DoorType>& door : Scene::FindAll<DoorType>()) {
        if (door->nextSceneNameType == room) doors.push_back(door->object);
    }
    for (const Ref<Main_LoadScene>& archway : Scene::FindAll<Main_LoadScene>()) {
        if (archway->targetSceneName == room) doors.push_back(archway->object);
    }
    for (const Ref<EnterRoom>& door : Scene::FindAll<EnterRoom>()) {
        // Here the target is the door's ska, not the object that carries EnterRoom, and it counts
        // only while shown.
        if (door->sceneType == room && door->ska && door->ska->IsShown()) doors.push_back(door->ska);
    }
    return doors;
}

/// The floor of the building that the object stands on, if it stands on one.
std::optional<int> FloorOf(Ref<Object> thing) {
    const Ref<MagicStation> elevator = MagicStation::Existing();
    const Ref<St_StationItem> floor = thing->GetInParent<St_StationItem>();
    if (!elevator || !floor) return std::nullopt;
    return IndexOf(elevator->stationItems, floor);
}

std::string Label(const Place& place) {
    return place.floor == Player::kSameFloor ? place.room : fmt::format("{} {}", place.room, kFloors[place.floor]);
}

}  // namespace

std::vector<Ref<Object>> Closers() {
    return ButtonsNamed({"AlertYes", "Accept", "Close", "close"});
}

std::vector<Ref<Object>> WaysBack() {
    return ButtonsNamed({"Back", "back"});
}

bool Wayfinder::IsAt(const Place& place) const {
    if (player_.Room() != place.room || Loading::IsShowing() || AGameIsOpen()) return false;
    if (place.floor == Player::kSameFloor) return true;
    const Ref<MagicStation> elevator = MagicStation::Existing();
    // A ride still under way does not count as arrival, even if the index already matches.
    return elevator && elevator->isFin && MyConst::Get().nowStationIndex == place.floor;
}

void Wayfinder::GoTo(const Place& place) {
    const double giveUp = Time::Unscaled() + kLongestJourneySeconds;
    while (!IsAt(place)) {
        if (Time::Unscaled() > giveUp) throw PlayError("no way by touch leads to " + Label(place));
        // Something may cover the way on: the calendar, an advert, a hint, the robot editor.
        if (!StepTowards(place)) {
            const std::vector<Ref<Object>> closers = Closers();
            // Stops at the first closer that takes the tap. The outcome is not checked, because
            // the next round looks at the scene again.
            if (std::ranges::none_of(closers, [this](Ref<Object> closer) { return TryTap(closer); })) TakeAWayBack();
        }
        // Needed in every round: while a scene loads, StepTowards reports success without a tap,
        // and only this lets the game run on.
        settle_(1);
    }
}

bool Wayfinder::StepTowards(const Place& place) {
    if (Loading::IsShowing()) return true;
    if (AGameIsOpen()) return TakeAWayBack();
    const std::string here = player_.Room();
    if (here == kMap) return TapOnTheMap(place);
    if (here == place.room) return RideTo(place.floor);
    // Only doors that lead straight to the room count. Without one, the ways back are taken round
    // by round until a door or the floor map turns up. The room's name must be a value of
    // SceneNameType.
    if (!DoorsTo(*ParseEnum<SceneNameType>(place.room)).empty()) return GoThroughDoorTo(place.room);
    return TakeAWayBack();
}

bool Wayfinder::TapOnTheMap(const Place& place) {
    const SceneNameType room = *ParseEnum<SceneNameType>(place.room);
    // The building itself needs no detour. If the one draw in three picks the building but no
    // button for it can be clicked, this round fails and the next draws again.
    const bool byTheBuilding = room != SceneNameType::School && chance_.Int(0, kByTheBuilding) == 0;
    std::vector<Ref<Object>> buttons;
    for (const Ref<SR_RoomItem>& button : Scene::FindAll<SR_RoomItem>()) {
        const SceneNameType leadsTo = byTheBuilding ? SceneNameType::School : room;
        if (button->CanClick() && button->sceneType == leadsTo) buttons.push_back(button->object);
    }
    // The building's buttons name their floors only in pictures: a child takes any, and rides on from there.
    return !buttons.empty() && RevealAndTap(buttons[chance_.Int(0, Count(buttons))]);
}

bool Wayfinder::RideTo(int floor) {
    const Ref<MagicStation> elevator = MagicStation::Existing();
    if (!elevator || !elevator->isFin) return true;  // Under way.
    const int now = MyConst::Get().nowStationIndex;
    if (chance_.Int(0, 2) == 0) {
        for (const SignItemInfo& sign : elevator->stationItems.at(now)->GetInChildren<St_StationSigns>()->signItems) {
            if (sign.stationIndex == floor) return RevealAndTap(sign.collButton);
        }
    }
    // The two floors differ here: IsAt has already ruled out a finished ride to the wanted floor,
    // and GoThroughDoorTo calls only for another one. From 1 to 3 this presses Up_Btn, and a later
    // round decides anew after the ride.
    return TryTap(floor > now ? "Up_Btn" : "Down_Btn");
}

bool Wayfinder::GoThroughDoorTo(const std::string& room) {
    std::vector<Ref<Object>> doors = DoorsTo(*ParseEnum<SceneNameType>(room));
    Shuffle(doors, chance_);
    for (const Ref<Object>& door : doors) {
        const std::optional<int> floor = FloorOf(door);
        // A door on another floor costs this round a ride. The next round shuffles again, so a
        // different door may then come first. Doors outside the elevator's floors have no index
        // and are tried at once.
        if (floor && *floor != MyConst::Get().nowStationIndex) return RideTo(*floor);
        if (RevealAndTap(door)) return true;
    }
    // A character may stand in the way.
    return chance_.Int(0, 2) == 0 && TakeAWayBack();
}

bool Wayfinder::TakeAWayBack() {
    std::vector<Ref<Object>> ways = WaysBack();
    Shuffle(ways, chance_);
    // Stops at the first tap that lands, so one call goes back at most once. It is false when
    // there is no way back.
    return std::ranges::any_of(ways, [this](Ref<Object> way) { return TryTap(way); });
}

bool Wayfinder::RevealAndTap(const Target& target) {
    try {
        player_.Reveal(target);
    } catch (const PlayError&) {
        return false;
    }
    return TryTap(target);
}

bool Wayfinder::TryTap(const Target& target) {
    // Only a PlayError means that the target could not be tapped; other exceptions pass through to
    // the caller.
    try {
        player_.Tap(target);
        return true;
    } catch (const PlayError&) {
        return false;
    }
}
