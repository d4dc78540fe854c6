/*
 * Lets the player tap a patient's need and be taken to the room that serves it. SetNeed hooks its
 * click to the tap target's event; the click picks a room from NeedId, records the patient's name
 * in MyConst, then either moves the camera here or loads the other room. PatientButton decides
 * whether interface elements block the tap.
 */
#include "hospital/care/need_bubble.h"

#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/my_const.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/ui/button.h"
#include "hospital/care/need.h"
#include "interaction/room_root.h"

REGISTER(PatientButton);
REGISTER(SetNeed);

namespace {

constexpr float kRestAfterPanSeconds = 1, kRestAfterSwitchSeconds = 0.2f;

/// Empty for a pill, which every room has.
std::optional<SceneNameType> DepartmentFor(int need) {
    switch (need) {
        case CharaNeed::kDentistry: return SceneNameType::MagicStation;
        case CharaNeed::kEmergency: return SceneNameType::HugeWorld;
        case CharaNeed::kSurgery: return SceneNameType::MagicShop;
        default: return std::nullopt;
    }
}

}  // namespace

bool PatientButton::IsHitUI(Vec2 pixel) {
    // In the tray, a hit on the tray's own picture lets the tap through. Anything outside the
    // tray's object blocks it, and so does a Button inside it.
    if (!GetInParent<CastMember>()->IsInTray()) return MyCollButton::IsHitUI(pixel);
    std::vector<Ref<Object>> hits;
    DontDestory::IsPointerHitUI(pixel, hits);
    return std::ranges::any_of(
        hits, [](Ref<Object> hit) { return !hit->IsUnder(BanShi::Instance()->object) || hit->Get<Button>(); });
}

void SetNeed::Describe(Fields& fields) {
    PatientButton::Describe(fields);
    FIELDS(NeedId);
}

void SetNeed::Start() {
    PatientButton::Start();
    OnMouseClick.Add(this, &SetNeed::ClickFunc);
}

void SetNeed::ClickFunc() {
    const SceneNameType here = MyGlobal::Instance()->ActiveScene_Enum;
    const std::optional<SceneNameType> department = DepartmentFor(NeedId);
    // A need without a department counts as met here, so the load below never reads an empty
    // optional.
    const bool isHere = department.value_or(here) == here;

    MyConst::Get().needCharaName = EnumName(GetInParent<CharaNeed>()->nameEnum);
    if (isHere) {
        ScenePlayItem::Instance()->MoveCam(!department);
    } else {
        DontDestory::Instance()->LoadSceneFakeAsync(*department, true);
    }
    canClick = false;
    After(isHere ? kRestAfterPanSeconds : kRestAfterSwitchSeconds, [this] { canClick = true; });
}
