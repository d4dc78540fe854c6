/*
 * Carries a character under a finger, from press to release. A press swells and straightens it,
 * but in the tray it stays in the strip until the finger has risen far enough to set `canMove`,
 * and the next drag step moves it under the drag parent. Release slides it back to its seat, puts
 * it in the tray or sets it under the active scene to look for a vessel. `canMove` and IsInTray
 * together tell these stages apart.
 */
#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "characters/tray/tray_strip.h"
#include "core/app/dont_destory.h"
#include "core/my_const.h"
#include "core/rooms/my_global.h"
#include "core/util/polygon_geometry.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/room_root.h"
#include "interaction/touch_frame.h"

namespace {

/// How far a finger must rise to take a character out of the tray; anything less only scrolls it.
constexpr float kPullOutRise = 1;
constexpr float kSwellSeconds = 0.1f;
constexpr float kStraightenSeconds = 0.2f;
constexpr Vec3 kCarriedScale = Vec3::All(MyConst::dragScale);

}  // namespace

bool CastMember::IsHitUI(Vec2 pixel) {
    if (!IsInTray()) return Goods::IsHitUI(pixel);
    std::vector<Ref<Object>> hits;
    DontDestory::IsPointerHitUI(pixel, hits);
    // A seated character lies on the tray's own UI, so hits below the tray object are passed over
    // and only UI from elsewhere counts.
    return std::ranges::any_of(hits, [](Ref<Object> hit) { return !hit->IsUnder(BanShi::Instance()->object); });
}

bool CastMember::CanTouchAt(Vec2 world) {
    if (!IsInTray()) return Goods::CanTouchAt(world);
    const Ref<Object> window = BanShi::Instance()->BanScrollRect()->object;
    return window->Get<RectTransform>()->LocalRect().Contains(window->ToLocal(world)) && Goods::CanTouchAt(world);
}

void CastMember::MouseDown() {
    KillTweens();
    ScaleTo(isInMiniPlay ? startScale : kCarriedScale, kSwellSeconds);
    TurnTo(0, kStraightenSeconds);
    ResetLimbsRotate();
    if (IsInTray()) {
        BanShi::Instance()->BanScrollRect()->SetEnabled(true);
    } else if (canMove) {
        Lift();
    }
    // The first step of the drag is measured from here.
    last_V3 = object->XY();
    if (canMove || IsInTray()) SetThisSortingOrder(MyConst::DragAddSorting);
}

void CastMember::OnTouchDrag() {
    if (IsInTray()) {
        if (canMove) {
            PullOutOfTray();
        } else if (touchPos_W.y - startTouchPos_W.y >= kPullOutRise) {
            // A finger that goes from y = 2 to y = 3 gets here, one that stops at 2.9 does not.
            // The character leaves the strip on the next call, or in MouseUp if the finger lifts
            // first.
            canMove = true;
            SetEdgeScrolling(true);
        }
    }
    if (!canMove) return;
    OnCarried(object->XY() - last_V3);
    // OnCarried can force the drop within this very step, so `touchOn` is asked after it.
    if (touchOn) DecInMiniPlay();
    last_V3 = object->XY();
}

void CastMember::MouseUp() {
    // A flick can end in the very frame in which it has risen far enough.
    if (canMove && IsInTray()) PullOutOfTray();
    KillTweens();
    ResetLimbsRotate();
    const Ref<BanShi> tray = BanShi::Instance();
    if (TouchFrame::Instance()->FingerCount() == 0) tray->BanScrollRect()->SetEnabled(true);
    // Neither lifted nor in the tray: there is nothing to put down.
    if (!canMove && !IsInTray()) return;

    SetThisSortingOrder(0);
    if (!isInMiniPlay) ScaleTo(Vec3::All(1), kSwellSeconds);
    ChangeFace(CharacterFace::moren);
    if (!canMove) {
        // The finger never rose far enough, so the character goes back to its seat.
        FitScroll::SlideToPlace(this);
    } else if (tray->BanBoxColl2D()->Bounds().Overlaps(Bounds())) {
        PutInBanShi();
    } else {
        object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
        ToHitAllVessel();
    }
}

void CastMember::DropInGroundLine(Vec2 rayOrigin) {
    ScaleTo(startScale, kSwellSeconds);
    Goods::DropInGroundLine(rayOrigin);
}

void CastMember::DropDown_Force() {
    TouchFrame::Instance()->RemoveTouchItem_Up(this);
}

void CastMember::DecInMiniPlay() {
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    isInMiniPlay = false;
    if (room->miniPlayRange.empty()) return;
    isInMiniPlay = std::ranges::any_of(room->miniPlayRange, [this](const std::vector<Vec2>& area) {
        return MyHelper::IsInPolygon(object->XY(), area);
    });
    // Set outright on each step, so crossing the edge of an area halves or restores the size at
    // once.
    object->SetLocalScale(isInMiniPlay ? kCarriedScale / 2 : kCarriedScale);
}

void CastMember::PullOutOfTray() {
    CallName();
    // Comes before the swelling, because MoveTo kills the running tweens.
    MoveTo(MyGlobal::Instance()->ondragParent);
    Lift();
    // The tray shows its characters smaller than the rooms do.
    ScaleTo(kCarriedScale, kSwellSeconds);
    ResetLimbsRotate();
    // The strip must not scroll while the finger carries a character; MouseDown in the tray and
    // MouseUp switch it on again.
    BanShi::Instance()->BanScrollRect()->SetEnabled(false);
}

void CastMember::Lift() {
    object->SetParent(MyGlobal::Instance()->ondragParent);
    object->SetZ(MyGlobal::ondragZPos);
}

/// Only the animals have a call, which bears their name in lower case.
void CastMember::CallName() {
    std::string call = Name();
    std::ranges::transform(call, call.begin(), [](unsigned char letter) { return std::tolower(letter); });
    nameSourceItem.Stop();
    nameSourceItem = PlaySound(ParseEnum<SoundType>(call).value_or(kNoSound));
}
