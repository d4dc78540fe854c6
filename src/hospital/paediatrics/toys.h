#pragma once

#include "core/sound/sound.h"
#include "engine/input/pointer_handler.h"
#include "engine/tween/tween.h"
#include "interaction/touch_item.h"
#include "interaction/vessels/seats.h"

/// The stage slider: a frame slid up and down a wall chart, which shows the stage of a growing baby at its height.
class Er_ComeFrom : public TouchItem {
public:
    static constexpr int kStages = 10;
    static constexpr float kLowest = -3.43f, kHighest = 4.05f;

    /// The boundaries between the stages, in world y, from top to bottom.
    const std::vector<float> QuJian{3.2f, 2.62f, 2.01f, 1.38f, 0.74f, 0.13f, -0.51f, -1.14f, -1.77f, -2.36f};
    /// The stage shown; its picture is that child.
    int curIndex = 0;

    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void DragMove() override;

private:
    void ShowStage(int stage);
};

/// The shape sorter: each animal head put in goes to its own slot.
class Er_DongWuQi : public Vessel {
public:
    static constexpr float kToSlotSeconds = 0.6f;
    /// The pieces, in the order of the slots.
    static constexpr std::array<std::string_view, 6> kPieces{"niaotou", "houtou", "lutou", "maotou", "shitou", "tutou"};

    void Check(Problems& problems) const override;
    void Start() override;
};

/// The rocking horse: it rocks for as long as somebody rides it.
class Er_YaoMa : public Chair {
public:
    static constexpr float kTilt = 3;
    static constexpr float kSwingSeconds = 1.5f;

    void Start() override;

private:
    Tween curTween;
    SoundHandle sourceItem;
};

/// A bead on a wire track: a swipe sends it along the track, the way the finger went, for as long as the finger is
/// down.
class Ek_GunZhu : public Component, public PointerHandler {
public:
    static constexpr float kDepth = -1;

    std::vector<Ref<Object>> WayPoints;
    /// The point it is heading for.
    int index = 1;
    /// World units a second.
    float speed = 1.5f;
    bool drag = false;
    /// Viewport positions of the finger.
    float LastPressX = 0;
    Vec3 CurPressPos;
    bool isLeftMove = false, isRightMove = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void Update() override;

    void MoveToThePoints();

private:
    static float PointerViewportX();
};
