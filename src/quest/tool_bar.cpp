/*
 * Keeps an entry in a sliding bar for each tool in use and lets the child drag tools out into the
 * room. A press on an entry readies a pooled tool out of sight, a drag to the right brings it
 * under the finger and takes the entry off the list, and the release hands over to the tool's own
 * MouseUp. GatherTools works the other way, at the start and whenever a room begins to load. Both
 * classes go by toolsInLBar, and a change to it has to be followed by Fit, which lays out the
 * list.
 */
#include "quest/tool_bar.h"

#include "core/camera/move_cam.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/tween/scales.h"
#include "engine/ui/ui.h"
#include "interaction/vessel.h"
#include "quest/dragged_tool.h"
#include "quest/magic_tools.h"

REGISTER(LToolItem, .role = Role::AddedAtRunTime);
REGISTER(LToolsBar);

namespace {

constexpr float kPressedScale = 0.9f, kPressSeconds = 0.1f, kReleaseSeconds = 0.2f;
constexpr float kListPadding = 70, kEntryGap = 14.06f;
/// Where a pressed tool waits, out of sight, until it is dragged out.
constexpr Vec3 kOutOfSight{-1000, 0, 0};
/// What flies into the closed bar lands this far inside the screen's edge, in pixels.
constexpr float kLandingInset = 70;

// A list given in the tool's properties wins, even an empty one. Otherwise the title with the same
// name as the tool is used, and if there is none the tool hits nothing.
std::vector<_MyTitleEnum> TitlesOf(LToolsEnum tool) {
    const LtoolGlobal::LtoolProp* prop = LtoolGlobal::Instance()->Prop(tool);
    if (prop && prop->hitTitles) return *prop->hitTitles;
    const auto namesake = ParseEnum<_MyTitleEnum>(EnumName(tool));
    return namesake ? std::vector{*namesake} : std::vector<_MyTitleEnum>{};
}

}  // namespace

void LToolItem::Describe(Fields& fields) {
    FIELDS(toolsEnum, canDrag, lTool_Img, lTool_Text);
}

void LToolItem::Check(Problems& problems) const {
    REQUIRE_FIELDS(lTool_Img);
}

void LToolItem::Start() {
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add(this, &LToolItem::LeaveWhenUsed);
}

// Entries are reused, so whatever an earlier drag left is cleared, such as the scale of 0 set by
// PutOutBar. The scale tween is killed first, or it would overwrite the reset.
void LToolItem::InitMyTools(LToolsEnum tool, bool mayDrag) {
    toolsEnum = tool;
    canDrag = mayDrag;
    toy_TC = nullptr;
    isDragOut = isHitUI = false;
    scale_.Kill();
    object->SetLocalScale(1);
    const LtoolGlobal::LtoolProp* prop = LtoolGlobal::Instance()->Prop(tool);
    lTool_Img->sprite = prop ? prop->spr : Sprite();
    if (lTool_Text) lTool_Text->text = prop ? prop->Name_Language() : "";
}

void LToolItem::OnMouseDown() {
    startTouchPos = touchPos = Input::PointerPosition();
    // Worked out afresh at every press: one press that began on the back button must not spoil the next.
    isHitUI = LtoolGlobal::IsPointerHitTargetUI(startTouchPos, {"BackBtn"});
    // OnMouseUp checks the same flag, so a press that stops here neither takes the camera's
    // movement away nor gives it back.
    if (isHitUI) return;

    scale_.Replace(Scale(object, kPressedScale, kPressSeconds));
    MoveCam::Instance()->SetCanUse(false);
    const Ref<LToolsBar> bar = LToolsBar::Instance();
    bar->CloseBanshi_Coro();
    // An entry that may not be dragged still shrinks under the finger, but gets no tool; toy_TC
    // stays null and the later steps go by that.
    if (!canDrag) return;

    toy_TC = GameObjectPool::Instance()->CreateObject("LToy", bar->toy, kOutOfSight)->Get<ToyCollect>();
    // The pool may hand back a tool that a gate switched off, or that lay in a target: it starts afresh.
    toy_TC->canTouch = true;
    toy_TC->parentVessel = nullptr;
    toy_TC->wasInVessels.clear();
    toy_TC->hitTitles = TitlesOf(toolsEnum);
    toy_TC->ChangeMyTools(toolsEnum);
}

