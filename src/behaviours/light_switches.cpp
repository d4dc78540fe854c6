/*
 * Switches lamps by tap and passes the change on to the darkness of the room. The classes differ
 * in how the light is shown: one object, a row lit with pauses, or clips of a rig. The row and the
 * rig lamp block further taps while a switch is under way, and the rig lamp relies on its
 * completion event to allow them again.
 */
#include "behaviours/light_switches.h"

#include "behaviours/rig_rules.h"
#include "core/rooms/darkness.h"
#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"

REGISTER(OpenLight);
REGISTER(OpenLightOrder);
REGISTER(OpenLightDB);

void OpenLight::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(playSound, isLighting);
}

void OpenLight::Check(Problems& problems) const {
    problems.Require(ChildCount() > 0, "needs its light as its first child");
}

void OpenLight::Start() {
    MyCollButton::Start();
    // SwitchLight plays the sound of the lamp, so the button's own click sound is turned off to
    // avoid hearing two.
    clickPlaySound = false;
    lightObj = Child(0);
    ShowLight();
    OnMouseClick.Add(this, [this] {
        isLighting = !isLighting;
        SwitchLight();
    });
}

void OpenLight::SwitchLight() {
    PlaySound(playSound == kNoSound ? Sound::clickLight : playSound);
    ShowLight();
}

// Also called from Start, so the room is told of the lamp's first state as well as of later
// switches.
void OpenLight::ShowLight() {
    lightObj->SetActive(isLighting);
    MyGlobalLight::Instance()->ChangeLight(!isLighting, 1);
}

void OpenLightOrder::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(lightObjs, isLighting, spacing);
}

void OpenLightOrder::Check(Problems& problems) const {
    REQUIRE_FIELDS(lightObjs);
}

void OpenLightOrder::Start() {
    MyCollButton::Start();
    // Without a pause between lights, so the row takes its first state without the ripple of a
    // tap.
    RunEvenHidden(OpenCloseLight(isLighting, 0));
    OnMouseClick.Add(this, &OpenLightOrder::Switch);
}

void OpenLightOrder::Switch() {
    PlaySound(Sound::clickLight);
    isLighting = !isLighting;
    RunEvenHidden(OpenCloseLight(isLighting, spacing));
    MyGlobalLight::Instance()->ChangeLight(!isLighting, 1);
}

Routine OpenLightOrder::OpenCloseLight(bool isOpen, float pause) {
    // A tap during the run would start a second one over the same lights. The pause follows the
    // last light too, so five lights at 0.2 seconds block taps for a full second.
    canClick = false;
    for (const Ref<Object>& light : lightObjs) {
        light->SetActive(isOpen);
        co_await Seconds(pause);
    }
    canClick = true;
}

void OpenLightDB::Describe(Fields& fields) {
    FIELDS(startAnimName, toOpenName, toCloseName, isOpenBackPlay, isCloseBackPlay, openedName, closedName);
    FIELDS(isOpen, multDark);
    OPERATION(PlayDBAmin);
}

void OpenLightDB::Check(Problems& problems) const {
    REQUIRE_FIELDS(toOpenName, toCloseName);
    RequireRig(problems, RigOf(this), {startAnimName, toOpenName, toCloseName, openedName, closedName});
}

void OpenLightDB::Start() {
    UAC = RigOf(this);
    UAC->onComplete.Add(this, &OpenLightDB::OnAnimationEventHandler);
    if (!startAnimName.empty()) UAC->Play(startAnimName).FadeIn(kClipFadeSeconds);
    collBtn = Get<MyCollButton>();
    // The button is optional; PlayDBAmin is also offered as an operation, so something else can
    // switch the lamp.
    if (collBtn) collBtn->OnMouseClick.Add(this, &OpenLightDB::PlayDBAmin);
}

void OpenLightDB::PlayDBAmin() {
    if (collBtn) collBtn->canClick = false;
    // Up to the last line `isOpen` still holds the old state: a lit lamp passes true, which dims
    // the room, and plays toCloseName. The completion handler then sees the new state.
    if (multDark > 0) MyGlobalLight::Instance()->ChangeLight(isOpen, multDark);
    const ClipPlay switching = UAC->PlayOnce(isOpen ? toCloseName : toOpenName);
    if (isOpen ? isCloseBackPlay : isOpenBackPlay) switching.Backwards();
    isOpen = !isOpen;
}

void OpenLightDB::OnAnimationEventHandler(const std::string& clip) {
    if (collBtn) collBtn->canClick = true;
    if (clip != toCloseName) return;
    if (closedName.empty()) {
        // A clip that runs backwards begins at its end.
        const bool nextRunsBackwards = isOpen ? isCloseBackPlay : isOpenBackPlay;
        // Speed zero holds the clip as a still pose. After closing, `isOpen` is false, so
        // toOpenName is held, at 1 if isOpenBackPlay is set and otherwise at 0, where the next
        // switching begins.
        UAC->Loop(isOpen ? toCloseName : toOpenName).Speed(0).From(nextRunsBackwards ? 1 : 0);
    } else if (isOpen) {
        UAC->Play(openedName).FadeIn(kClipFadeSeconds);
    } else {
        UAC->Loop(closedName);
    }
}
