/*
 * Runs the doors and the lever of a train's cars. A click that puts the lever down makes the head
 * car ask the station for its next stop, and the station's tunnel and arrival events then switch
 * what shows during the ride. Head and tail share CarDoor, whose FindDoor has to come first,
 * because sliding, fading and resetting all use the two objects it looks up. The tail car also
 * waits for its dials: once all are correct it records the unlock and opens its door after a short
 * delay.
 */
#include "areas/building/train_cars.h"

#include "areas/building/circle_lock.h"
#include "areas/building/elevator.h"
#include "behaviours/cabinets.h"
#include "core/coroutine_helper.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/vessels/conveyors.h"

REGISTER(St_SwitchSR);
REGISTER(St_CoachHead);
REGISTER(St_CoachItem);
REGISTER(St_CoachTail);

namespace {

/// Where a door's panel rests once it has slid up out of the way.
constexpr float kOpenDoorY = 4.17f;
// The lever stays down for this long after a pull before it is put back up.
constexpr float kSwitchBackSeconds = 0.2f;
// In order: the wait between the last dial coming right and the door moving, the length of that
// slide, and the much shorter slide for a door found unlocked at start.
constexpr float kOpenAfterSeconds = 1, kOpenSeconds = 1, kStartSeconds = 0.1f;

}  // namespace

void St_SwitchSR::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(downSpr, isUp, onSwitchOn);
    OPERATION(ChangeStstes);
}

void St_SwitchSR::Start() {
    MyCollButton::Start();
    // The picture set on the renderer at start counts as the up one, so it has to be kept before a
    // click can replace it.
    upSpr = Get<SpriteRenderer>()->sprite;
    OnMouseClick.Add(this, [this] {
        isUp = !isUp;
        ChangeStstes(isUp);
        // Only the way down fires the event; a click that brings the lever back up changes the
        // picture and nothing else.
        if (!isUp) onSwitchOn();
    });
}

void St_SwitchSR::ChangeStstes(bool up) {
    Get<SpriteRenderer>()->sprite = up ? upSpr : downSpr;
}

void CarDoor::FindDoor(Ref<Object> car) {
    door = car->Child("door");
    cDoor = door->Child("cDoor");
    // Read before the first slide, since this height is what counts as shut from here on.
    cDoorStartY = cDoor->LocalPosition().y;
}

// Moves the panel over the whole distance each time: it is first put at the opposite end, so a
// slide cut short makes the panel jump. The old tween is killed first, or its completion could
// hide a door that is now being shut.
void CarDoor::Slide(bool isOpen, float duration, TweenSlot& tween) {
    tween.Kill();
    // An opened door was deactivated at the end of its slide, so it must be shown again before
    // shutting can be seen.
    door->SetActive(true);
    cDoor->SetLocalY(isOpen ? cDoorStartY : kOpenDoorY);
    Tween slide = MoveLocalY(cDoor, isOpen ? kOpenDoorY : cDoorStartY, duration);
    if (isOpen) slide = slide.OnComplete(door, [door = door] { door->SetActive(false); });
    tween.Replace(slide);
}

// The fades are joined and so run together, and when opening, the door is hidden only after they
// end. Panels without a sprite renderer are passed over.
void CarDoor::FadePanels(bool isOpen, float duration, const std::vector<Ref<Object>>& panels) {
    fadeTween.Kill();
    door->SetActive(true);
    Sequence fade(door);
    for (const Ref<Object>& panel : panels) {
        if (const auto picture = panel->Get<SpriteRenderer>()) fade.Join(Fade(picture, isOpen ? 0 : 1, duration));
    }
    if (isOpen) fade.Call([door = door] { door->SetActive(false); });
    fadeTween.Replace(fade);
}

// Leaves the door hidden, but with its panel at the shut height and opaque again, ready for the
// next slide or fade. Both tweens are stopped first, so that neither writes over these values.
void CarDoor::ResetPanels(const std::vector<Ref<Object>>& panels) {
    doorTween.Kill();
    fadeTween.Kill();
    door->SetActive(false);
    cDoor->SetLocalY(cDoorStartY);
    for (const Ref<Object>& panel : panels) {
        if (const auto picture = panel->Get<SpriteRenderer>()) picture->color.a = 1;
    }
}

void St_CoachHead::Describe(Fields& fields) {
    FIELDS(trainSwitchBtn, inTunnelVesselObj);
    OPERATION(OpenCloseDoor);
    OPERATION(OpenCloseDoor_Fade);
    OPERATION(ResetDoor);
}

void St_CoachHead::Check(Problems& problems) const {
    problems.Require(trainSwitchBtn && inTunnelVesselObj, "needs its lever and what shows during a ride");
    problems.RequireChildren({"door/cDoor"});
}

void St_CoachHead::Start() {
    FindDoor(object);
    trainSwitchBtn->onSwitchOn.Add(this, &St_CoachHead::RideOn);
    MagicStation::Instance()->onStartInTunnel.Add(this, [this] { inTunnelVesselObj->SetActive(true); });
    MagicStation::Instance()->OnInStation.Add(this, [this] { inTunnelVesselObj->SetActive(false); });
}