void LToolItem::OnMouseDrag() {
    touchPos = Input::PointerPosition();
    if (isHitUI || !canDrag || !toy_TC) return;
    const Vec3 world{Camera::Main()->ScreenToWorld(touchPos), 0};
    if (isDragOut) {
        toy_TC->Follow(touchPos, world);
        return toy_TC->DragMove();
    }
    // Only movement to the right counts, and it must exceed the threshold; up and down is left to
    // scrolling the list.
    if (touchPos.x - startTouchPos.x <= kDragOutPixels) return;

    // Set before the entry leaves the list: from then on this flag is what tells GatherTools and
    // LeaveWhenUsed that the tool is still in hand.
    isDragOut = true;
    toy_TC->Follow(touchPos, world);
    toy_TC->MyOnTouchDown();
    const Ref<LToolsBar> bar = LToolsBar::Instance();
    bar->SetScrollCanUse(false);
    bar->PutOutBar(toolsEnum);
}

void LToolItem::OnMouseUp() {
    if (isHitUI) return;
    scale_.Replace(Scale(object, 1, kReleaseSeconds));
    MoveCam::Instance()->SetCanUse(true);
    LToolsBar::Instance()->CloseBanshi_Coro();
    // Cleared before anything else runs, so the entry no longer holds the tool while MouseUp does
    // its work.
    const Ref<ToyCollect> tool = std::exchange(toy_TC, {});
    if (!tool) return;
    // The finger never pulled the tool out: it goes back to the pool, and the entry stays in the
    // bar.
    if (!isDragOut) return GameObjectPool::Instance()->MyDestory(tool->object);

    // Comes before MouseUp, so whatever the drop sets off finds the entry retired and the tool no
    // longer counted as dragged.
    Retire();
    // A room switch meanwhile may have gathered the tool into the bar already.
    if (tool->object->IsActive()) tool->MouseUp();
}

// Answers a tool's change of state once it is no longer in use. A retired entry keeps its old
// toolsEnum and still hears the event, so one that is neither dragged nor listed is turned away.
void LToolItem::LeaveWhenUsed(LToolsEnum tool) {
    if (tool != toolsEnum || ToolState(tool) == LToolStatesEnum::IsUsing) return;
    const Ref<LToolsBar> bar = LToolsBar::Instance();
    if (!isDragOut && !bar->Has(tool)) return;
    // Forget has to precede Retire, whose Fit counts the list. With toy_TC cleared, a release that
    // follows finds no tool to drop.
    bar->Forget(this);
    toy_TC = nullptr;
    Retire();
}

// Puts the entry back under the list, switched off, and undoes the scroll lock of a drag.
void LToolItem::Retire() {
    isDragOut = false;
    const Ref<LToolsBar> bar = LToolsBar::Instance();
    object->SetParent(bar->content->object, Keep::LocalPose);
    object->SetActive(false);
    bar->SetScrollCanUse(true);
    bar->Fit();
}

void LToolsBar::Describe(Fields& fields) {
    FIELDS(lToolItenObj, openClose_Btn, openCloseArrowTf, scrollRect, toy, content, hintBookBtn);
}

void LToolsBar::Check(Problems& problems) const {
    // hintBookBtn is left out on purpose of this check: ShowButtons copes without it.
    REQUIRE_FIELDS(lToolItenObj, openClose_Btn, openCloseArrowTf, scrollRect, toy, content);
}

void LToolsBar::Start() {
    openClose_Btn->onClick.Add(this, [this] { OpenCloseBan(!isOpen, true, kSlideSeconds); });
    const Ref<MyEvent> events = MyEvent::Instance();
    events->LoadSceneDone.Add(this, &LToolsBar::OnRoomShown);
    events->startLoadingScene.Add(this, &LToolsBar::GatherTools);
    openCloseArrowTf->SetLocalScale({-1, 1, 1});
    // Fills the bar for the room already on show, without waiting for the next load.
    GatherTools();
}

