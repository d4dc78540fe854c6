/*
 * Carries a tool from the bar under the finger and decides where it ends up. MouseDown lifts and
 * enlarges it, DragMove follows the touch, and MouseUp settles it and calls HitVessel. That asks
 * ChooseTarget for a gate at the drop point; without one, FlyBack returns the tool to the bar and
 * destroys this object.
 */
#include "quest/dragged_tool.h"

#include <ranges>

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/moves.h"
#include "interaction/edge_scrolling.h"
#include "interaction/ground_line.h"
#include "interaction/vessel.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"
#include "quest/tool_gates.h"

REGISTER(ToyCollect);

namespace {

constexpr float kPickUpScale = 1.2f, kSwellSeconds = 0.1f, kTurnSeconds = 0.2f, kFlyBackSeconds = 0.3f;
constexpr int kDragOrder = 500;
/// A ray that meets a collider this soon started inside it.
constexpr float kInside = 0.01f;
/// A gate that limits its size takes a tool a little larger than its collider.
constexpr float kSizeTolerance = 0.8f;

}  // namespace

void ToyCollect::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(lToolsEnum);
}

void ToyCollect::Check(Problems& problems) const {
    Goods::Check(problems);
    problems.RequireComponent<SpriteRenderer>();
}

void ToyCollect::Awake() {
    Goods::Awake();
    // Kept for ChangeMyTools and the drop tests, which therefore need Awake to have run.
    boxCollider = this_Coll2D();
}

void ToyCollect::ChangeMyTools(LToolsEnum toolsEnum) {
    lToolsEnum = toolsEnum;
    const auto picture = Get<SpriteRenderer>();
    const LtoolGlobal::LtoolProp* prop = LtoolGlobal::Instance()->Prop(toolsEnum);
    // A tool without an entry gets an empty picture.
    picture->sprite = prop ? prop->spr : Sprite();
    const Vec2 size = picture->LocalBounds().Size();
    boxCollider->size = size;
    // For a picture 2 high the centre is raised by 1, so the collider spans heights 0 to 2.
    boxCollider->offset = {0, size.y / 2};
}

void ToyCollect::DragMove() {
    object->SetPosition({touchPos_W.xy(), MyGlobal::ondragZPos});
    if (const auto scrolling = DragMoveCam()) scrolling->MouseDrag();
}

void ToyCollect::MouseDown() {
    // A flight begun by FlyBack must not go on under the finger: its end puts the tool in the bar
    // and destroys this object.
    KillTweens();
    object->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    TurnTo(0, kTurnSeconds);
    SetThisSortingOrder(kDragOrder);
    ScaleTo(Vec3::All(kPickUpScale), kSwellSeconds);
    object->SetPosition({touchPos_W.xy(), MyGlobal::ondragZPos});
    if (MyGlobal::Instance()->leftRange) SetEdgeScrolling(true);
}

void ToyCollect::MouseUp() {
    Settle(startScale);
    HitVessel(object->XY());
}

void ToyCollect::HitVessel(Vec2 rayOrigin) {
    // The drop point is first fitted to the screen, and the gate receives that same point.
    const Vec2 point = MyGlobal::Instance()->Fit_InScreen(boxCollider, {rayOrigin, 0});
    if (const Ref<Vessel> target = ChooseTarget(point)) return target->InVessel(this, {point, 0});
    FlyBack();
}

Ref<Vessel> ToyCollect::ChooseTarget(Vec2 point) const {
    const Rect own = boxCollider->Bounds();
    const auto fits = [&](const Ref<Vessel>& target) {
        const Rect size = target->this_Coll2D()->Bounds();
        // A tool 1 wide fits a limited gate 0.85 wide but not one 0.75 wide. A side without a
        // limit is not checked.
        return !(target->limitWidth && size.Width() < kSizeTolerance * own.Width()) &&
               !(target->limitHeight && size.Height() < kSizeTolerance * own.Height());
    };

    std::vector<Ref<Vessel>> direct, below;
    bool pastFloor = false;
    for (const RayHit& hit : Physics::Raycast(point, Physics::kDown)) {
        // Set before the gate checks, so a gate beyond the floor, or on the floor's own collider,
        // does not count as below. This relies on hits coming nearest first.
        pastFloor |= MyGroundLine::IsFloor(hit.collider);
        const Ref<Vessel> target = hit.collider->Get<Vessel>();
        if (!target || !target->IsEnabled() || !Accepts(target->Mytitle) || !fits(target)) continue;
        // Gates listed in wasInVessels are skipped, and so are vessels that hang under the tool
        // itself.
        if (Contains(wasInVessels, hit.collider) || target->object->IsUnder(object)) continue;
        if (const auto gate = target.As<LToVessel>(); gate && !gate->TakesToolsFromBar()) continue;
        if (hit.distance < kInside) {
            direct.push_back(target);
        } else if (!pastFloor) {
            below.push_back(target);
        }
    }

    // Once the drop is inside some gate, those below are no longer considered, even if none of the
    // direct ones takes the tool.
    if (!direct.empty()) {
        // Later titles win: with two titles, gates of the second are tried first. Gates with the
        // same title keep the ray's order.
        for (const _MyTitleEnum title : hitTitles | std::views::reverse) {
            for (const Ref<Vessel>& target : direct) {
                if (target->Mytitle == title && target->maxCount != 0) return target;
            }
        }
        return nullptr;
    }
    for (const Ref<Vessel>& target : below) {
        // An onlyInclude gate must be hit directly, so here it counts only when its maxCount is 0.
        // How full a gate is plays no part in either search.
        if (!target->onlyInclude || target->maxCount == 0) return target;
    }
    return nullptr;
}

void ToyCollect::FlyBack() {
    const Ref<LToolsBar> bar = LToolsBar::Instance();
    MoveTo(bar->FlightTarget()->XY(), kFlyBackSeconds).OnComplete(this, [this, bar] {
        // The bar gets the tool only when the flight ends, and lToolsEnum is read before the
        // object is given up.
        bar->PutInBar(lToolsEnum);
        GameObjectPool::Instance()->MyDestory(object);
    });
}
