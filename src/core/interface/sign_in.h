#pragma once

#include "core/util/time_tool.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class Button;

/// The seven-day calendar, which pays revive potions once a day. Missed days cost nothing.
class LayerDaily : public Component {
public:
    /// All of it, the dimming backdrop, and the board.
    Ref<Object> Root, Shadow, Bg;
    /// Each has the children "received", "current" and "bg".
    std::vector<Ref<Object>> Days;
    Ref<Button> CloseBtn, AcceptBtn;
    /// Has a child for each size of reward.
    Ref<Object> RewardTip;

    void SetCanStart(bool val) { canStart = val; }
    /// Opens the calendar shortly, if it may start and today's reward is unclaimed.
    void Init();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    static int GetSignNum();
    static void SetSignNum(int num);
    static std::optional<DateTime> GetSignData();
    static void SetSignData(DateTime data);
    static bool IsOneDay(DateTime t1, DateTime t2);
    static bool NeedClean();

    void MarkDays(bool todayIsDue);
    /// Opens now where it belongs, or else waits for the child to come back to the floor map.
    void ShowWhenFree();
    void ShowBg();
    void OnBtnGetRewordClick();
    void RewardDaily();
    void Close();

    bool canStart = false;
    /// Rewards claimed in this round of seven.
    int signNum = 0;
    DateTime today = 0;
    TweenSlot AcceptBtnTween;
    RoutineHandle CloseCor;
};