void LToolsBar::LateUpdate() {
    // Scrolling counts as use, so the bar does not close under a moving list.
    if (scrollRect->IsMoving()) CloseBanshi_Coro();
    if (!flightTarget_ || !Camera::Main()) return;
    Vec2 pixel = Ui::ScreenPosition(object);
    // A closed bar lies at the screen's edge: a position of -50 pixels becomes 70, so the target
    // stays in view.
    pixel.x = std::max(pixel.x, kLandingInset);
    flightTarget_->SetXY(Camera::Main()->ScreenToWorld(pixel));
}

Ref<Object> LToolsBar::FlightTarget() {
    if (!flightTarget_) flightTarget_ = Object::Create("LToolsBarPoint");
    // Places the target now; otherwise a flight starting this frame would aim at an old or unset
    // position.
    LateUpdate();
    return flightTarget_;
}

Ref<RectTransform> LToolsBar::Rect() const {
    return Get<RectTransform>();
}

void LToolsBar::OnRoomShown(SceneNameType room) {
    ShowHideLToolBan(!Contains(MyGlobal::Instance()->hideLToolBanScenes, room));
}

// First returns the loose tools to the pool, then gives each tool in use an entry. A dragged tool
// is skipped both times, or it would vanish from under the finger and show up in the bar as well.
// PutInBar ignores tools already listed, so repeated calls add no doubles.
void LToolsBar::GatherTools() {
    const auto isDragged = [](LToolsEnum tool) {
        return std::ranges::any_of(Scene::FindAll<LToolItem>(), [tool](const Ref<LToolItem>& entry) {
            return entry->isDragOut && entry->toolsEnum == tool;
        });
    };
    for (const Ref<ToyCollect>& loose : Scene::FindAll<ToyCollect>()) {
        const LToolsEnum tool = loose->lToolsEnum;
        if (!loose->object->IsActive() || ToolState(tool) != LToolStatesEnum::IsUsing || isDragged(tool)) continue;
        // The vessel must stop counting the tool, and its tweens must end, before the object is
        // pooled for another use.
        if (loose->parentVessel) loose->parentVessel->Uncount(loose);
        loose->KillTweens();
        GameObjectPool::Instance()->MyDestory(loose->object);
    }
    for (const LToolsEnum tool : EnumValues<LToolsEnum>()) {
        if (ToolState(tool) == LToolStatesEnum::IsUsing && !isDragged(tool)) PutInBar(tool, false);
    }
}

bool LToolsBar::Has(LToolsEnum tool) const {
    return std::ranges::any_of(toolsInLBar, [tool](const Ref<LToolItem>& entry) { return entry->toolsEnum == tool; });
}

void LToolsBar::PutInBar(LToolsEnum tool, bool open) {
    if (Has(tool)) return;
    // The newest entry goes on top. Fit places entries by their order as children, not by the
    // list, so the one inside InitLTools came too early and it runs again below.
    InitLTools(tool)->object->SetSiblingIndex(0);
    ShowButtons();
    if (open && !isOpen) OpenCloseBan(true, false, kSlideSeconds);
    Fit();
}

Ref<LToolItem> LToolsBar::InitLTools(LToolsEnum tool) {
    const Ref<Object> made = GameObjectPool::Instance()->CreateObject("LtoolItem", lToolItenObj, {}, content->object);
    made->SetLocalPosition({});
    const Ref<LToolItem> entry = made->Get<LToolItem>();
    const LtoolGlobal::LtoolProp* prop = LtoolGlobal::Instance()->Prop(tool);
    // A tool without properties can't be dragged out.
    entry->InitMyTools(tool, prop && prop->canDragOut);
    // Measured before Fit, which works out the spacing from it.
    if (const auto rect = made->Get<RectTransform>()) lToolItemHeight = rect->Size().y;
    toolsInLBar.push_back(entry);
    Fit();
    return entry;
}

