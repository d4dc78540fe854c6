/*
 * Holds what ordinary and special characters share: faces that last for a while, laughter, and the
 * switching of their body parts for sleep, trays and miniature rooms. OnEnable gathers the parts
 * in charaVessels, which the switching methods go through. Start ties entering and leaving a
 * vessel to the character's size and usable parts. Timed faces share the one timer
 * changeFace_Coro, so the latest request wins.
 */
#include "characters/cast_member.h"

#include "core/coroutine_helper.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/sound/sounds/characters.h"
#include "engine/base/random.h"
#include "engine/graphics/sorting_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "interaction/chara_vessel.h"
#include "interaction/vessels/mini_play.h"
#include "minigames/host.h"

REGISTER(CastMember, .role = Role::Base);

namespace {

constexpr float kResizeSeconds = 0.1f;
constexpr float kQuietStartSeconds = 1;
constexpr float kShortestFaceSeconds = 2, kLongestTimedFaceSeconds = 4, kLongestRestDelay = 5;

}  // namespace

void CastMember::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(isBoy);
}

void CastMember::Reset() {
    using enum _MyTitleEnum;
    Goods::Reset();
    hitTitles = {ground, groundVessel, rock, chair, justCharacter, door};
    ignoreUI = true;
}

void CastMember::Check(Problems& problems) const {
    Goods::Check(problems);
    problems.RequireComponent<RectTransform>();
    problems.RequireComponent<UiImage>();
    problems.RequireComponent<SortingGroup>();
}

void CastMember::Awake() {
    Goods::Awake();
    const Ref<MyEvent> events = MyEvent::Instance();
    events->LoadSceneDone.Add(this, &CastMember::OnRoomShown);
    // A character in the hand is let go when another room starts loading or a minigame is shown,
    // so that no drag outlives the room it began in.
    events->startLoadingScene.Add(this, &CastMember::DropDown_Force);
    MiniGameCtrl::Instance()->ShowInit.Add(this, &CastMember::DropDown_Force);
    events->GetMyData.Add(this, &CastMember::MyDataEvent);
}

void CastMember::OnEnable() {
    // The search is done only once, but the parts are registered again each time the character is
    // enabled.
    if (charaVessels.empty()) charaVessels = GetAllInChildren<CharaVessel>();
    for (const Ref<CharaVessel>& part : charaVessels) part->Register();
}

void CastMember::Start() {
    Goods::Start();
    SetInTray(IsInTray());

    onInVessel.Add(this, &CastMember::OnEntered);
    onOutVessel.Add(this, [this] {
        // This works only while parentVessel still names the vessel that is being left.
        if (IsInMiniVessel()) SetFullSizePartsCanUse(true);
    });
    // Hidden holders are included, since they may be shown later. In the tray, whatever a holder
    // receives is locked against dragging; leaving the holder unlocks it again.
    for (const Ref<Vessel>& holder : GetAllInChildren<Vessel>(Hidden::Include)) {
        holder->onChildAdded.Add(this, [this](Ref<Goods> item) {
            if (IsInTray()) item->SetCanDrag(false);
        });
        holder->onChildRemoved.Add(this, [](Ref<Goods> item) { item->SetCanDrag(true); });
    }
    ChangeFace(CharacterFace::moren);
}

const CharaVesselsByTitle& CastMember::ChildCharaVesselDic() {
    // Grouped on the first call and kept, so parts added afterwards are missing.
    if (_childCharaVesselDic.empty()) _childCharaVesselDic = CharaVessel::GroupByTitle(Children());
    return _childCharaVesselDic;
}

void CastMember::SetAsleep(bool asleep) {
    ChangeFace(asleep ? CharacterFace::shui : CharacterFace::moren);
    SetBodyVesselCanUse(!asleep);
}

void CastMember::SetBodyVesselCanUse(bool canUse) const {
    // Only canHitVessel changes here, not the wider switch SetVesselCanUse, which would also
    // affect held items and the clothes slot.
    for (const Ref<CharaVessel>& part : charaVessels) part->canHitVessel = canUse;
}

void CastMember::SetChildCanDrag(bool canDrag) const {
    for (const Ref<TouchItem>& item : GetAllInChildren<TouchItem>(Hidden::Include)) {
        // The search also returns the character itself, which must keep its own setting.
        if (item->object != object) item->SetCanDrag(canDrag);
    }
}

bool CastMember::IsInMiniVessel() const {
    return parentVessel && parentVessel->Get<MiniPlayVessel>();
}

void CastMember::OnEntered() {
    const bool isMiniature = IsInMiniVessel();
    if (isMiniature) {
        isInMiniPlay = true;
        SetFullSizePartsCanUse(false);
    }
    // A start scale of 1 becomes 0.5 in a miniature room. Both cases go by startScale and not by
    // the present scale, so moving from one miniature to another does not halve it twice.
    ScaleTo(isMiniature ? startScale / 2 : startScale, kResizeSeconds);
}

/// A shrunken character can still eat, but nothing else fits it.
void CastMember::SetFullSizePartsCanUse(bool canUse) {
    using enum _MyTitleEnum;
    // For a hand the switch also locks or frees what it holds, and for the body the clothes slot.
    for (const Ref<CharaVessel>& part : charaVessels) {
        const _MyTitleEnum title = part->Mytitle;
        if (title == characters_Tou || title == characters_body || title == characters_hand)
            part->SetVesselCanUse(canUse);
    }
}

void CastMember::ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange) {
    // When the face is locked, endOfChange is dropped and not called, so nothing vital should wait
    // for it.
    if (!canChangeFace) return;
    // The earlier timer is stopped before the new face is set; otherwise its end would break into
    // this one.
    changeFace_Coro.Stop();
    ChangeFace(face);
    // A negative duration asks for a random one between 2 and 4 seconds; zero is taken as it is.
    if (duration < 0) duration = Random::Real(kShortestFaceSeconds, kLongestTimedFaceSeconds);
    changeFace_Coro = AfterWhileShown(duration, std::move(endOfChange));
}

void CastMember::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange) {
    if (!canChangeFace) return;
    changeFace_Coro.Stop();
    // Here the face itself says how long it lasts, through the length that ChangeFace returns.
    const float length = ChangeFace(face);
    LogDebug("{}", length);
    changeFace_Coro = AfterWhileShown(length, std::move(endOfChange));
}

float CastMember::RestDelay() {
    return Random::Real(kShortestFaceSeconds, kLongestRestDelay);
}

bool CastMember::Laugh() const {
    if (MyConst::Get().firstOpen) {
        // The first call starts a wait of one second, and calls until its end are silent and
        // return false. The wait runs on the shared helper, so it does not depend on this
        // character staying in view.
        CoroutineHelper::Instance()->After(kQuietStartSeconds, [] { MyConst::Get().firstOpen = false; });
        return false;
    }
    isBoy ? BoyLaugh() : GirlLaugh();
    return true;
}

void CastMember::BoyLaugh() {
    PlaySound(Random::Int(0, 9) < 4 ? Sound::boyLaugh1 : Sound::boyLaugh2);
}

void CastMember::GirlLaugh() {
    // One draw decides among all three: 0 to 3 gives the first laugh, 4 to 8 the second and the
    // rest the third. Drawing anew for each comparison would shift these shares.
    const int draw = Random::Int(0, 14);
    PlaySound(draw < 4 ? Sound::girlLaugh1 : draw < 9 ? Sound::girlLaugh2 : Sound::girlLaugh3);
}
