/*
 * Steps objects along a path of points inside a picture, one point a tap. CreateThrowObj sets the
 * current object, ThrowStuff takes its touches, StoneClick moves it, and the callback in onMoveFin
 * decides at each arrival whether the path is done. The stone and the things after it share
 * nowIndex, so each must set it back to 0 at the path's end. Once the stone is collected, the
 * picture keeps itself going: each thing that jumps out sets the timer for the next.
 */
#include "quest/school/painting_stone.h"

#include "core/game_object_pool.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "interaction/goods.h"
#include "interaction/tap_target.h"
#include "quest/magic_tools.h"
#include "quest/tools_in_rooms.h"

REGISTER(Sc_Paint_StoneMove);

namespace {

constexpr float kNextThingSeconds = 3;
constexpr float kRiseDepth = 1, kRiseSeconds = 0.5f;
constexpr float kBeforeJumpSeconds = 0.5f;
constexpr float kJumpSeconds = 1, kJumpSpread = 1, kJumpHeight = 2, kJumpUpSeconds = 0.3f, kJumpDownSeconds = 0.7f;

/// Inside the picture a thing shows only within its frame.
void KeepInFrame(Ref<Object> thing, bool inFrame) {
    if (const auto picture = thing->Get<SpriteRenderer>())
        picture->maskInteraction = inFrame ? MaskInteraction::Inside : MaskInteraction::None;
}

}  // namespace

void Sc_Paint_StoneMove::Describe(Fields& fields) {
    FIELDS(throwObjs, stone_TC, movePoints, nowIndex, moveSpeed, isUnlockStone);
    OPERATION(ThrowStuff);
}

void Sc_Paint_StoneMove::Check(Problems& problems) const {
    REQUIRE_FIELDS(stone_TC, throwObjs);
    // The first tap already moves to point 1, so a path of one point would leave StoneClick with
    // no point to go to.
    problems.Require(movePoints.size() >= 2, "needs a path of two points or more");
    problems.RequireChildren({"Landing"});
}

void Sc_Paint_StoneMove::Start() {
    const LToolStatesEnum state = ToolState(stone_TC->lToolsEnum);
    // A stone in use or used up counts as collected, so the picture starts with a thing standing
    // at the path's start, without the rise.
    isUnlockStone = state == LToolStatesEnum::IsUsing || state == LToolStatesEnum::WasUsed;
    CreateThrowObj(false);
}

void Sc_Paint_StoneMove::CreateThrowObj(bool withAnim) {
    if (!isUnlockStone) {
        // The stone waits for taps to bring it along the path; only at its end does a touch collect it.
        throwObj = stone_TC->object;
        stone_TC->canCollect = false;
        stone_TC->MyOnTouchDown.Add(this, &Sc_Paint_StoneMove::ThrowStuff);
        return;
    }
    const Ref<Object> thing = Spawn(RandomThrowObj(), movePoints.front()->Position(), object);
    throwObj = thing;
    KeepInFrame(thing, true);
    const Ref<MyCollButton> button = thing->Add<MyCollButton>();
    button->OnMouseDown_.Add(this, &Sc_Paint_StoneMove::ThrowStuff);
    thing->Get<Goods>()->SetCanDrag(false);
    if (!withAnim) return;
    // It comes up from under the frame's lower edge.
    button->canClick = false;
    const float restY = thing->LocalPosition().y;
    // With a rest height of 2 it starts at 1 and rises to 2 in half a second; taps stay shut until
    // it is there.
    thing->SetLocalPosition(thing->LocalPosition() - Vec3{0, kRiseDepth, 0});
    MoveLocalY(thing, restY, kRiseSeconds).OnComplete(button, [button] { button->canClick = true; });
}

Template Sc_Paint_StoneMove::RandomThrowObj() {
    return throwObjsRandom.Next(throwObjs);
}