void St_CoachHead::RideOn() {
    // The floor left is the one shown now: its exit is logged and its timer stopped.
    MyConst::Get().lastStationIndex = MyConst::Get().nowStationIndex;
    MagicStation::Instance()->RunNextStation();
    // The delayed call holds the lever and not this car, and tests it again because it may be gone
    // by then.
    const Ref<St_SwitchSR> lever = trainSwitchBtn;
    CoroutineHelper::Instance()->After(kSwitchBackSeconds, [lever] {
        if (!lever) return;
        // Flag and picture go back together, as ChangeStstes leaves the flag alone. With isUp
        // still false, the next click would only raise the lever and start no ride.
        lever->isUp = true;
        lever->ChangeStstes(true);
    });
}

void St_CoachHead::OpenCloseDoor(bool isOpen, float duration) {
    Slide(isOpen, duration, doorTween);
}

void St_CoachHead::OpenCloseDoor_Fade(bool isOpen, float duration) {
    // Fades the panel's own picture alone, whereas the tail car adds the pictures beneath its
    // panel.
    FadePanels(isOpen, duration, {cDoor});
}

void St_CoachHead::ResetDoor() {
    ResetPanels({cDoor});
}

void St_CoachItem::Describe(Fields& fields) {
    FIELDS(openDoorState, closeDoorState, trainCtrlBtns);
    OPERATION(OpenCloseDoor);
}

// The length of openDoorState drives the loop, so closeDoorState must be at least as long, or at()
// throws when the doors shut. The duration is not used.
void St_CoachItem::OpenCloseDoor(bool isOpen, float) {
    for (size_t i = 0; i < openDoorState.size(); ++i) {
        SetActive(isOpen ? openDoorState[i] : closeDoorState.at(i), true);
    }
}

void St_CoachTail::Describe(Fields& fields) {
    FIELDS(circleVessels, closeDoorVessel, reward, isUnlock);
    OPERATION(OpenCloseDoor);
    OPERATION(OpenCloseDoor_Fade);
    OPERATION(ResetDoor);
    OPERATION(ChangeScreen);
}

void St_CoachTail::Check(Problems& problems) const {
    problems.Require(!circleVessels.empty() && closeDoorVessel, "needs its dials and the target over its door");
    problems.RequireChildren({"door/cDoor"});
}

void St_CoachTail::Start() {
    FindDoor(object);
    // Takes the target away from the vessel and keeps it here, so that the vessel has one only
    // while a ride is on.
    relayTarget = std::exchange(closeDoorVessel->targetVessel, nullptr);
    for (const Ref<ST_CircleVessel>& dial : circleVessels) dial->onCorrect.Add(this, &St_CoachTail::DecideUnlockCircle);
    // Must be read before OpenCloseDoor, which does nothing while this is false.
    isUnlock = Record().unlockCircle;
    SetContentsUsable(reward, isUnlock);
    OpenCloseDoor(isUnlock, kStartSeconds);
    if (isUnlock) return;
    closeDoorVessel->object->SetActive(true);
    MagicStation::Instance()->onStartInTunnel.Add(this, [this] {
        // The handlers stay attached after the dials are solved, hence the test on each ride.
        if (!isUnlock) closeDoorVessel->targetVessel = relayTarget;
    });
    MagicStation::Instance()->OnInStation.Add(this, [this] {
        if (!isUnlock) closeDoorVessel->targetVessel = nullptr;
    });
}

void St_CoachTail::OpenCloseDoor(bool isOpen, float duration) {
    if (!isUnlock) return;
    // The cover is there just when the door is not open, and the reward becomes usable as the
    // slide begins, not when it ends.
    closeDoorVessel->object->SetActive(!isOpen);
    SetContentsUsable(reward, isOpen);
    Slide(isOpen, duration, doorTween);
}

std::vector<Ref<Object>> St_CoachTail::Panels() const {
    std::vector<Ref<Object>> panels{cDoor};
    for (const auto& picture : cDoor->GetAllInChildren<SpriteRenderer>(Hidden::Include)) {
        // The panel already heads the list, so a renderer on it is not added a second time.
        if (picture->object != cDoor) panels.push_back(picture->object);
    }
    return panels;
}

void St_CoachTail::OpenCloseDoor_Fade(bool isOpen, float duration) {
    FadePanels(isOpen, duration, Panels());
}

void St_CoachTail::ResetDoor() {
    ResetPanels(Panels());
}

// Runs whenever one dial comes right; with two of three correct it returns and waits for the next.
void St_CoachTail::DecideUnlockCircle() {
    const bool allUpright =
        std::ranges::all_of(circleVessels, [](const Ref<ST_CircleVessel>& dial) { return dial->isCorrect; });
    if (!allUpright) return;
    // Set before the delay, since OpenCloseDoor refuses to move a locked door.
    isUnlock = true;
    const Ref<St_CoachTail> tail = this;
    CoroutineHelper::Instance()->After(kOpenAfterSeconds, [tail] {
        if (tail) tail->OpenCloseDoor(true, kOpenSeconds);
    });
    // Saved at once and not after the door has opened, so leaving during the delay does not lose
    // the unlock.
    Record().unlockCircle = true;
    SaveRecord();
}
