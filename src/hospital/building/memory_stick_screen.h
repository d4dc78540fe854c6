#pragma once

#include "interaction/vessel.h"

class MyTakePicture;

/// The slot of a media player: a memory stick plugged in lowers the big screen and shows its picture, and pulling the
/// stick out sends the screen back.
class UPanVessel : public Vessel {
public:
    static constexpr float kScreenSeconds = 2;

    /// Its child "Canvas" holds the picture.
    Ref<Object> BigScreen;
    /// The screen's local y at rest, and while a stick is in.
    float BigScreenInitY = 0, TargetY = -0.3f;
    /// Moved sideways on the screen at each showing, between the two local x of the range.
    Ref<Object> sheXiangJi;
    Vec2 sheXiangJiLimitX = {-60, -20};
    Ref<MyTakePicture> myTakePicture;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void ShowScreen(Ref<Goods> stick);
    void HideScreen(Ref<Goods> stick);

private:
    Ref<Object> Canvas() const { return BigScreen->Child("Canvas"); }
    static void ShowPlugged(Ref<Goods> stick, bool plugged);

    TweenSlot move_;
};