void LToolsBar::PutOutBar(LToolsEnum tool) {
    const auto found =
        std::ranges::find(toolsInLBar, tool, [](const Ref<LToolItem>& entry) { return entry->toolsEnum; });
    if (found == toolsInLBar.end()) return;
    const Ref<LToolItem> entry = *found;
    toolsInLBar.erase(found);
    // Out of the list and out of sight, but still the one that the finger drags.
    entry->object->SetParent(object, Keep::LocalPose);
    entry->object->SetLocalScale(0);
    Fit();
}

void LToolsBar::DestroyLtoolItem(LToolsEnum tool) {
    const auto found =
        std::ranges::find(toolsInLBar, tool, [](const Ref<LToolItem>& entry) { return entry->toolsEnum; });
    if (found == toolsInLBar.end()) return;
    // Unlike PutOutBar, this gives the entry up altogether. The object is read through the
    // iterator before the erase ends it.
    GameObjectPool::Instance()->MyDestory((*found)->object);
    toolsInLBar.erase(found);
    Fit();
}

// Leaves the layout alone; LeaveWhenUsed calls Retire next, and that fits the list.
void LToolsBar::Forget(Ref<LToolItem> entry) {
    std::erase(toolsInLBar, entry);
}

// isOpen turns true as soon as opening starts, but false only when the closing slide has ended, so
// a click during that slide asks for closing again. Closing a bar that is already closed moves
// nothing.
void LToolsBar::OpenCloseBan(bool isToOpened, bool isPlaySound, float duration) {
    slide_.Kill();
    buttonScale_.Kill();
    openClose_Btn->object->SetLocalScale(1);
    if (isPlaySound) PlaySound(isOpen ? Sound::closeBanshi : Sound::openBanshi);

    const float y = Rect()->AnchoredPosition().y;
    if (isToOpened) {
        CloseBanshi_Coro();
        isOpen = true;
        openCloseArrowTf->SetLocalScale(1);
        slide_.Replace(MoveAnchored(Rect(), {kOpenX, y}, duration));
    } else if (isOpen) {
        // The slide has begun, so the countdown must not ask for it again.
        closeBanshi_Corotine.Stop();
        slide_.Replace(MoveAnchored(Rect(), {kClosedX, y}, duration)).OnComplete(this, [this] {
            isOpen = false;
            openCloseArrowTf->SetLocalScale({-1, 1, 1});
        });
    }
}

void LToolsBar::ShowHideLToolBan(bool isShow) {
    // Closes silently and without a slide, since the button that opens the bar goes too.
    if (!isShow) OpenCloseBan(false, false, 0);
    shownInRoom_ = isShow;
    ShowButtons();
}

void LToolsBar::ShowButtons() {
    // PutInBar calls this as well, because the first tool found can make the second condition
    // true.
    const bool shown = shownInRoom_ && AnyToolFound();
    openClose_Btn->object->SetActive(shown);
    if (hintBookBtn) hintBookBtn->SetActive(shown);
}

void LToolsBar::SetScrollCanUse(bool canUse) {
    scrollRect->SetEnabled(canUse);
}

void LToolsBar::Fit() {
    CloseBanshi_Coro();
    const float pitch = lToolItemHeight + kEntryGap;
    const int count = Count(toolsInLBar);
    // With entries 100 high the pitch is 114.06; two of them need 70 + 228.12 - 14.06 = 284.06,
    // and their centres lie at -85 and -199.06.
    content->SetSizeDelta({content->SizeDelta().x, kListPadding + pitch * float(count) - kEntryGap});
    int place = 0;
    for (const Ref<Object>& child : content->Children()) {
        const auto entry = child->Get<LToolItem>();
        // Retired entries remain children of the content, so those not listed are passed over and
        // take up no place.
        if (!entry || !Contains(toolsInLBar, entry)) continue;
        child->Get<RectTransform>()->SetAnchoredPosition(
            {0, -(kListPadding / 2 + pitch * float(place++) + lToolItemHeight / 2)});
    }
}

// Closes nothing at once: it starts the countdown to closing afresh. The earlier countdown is
// stopped first, or it would still close the bar at its old time.
void LToolsBar::CloseBanshi_Coro() {
    closeBanshi_Corotine.Stop();
    closeBanshi_Corotine = After(kAutoCloseSeconds, [this] { OpenCloseBan(false, false, kSlideSeconds); });
}