void Sc_Paint_StoneMove::ThrowStuff() {
    // The stone and the made things share this handler, and only this comparison tells them apart.
    if (throwObj == stone_TC->object) {
        if (stone_TC->canCollect) {
            // This touch collects the stone through its own handler; the picture starts bringing things out.
            KeepInFrame(throwObj, false);
            // throwObj stays the stone until the timer ends, so without this a second touch
            // meanwhile would set a second timer and bring out two things.
            stone_TC->MyOnTouchDown.Remove(this, &Sc_Paint_StoneMove::ThrowStuff);
            isUnlockStone = true;
            After(kNextThingSeconds, [this] { CreateThrowObj(true); });
            return;
        }
        onMoveFin = [this] { StoneArrived(); };
        stone_TC->SetCanDrag(false);
        StoneClick(stone_TC);
        return;
    }
    const Ref<MyCollButton> button = throwObj->Get<MyCollButton>();
    // Taps are shut while the thing rises or steps, so nowIndex can't run ahead of where it
    // stands.
    if (!button || !button->canClick) return;
    onMoveFin = [this, button] { ThingArrived(button); };
    button->canClick = false;
    StoneClick(throwObj->Get<Goods>());
}

void Sc_Paint_StoneMove::StoneClick(Ref<TouchItem> nowTouchItem) {
    // Its step sounds, "paintThrowStone" and a number, are no sounds of the game: the steps are silent.
    ++nowIndex;
    const Ref<Object> mover = nowTouchItem->object;
    const Vec2 to = movePoints.at(nowIndex)->Position().xy();
    // The pace is even however far apart the points lie: 3 units at a speed of 1.5 take 2 seconds.
    const float seconds = Distance(mover->Position().xy(), to) / moveSpeed;
    Move(mover, to, seconds).OnComplete(this, [this] {
        // The callback is taken out of its field before it runs, so it runs once for its step and
        // may set another.
        if (onMoveFin) std::exchange(onMoveFin, {})();
    });
}

void Sc_Paint_StoneMove::StoneArrived() {
    stone_TC->SetCanDrag(true);
    if (!AtPathEnd()) return;
    // The next touch now takes the collecting branch of ThrowStuff instead of another step.
    stone_TC->canCollect = true;
    nowIndex = 0;
}

void Sc_Paint_StoneMove::ThingArrived(Ref<MyCollButton> button) {
    button->canClick = true;
    // With four points the taps lead to 1, 2 and 3, and 3 is the end; before that the thing waits
    // for its next tap.
    if (!AtPathEnd()) return;
    nowIndex = 0;
    button->OnMouseDown_.Remove(this, &Sc_Paint_StoneMove::ThrowStuff);
    button->DestroyComponent();
    const Ref<Object> thing = button->object;
    After(kBeforeJumpSeconds, [this, thing] { JumpOut(thing); });
}

void Sc_Paint_StoneMove::JumpOut(Ref<Object> thing) {
    // Out of the picture it is a thing of the floor, in front of what stands behind where it lands.
    KeepInFrame(thing, false);
    const Vec3 landing = Child("Landing")->Position();
    thing->SetParent(object->Parent());
    thing->SetPosition({thing->XY(), landing.z});
    const Ref<Goods> item = thing->Get<Goods>();
    // The jump is two moves at once. Sideways takes 1 second; up and down take 0.3 and 0.7, so
    // both end together. For a landing at (4, 1) it comes down at an x between 3 and 5, after
    // rising to a y of 3.
    item->MoveAlong(Axis::x,
                    MoveX(thing, landing.x + Random::Real(-kJumpSpread, kJumpSpread), kJumpSeconds).Ease(Linear));
    item->MoveAlong(
        Axis::y,
        MoveY(thing, landing.y + kJumpHeight, kJumpUpSeconds).Ease(OutQuad).OnComplete(item, [item, thing, landing] {
            item->MoveAlong(Axis::y, MoveY(thing, landing.y, kJumpDownSeconds).Ease(OutBounce).OnComplete(item, [item] {
                item->SetCanDrag(true);
            }));
        }));
    // Counted from the start of the jump, so the next thing appears about two seconds after this
    // one lands.
    After(kNextThingSeconds, [this] { CreateThrowObj(true); });
}
