/*
 * Runs the defibrillator paddles and the puddle sweeper. A paddle is dragged inside its rectangle,
 * and on release the colliders under it decide whether it sticks to a patient, with a buzzing loop
 * and an endless shake, or goes home. ResumeInitPos is the shared way back, reached from a missed
 * release, the patient's RemoveChuChanYi event, a loading scene, the carried device and disabling.
 * Paddles under one GrandFrather share its sorting order, so the last raised one to go home
 * restores it. CleanYue works apart from them, as a timed loop that runs while it is enabled.
 */
#include "hospital/robot/defibrillator.h"

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/my_event.h"
#include "core/sound/sounds/hospital.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/physics.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/wobbles.h"

REGISTER(ChuChanYi);
REGISTER(CcyToys);
REGISTER(CleanYue);

namespace {

constexpr float kHeldZ = -6;
constexpr Vec2 kShakeStrength{0.2f, 0};
constexpr float kShakeSeconds = 2, kShakeVibrato = 20;
/// Where each paddle sits on the body.
constexpr Vec2 kLeftOnBody{-0.2f, -0.4f}, kRightOnBody{0.2f, -0.4f};
constexpr float kCheckSeconds = 0.2f, kShrinkSeconds = 0.5f;

// Goes by name: a character counts as in the tray when the tray's character parent has a child of
// that name.
bool IsInTray(Ref<Character> character) {
    return bool(BanShi::Instance()->CharaParentTrans->Child(character->Name()));
}

}  // namespace

void ChuChanYi::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(HandCcy, GrandFrather, name, LimitMin, LimitMax);
}

void ChuChanYi::Check(Problems& problems) const {
    problems.Require(!HandCcy || GrandFrather, "a hand-held paddle raises its `GrandFrather`");
    problems.Require(LimitMin.x <= LimitMax.x && LimitMin.y <= LimitMax.y,
                     "its rectangle runs from `LimitMin` to `LimitMax`");
    problems.RequireComponent<Collider>();
}

void ChuChanYi::Awake() {
    Show1 = Parent()->Parent()->Child("Show1");
    Show2 = Parent()->Parent()->Child("Show2");
    initPos = object->LocalPosition();
}

void ChuChanYi::Start() {
    MyOnTouchUp.Add(this, &ChuChanYi::Release);
    // No shake outlives its room, not even for the moment that the loading screen takes.
    MyEvent::Instance()->startLoadingScene.Add(this, &ChuChanYi::ResumeInitPos);
}

void ChuChanYi::OnDisable() {
    ResumeInitPos();
    if (const Ref<Character> patient = Chara ? Chara->Get<Character>() : nullptr) patient->RemoveChuChanYi.Clear();
    SetActive(Show1, false);
    SetActive(Show2, false);
    sourceItem.Stop();
}

// The finger's world position is taken into the parent's space before clamping, because the limits
// are given there. With LimitMax.x = 2, a finger at x = 3.5 leaves the paddle at 2.
void ChuChanYi::DragMove() {
    Vec2 at = Parent()->ToLocal((touchPos_W + offset).xy());
    at = {std::clamp(at.x, LimitMin.x, LimitMax.x), std::clamp(at.y, LimitMin.y, LimitMax.y)};
    SetPosition({at, 0});
}

void ChuChanYi::SetPosition(Vec3 localPosW) {
    object->SetLocalPosition({localPosW.xy(), kHeldZ});
}

// The first character under the paddle that is not in the tray gets it; other hits are passed
// over.
void ChuChanYi::Release() {
    for (const Ref<Collider>& hit : Physics::AtPoint(object->XY())) {
        Chara = hit->object;
        const Ref<Character> patient = Chara->Get<Character>();
        if (patient && !IsInTray(patient)) return PutOn(patient);
    }
    ResumeInitPos();
}

void ChuChanYi::PutOn(Ref<Character> patient) {
    sourceItem.Stop();
    sourceItem = LoopSound(Sound::chuchanyi);
    // It loops forever, so the tween stays active until ResumeInitPos kills it; IsOnPatient relies
    // on that.
    curTween.Replace(
        Shake(patient->object, kShakeStrength, kShakeSeconds, kShakeVibrato).Loops(kForever, LoopType::Yoyo));
    const Vec2 body = Parent()->ToLocal(patient->Child("Body")->XY());
    object->SetLocalPosition({body + (name == "Left" ? kLeftOnBody : kRightOnBody), 0});
    patient->RemoveChuChanYi.Add(this, &ChuChanYi::ResumeInitPos);
    SetActive(Show1, true);
    SetActive(Show2, true);
    if (HandCcy) {
        // Saved once, when first raised, and from a paddle that raised it already: the order to go back to is never a
        // raised one.
        const Ref<SortingGroup> group = GrandFrather->GetOrAdd<SortingGroup>();
        if (!std::exchange(raised_, true)) {
            const Ref<ChuChanYi> other = RaisedPartner();
            OldSortOrder = other ? other->OldSortOrder : group->order;
        }
        group->order = patient->object->GetOrAdd<SortingGroup>()->order + 1;
    }
}

// With the group at 5 and the patient at 40, the first paddle saves 5 and raises the group to 41,
// and the second copies the 5. The first to go home finds its partner still raised and leaves 41;
// the second puts 5 back. Calling it again at home changes no order, since the flag is already
// down.
void ChuChanYi::ResumeInitPos() {
    sourceItem.Stop();
    sourceItem = {};
    if (HandCcy && std::exchange(raised_, false) && !RaisedPartner())
        GrandFrather->GetOrAdd<SortingGroup>()->order = OldSortOrder;
    object->SetLocalPosition(initPos);
    curTween.Kill();
}

Ref<ChuChanYi> ChuChanYi::RaisedPartner() const {
    for (const Ref<ChuChanYi>& paddle : GrandFrather->GetAllInChildren<ChuChanYi>(Hidden::Include))
        if (paddle != this && paddle->raised_) return paddle;
    return nullptr;
}

void CcyToys::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(chuChanYi);
}

void CcyToys::Start() {
    Toys::Start();
    MyOnTouchDown.Add(this, [this] {
        for (const Ref<ChuChanYi>& paddle : chuChanYi) paddle->ResumeInitPos();
    });
}

void CleanYue::OnEnable() {
    Run(CleanCheck(), "CleanCheck");
}

void CleanYue::OnDisable() {
    StopRoutine("CleanCheck");
}

Routine CleanYue::CleanCheck() {
    while (true) {
        co_await Seconds(kCheckSeconds);
        std::erase_if(shrinking_, [](Ref<Object> puddle) { return !puddle; });
        for (const Ref<Collider>& hit : Physics::AtPoint(object->XY())) {
            const Ref<Object> puddle = hit->object;
            // Shrinking takes 0.5 s but the check comes every 0.2 s, so without the list a puddle
            // would be hit again and start a second shrink.
            if (!Contains(puddle->name, "Yue") || Contains(shrinking_, puddle)) continue;
            shrinking_.push_back(puddle);
            ShrinkAway(puddle, kShrinkSeconds).OnComplete({puddle, [puddle] { puddle->Destroy(); }});
            break;
        }
    }
}
