/*
 * Opens and shuts furniture by taps. Cabinet hooks the buttons and passes each accepted tap to the
 * subclass's Toggle, then raises onOpenCloseShelf with isOpened, so Toggle has to update that
 * field before it returns. OpenCloseShelf goes through ChangeState; the SoundingCabinet family
 * goes through ChangeOpenClose, which plays the sound and then calls Show. Both apply the authored
 * state silently in Start.
 */
#include "behaviours/cabinets.h"

#include "engine/content/require_fields.h"
#include "engine/tween/moves.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"
#include "interaction/vessel.h"

REGISTER(OpenCloseShelf);
REGISTER(OpenCloseShelf_Coll);
REGISTER(AH_OpenCloseShelf_Coll);
REGISTER(OpenMen);
REGISTER(OpenCloseDrawer);

void SetContentsUsable(Ref<Object> stuff, bool usable) {
    for (const auto& item : stuff->GetAllInChildren<TouchItem>()) item->SetCanDrag(usable);
    for (const auto& vessel : stuff->GetAllInChildren<Vessel>()) vessel->SetVesselCanUse(usable);
    for (const auto& button : stuff->GetAllInChildren<MyCollButton>()) button->canClick = usable;
}

void Cabinet::Describe(Fields& fields) {
    FIELDS(isOpened, onOpenCloseShelf);
}

void Cabinet::Check(Problems& problems) const {
    const auto hasButton = [](Ref<Object> target) { return target && target->Get<MyCollButton>(); };
    // With a button of its own the cabinet is the only target, so missing looks pass. Without one,
    // a handle that is null or has no button fails.
    problems.Require(std::ranges::all_of(TapTargets(), hasButton), "needs a MyCollButton, or one on each handle");
}

std::vector<Ref<Object>> Cabinet::TapTargets() const {
    return Get<MyCollButton>() ? std::vector{object} : Handles();
}

void Cabinet::Awake() {
    opened_Obj = Child("Opened");
    closed_Obj = Child("Closed");
}

void Cabinet::Start() {
    for (const Ref<Object>& target : TapTargets()) {
        target->Get<MyCollButton>()->OnMouseClick.Add(this, [this] {
            // Only CanToggle holds back the event. A shelf with canUse off refuses inside
            // ChangeState, so its tap still raises the event, with the state unchanged.
            if (!CanToggle()) return;
            Toggle();
            onOpenCloseShelf(isOpened);
        });
    }
}

void Cabinet::ShowLook(bool open) {
    SetActive(closed_Obj, !open);
    SetActive(opened_Obj, open);
}

void OpenCloseShelf::Describe(Fields& fields) {
    Cabinet::Describe(fields);
    FIELDS(LoopSound, canUse, openShlf_Sound, closeShlf_Sound);
    OPERATION(ChangeState);
}

void OpenCloseShelf::Start() {
    Cabinet::Start();
    // Goes straight to the look, past the sound and the canUse check, so a locked shelf still
    // shows its authored state.
    Init(isOpened);
}

void OpenCloseShelf::ChangeState(bool open) {
    if (!canUse) return;
    isOpened = open;
    // Only a looping sound needs stopping, as it would run on after the shelf is shut; a single
    // open sound is left to ring out.
    if (LoopSound) sourceItem.Stop();
    if (open) {
        sourceItem = PlaySound(openShlf_Sound, LoopSound);
    } else {
        PlaySound(closeShlf_Sound);
    }
    ChangeOpenClose(open);
}

void OpenCloseShelf_Coll::Describe(Fields& fields) {
    Cabinet::Describe(fields);
    FIELDS(openShifSound, closeShifSound);
}

void OpenCloseShelf_Coll::Check(Problems& problems) const {
    Cabinet::Check(problems);
    problems.RequireChildren({"Opened", "Closed", "Stuff"});
}

void SoundingCabinet::Start() {
    Cabinet::Start();
    ChangeOpenClose(isOpened, true);
}

void SoundingCabinet::ChangeOpenClose(bool open, bool isInit) {
    // Set before Show, because a drawer reads isOpened again when its slide ends.
    isOpened = open;
    if (!isInit) PlaySound(SoundOf(open));
    Show(open);
}

void OpenCloseShelf_Coll::Show(bool open) {
    ShowLook(open);
    SetContentsUsable(Child("Stuff"), open);
}

void OpenMen::Describe(Fields& fields) {
    OpenCloseShelf_Coll::Describe(fields);
    FIELDS(EffectObj, parEffectObj);
}

void OpenMen::Check(Problems& problems) const {
    OpenCloseShelf_Coll::Check(problems);
    REQUIRE_FIELDS(EffectObj, parEffectObj);
}

void OpenMen::ChangeOpenClose(bool open, bool isInit) {
    EffectObj->SetActive(open);
    open ? parEffectObj->Play() : parEffectObj->Stop();
    OpenCloseShelf_Coll::ChangeOpenClose(open, isInit);
}

void OpenCloseDrawer::Describe(Fields& fields) {
    Cabinet::Describe(fields);
    FIELDS(openStateLocalPos, closeStateLocalPos, duration, openSound, closeSound);
}

void OpenCloseDrawer::Check(Problems& problems) const {
    Cabinet::Check(problems);
    problems.RequireChildren({"Drawer"});
}

void OpenCloseDrawer::Show(bool open) {
    // Opening shows the open look at once, so the slide out is seen. Shutting keeps that look
    // until the drawer is in, 0.2 seconds by default, and the completion then switches it. The
    // completion reads isOpened rather than `open`, so it shows the state that holds when the
    // slide ends.
    if (open) ShowLook(true);
    moveTween.Replace(MoveLocal(Child("Drawer"), open ? openStateLocalPos : closeStateLocalPos, duration))
        .OnComplete(this, [this] { ShowLook(isOpened); });
}
