#pragma once

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/input/pointer_handler.h"
#include "engine/tween/tween_slot.h"

class Button;
class RectTransform;
class ScrollRect;
class ToyCollect;
class UiImage;
class UiText;

/// One collected tool in the bar. Dragged far enough to the right, it leaves the bar as a `ToyCollect` in the room.
class LToolItem : public Component, public PointerHandler {
public:
    /// Further than this to the right, in screen pixels, the tool leaves the bar.
    static constexpr float kDragOutPixels = 150;

    LToolsEnum toolsEnum = LToolsEnum::none;
    /// The tool in the room for the current press.
    Ref<ToyCollect> toy_TC;
    bool canDrag = true;
    Ref<UiImage> lTool_Img;
    Ref<UiText> lTool_Text;
    Vec2 startTouchPos, touchPos;
    bool isDragOut = false;
    /// The current press began on the back button, and is ignored.
    bool isHitUI = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void InitMyTools(LToolsEnum tool, bool mayDrag);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void LeaveWhenUsed(LToolsEnum tool);
    /// Back to the pool, ready for another tool.
    void Retire();

    TweenSlot scale_;
};

/// The bar of collected tools that slides in from the left edge. It closes by itself 10 s after its last touch.
class LToolsBar : public MonoSingleton<LToolsBar> {
public:
    static constexpr float kOpenX = 175, kClosedX = 0, kSlideSeconds = 0.3f, kAutoCloseSeconds = 10;

    /// The template of an entry; its height is the entry height.
    Template lToolItenObj;
    Ref<Button> openClose_Btn;
    /// Mirrored while the bar is closed.
    Ref<Object> openCloseArrowTf;
    bool isOpen = false;
    Ref<ScrollRect> scrollRect;
    /// The entries, newest first.
    std::vector<Ref<LToolItem>> toolsInLBar;
    Template toy;
    Ref<RectTransform> content;
    /// Shown and hidden with the bar's tab.
    Ref<Object> hintBookBtn;
    float lToolItemHeight = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void LateUpdate() override;

    /// Gives the bar a tool at its top and opens it. A tool that has an entry already is left alone.
    void PutInBar(LToolsEnum tool) { PutInBar(tool, true); }
    void PutInBar(LToolsEnum tool, bool open);
    Ref<LToolItem> InitLTools(LToolsEnum tool);
    /// Takes a tool's entry off the bar while its tool is dragged in the room.
    void PutOutBar(LToolsEnum tool);
    void DestroyLtoolItem(LToolsEnum tool);
    void Forget(Ref<LToolItem> entry);
    bool Has(LToolsEnum tool) const;

    void OpenCloseBan(bool isToOpened, bool isPlaySound, float duration);
    void ShowHideLToolBan(bool isShow);
    void SetScrollCanUse(bool canUse);
    /// Sizes the list to its entries and puts them in their places.
    void Fit();
    /// Starts the wait to close afresh.
    void CloseBanshi_Coro();

    /// A point in the room that stays on the bar, for what flies into it.
    Ref<Object> FlightTarget();

private:
    /// Every collected tool belongs in the bar: none is lost by a restart or a room left with a tool lying about.
    void GatherTools();
    void OnRoomShown(SceneNameType room);
    /// The tab and the hint button show where the room allows them, once the child has found a tool.
    void ShowButtons();

    Ref<RectTransform> Rect() const;

    TweenSlot slide_, buttonScale_;
    RoutineHandle closeBanshi_Corotine;
    Ref<Object> flightTarget_;
    bool shownInRoom_ = false;
};
