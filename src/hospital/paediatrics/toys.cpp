/*
 * Runs four independent toys. The chart slider turns the dragged height into a picture, while the
 * sorter and the horse react to goods entering or leaving them. The bead is moved in Update,
 * following the direction flags that OnMouseDrag sets. It also switches the camera's movement off
 * in OnMouseDown and on again in OnMouseUp, so those two must stay paired.
 */
#include "hospital/paediatrics/toys.h"

#include "core/camera/move_cam.h"
#include "core/sound/sounds/specialists.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/rotations.h"

REGISTER(Er_ComeFrom);
REGISTER(Er_DongWuQi);
REGISTER(Er_YaoMa);
REGISTER(Ek_GunZhu);

namespace {

/// The bead stands on a point when it is no further from it than this, squared.
constexpr float kSamePlace = 1e-10f;

}  // namespace

void Er_ComeFrom::Check(Problems& problems) const {
    TouchItem::Check(problems);
    problems.Require(object->ChildCount() >= kStages, "needs a picture for each stage");
}

void Er_ComeFrom::DragMove() {
    const float y = touchPos_W.y;
    object->SetPosition({object->XY().x, Clamp(y, kLowest, kHighest), kDragZ});
    // Above the top boundary no new stage is chosen and the last picture stays. It is switched on
    // last because curIndex may itself be the first or last child, just hidden.
    if (y > QuJian.front()) {
        SetActive(Child(0), false);
        SetActive(Child(kStages - 1), false);
        SetActive(Child(curIndex), true);
        return;
    }
    if (y < QuJian.back()) return ShowStage(kStages - 1);
    for (int stage = 0; stage + 1 < kStages; ++stage) {
        // Stage n lies between boundaries n and n + 1: a y of 1.0 is below 1.38 and above 0.74, so
        // it shows stage 3. A y exactly on a boundary matches nothing and keeps the present
        // picture.
        if (y < QuJian[stage] && y > QuJian[stage + 1]) return ShowStage(stage);
    }
}

void Er_ComeFrom::ShowStage(int stage) {
    SetActive(Child(curIndex), false);
    curIndex = stage;
    SetActive(Child(curIndex), true);
}

void Er_DongWuQi::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.Require(object->ChildCount() >= Count(kPieces), "needs a slot for each piece");
    problems.Require(object->name == "DongWuQiBase", "the landing leaves its pieces to it by this name");
}

void Er_DongWuQi::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Ref<Goods> piece) {
        const auto slot = std::ranges::find(kPieces, piece->object->name);
        if (slot == kPieces.end()) return;
        // Moves still under way are ended first, so that they don't compete with the slide to the
        // slot. "lutou", for example, is entry 2 and goes to Child(2).
        piece->KillMoves();
        piece->MoveLocalTo(Child(int(slot - kPieces.begin()))->LocalPosition(), kToSlotSeconds);
    });
}

void Er_YaoMa::Start() {
    Chair::Start();
    onChildAdded.Add(this, [this](Ref<Goods>) {
        // Stopping the old loop and tween first keeps a second entry from leaving one running with
        // no handle to end it.
        sourceItem.Stop();
        sourceItem = LoopSound(Sound::qiMuMa);
        curTween.Kill();
        curTween = RotateLocal(object, kTilt, kSwingSeconds).Ease(Linear).Loops(kForever, Yoyo);
    });
    onChildRemoved.Add(this, [this](Ref<Goods>) {
        sourceItem.Stop();
        curTween.Kill();
    });
}

void Ek_GunZhu::Describe(Fields& fields) {
    FIELDS(WayPoints, index, speed);
}

void Ek_GunZhu::Check(Problems& problems) const {
    problems.Require(WayPoints.size() >= 2, "a track needs two points at least");
    problems.RequireComponent<Collider>();
}

float Ek_GunZhu::PointerViewportX() {
    return Camera::Main()->ScreenToViewport(Input::PointerPosition()).x;
}

void Ek_GunZhu::OnMouseDown() {
    LastPressX = PointerViewportX();
    MoveCam::Instance()->SetCanUse(false);
    drag = true;
}

void Ek_GunZhu::OnMouseDrag() {
    const float x = PointerViewportX();
    CurPressPos = {x, Camera::Main()->ScreenToViewport(Input::PointerPosition()).y, 0};
    // An unchanged x leaves both flags alone, so a finger held still after a swipe keeps the bead
    // going.
    if (LastPressX > x) {
        isLeftMove = true;
        isRightMove = false;
    } else if (LastPressX < x) {
        isRightMove = true;
        isLeftMove = false;
    }
    LastPressX = x;
}

void Ek_GunZhu::OnMouseUp() {
    MoveCam::Instance()->SetCanUse(true);
    drag = false;
}

void Ek_GunZhu::Update() {
    if (!drag || (!isLeftMove && !isRightMove)) return;
    // The distance includes z, and MoveToThePoints puts the bead at kDepth, so the points must lie
    // at that depth for index to advance. At either end of the track index is clamped and the bead
    // rests.
    if ((object->Position() - WayPoints[index]->Position()).SquaredLength() < kSamePlace) {
        index = isRightMove ? std::min(index + 1, Count(WayPoints) - 1) : std::max(index - 1, 0);
    } else {
        MoveToThePoints();
    }
}

void Ek_GunZhu::MoveToThePoints() {
    object->SetPosition({MoveTowards(object->XY(), WayPoints[index]->XY(), speed * Time::Delta()), kDepth});
}
