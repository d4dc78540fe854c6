/*
 * Turns a touch on a tool lying in a room into an entry in the tool bar. Both classes show
 * themselves only while the saved state is `ToUse`, and look again when
 * `UpdateShow_ToyCollInScene` names their tool. A touch goes through `Collect`, which moves the
 * state to `IsUsing`, and then starts `FlyToBar`, which hands the tool to `LToolsBar` at the end.
 * Because the state changes before the flight, it also keeps a second touch from collecting the
 * tool again.
 */
#include "quest/tools_in_rooms.h"

#include "behaviours/flying_star.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "interaction/vessel.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"
#include "services/analytics/my_flurry.h"

REGISTER(ToyCollectInScene);
// The themed rooms place it on their tap targets.
REGISTER(ToyCollectInSceneBtn, .role = Role::Base);

namespace {

constexpr Vec3 kJustInFront{0, 0, -0.01f};
constexpr int kHolderOrder = 150, kToolOrder = 20;

/// What both kinds of tool do the moment they are collected: the record first, so that a quit mid-flight keeps it.
void Collect(LToolsEnum tool, Ref<Vessel> parentVessel) {
    PlaySound(Sound::collectLtool);
    SaveToolState(tool, LToolStatesEnum::IsUsing);
    MyFlurry::LogEvent(EnumName(tool) + "_收集到道具栏");
    // The drop target is free from the press on; it does not wait for the flight to end.
    if (parentVessel) parentVessel->SetVesselCanUse(true);
}

/// Carries the tool in a holder of its own: it grows in a glory, then flies as a star into the bar. A room switch on
/// the way ends the flight, and the bar has the tool all the same.
Routine FlyToBar(Ref<Object> tool, LToolsEnum id, Vec3 middle) {
    const Ref<Object> holder = Object::Create(EnumName(id), MyGlobal::Instance()->ActiveScene_Tf());
    // The holder's origin is the visible middle of the tool, which can lie off the object's own
    // origin, so the tool grows around what the player sees.
    holder->SetPosition(middle);
    holder->Add<SortingGroup>()->order = kHolderOrder;
    tool->SetParent(holder);
    MyEvent::Instance()->startLoadingScene.AddOnce(holder, [holder] { holder->SetActive(false); });

    co_await ShowOffAndFly(holder, LToolsBar::Instance()->FlightTarget(), [id] {
        // Asked again on arrival, because the state can have moved on during the flight; a tool
        // that is no longer `IsUsing` gets no entry.
        if (ToolState(id) == LToolStatesEnum::IsUsing) LToolsBar::Instance()->PutInBar(id);
    });
}

void ShowSparkleOn(Ref<Object> sparkle, int order) {
    sparkle->SetLocalScale(1);
    if (const auto group = sparkle->Get<SortingGroup>()) group->order = order;
}

}  // namespace

void ToyCollectInScene::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(lToolsEnum, parentVessel, canCollect);
    OPERATION(TMouseDown);
}

void ToyCollectInScene::Check(Problems& problems) const {
    problems.Require(lToolsEnum != LToolsEnum::none, "needs its tool");
    // `Middle` falls back on the collider when the tool has no sprite.
    problems.RequireComponent<Collider>();
}

void ToyCollectInScene::Start() {
    // A touch collects this item, so it must not follow the finger as other touch items may.
    canMove = false;
    MyOnTouchDown.Add(this, &ToyCollectInScene::TMouseDown);
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add(this, &ToyCollectInScene::ShowForState);
    ShowForState(lToolsEnum);
}

void ToyCollectInScene::ShowForState(LToolsEnum tool) {
    if (tool != lToolsEnum) return;
    const bool waiting = ToolState(lToolsEnum) == LToolStatesEnum::ToUse;
    // The target is the opposite of the tool: blocked while the state is `ToUse`, usable in every
    // other state.
    if (parentVessel) parentVessel->SetVesselCanUse(!waiting);
    object->SetActive(waiting);
    // The test of `hintObj` keeps it to one sparkle, however often the state is announced.
    if (waiting && canTouch && !hintObj && this_Coll2D()) CreateHintObj();
}

void ToyCollectInScene::SetCanDrag(bool canDrag) {
    canTouch = canDrag;
    if (!canDrag) {
        // The field is emptied as the sparkle is hidden, so a later `SetCanDrag(true)` finds none
        // and makes a new one.
        SetActive(std::exchange(hintObj, {}), false);
    } else if (!hintObj && this_Coll2D()) {
        CreateHintObj();
    }
}

Vec3 ToyCollectInScene::Middle() const {
    const auto picture = Get<SpriteRenderer>();
    const Rect bounds = picture ? picture->Bounds() : this_Coll2D()->Bounds();
    // Bounds are flat, so the depth comes from the object itself.
    return {bounds.Center(), object->Position().z};
}

void ToyCollectInScene::CreateHintObj() {
    hintObj = Spawn(LtoolGlobal::Instance()->sceneLToyHintObj, Middle() + kJustInFront, object);
    const auto picture = Get<SpriteRenderer>();
    const auto group = Get<SortingGroup>();
    // The sparkle gets the same order as the tool, so the small step in z from `kJustInFront` is
    // what sets it in front. A tool without a sprite lends the order of its sorting group, and one
    // with neither gives 0.
    ShowSparkleOn(hintObj, picture ? picture->order : group ? group->order : 0);
    if (const auto sparkle = hintObj->GetInChildren<Particles>(Hidden::Include)) sparkle->SimulateIn(Parent());
}

void ToyCollectInScene::TMouseDown() {
    // A tool that was collected before, and so is shown again only by mistake, is never collected twice.
    if (!canCollect || ToolState(lToolsEnum) != LToolStatesEnum::ToUse) return;
    FingerID = -1;
    Collect(lToolsEnum, parentVessel);
    const Vec3 middle = Middle();
    // Ends further touches and takes the sparkle off, so that it does not fly along with the tool.
    SetCanDrag(false);
    // Where there is a sorting group it orders the tool as a whole, so the renderer's own order is
    // changed only without one.
    if (const auto group = Get<SortingGroup>()) {
        group->order = kToolOrder;
    } else if (const auto picture = Get<Renderer>()) {
        picture->order = kToolOrder;
    }
    // Must go on while hidden: a room switch hides the holder with the tool in it, and the bar
    // gets its entry only at the end of this routine.
    RunEvenHidden(FlyToBar(object, lToolsEnum, middle));
}

void ToyCollectInSceneBtn::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(lToolsEnum, parentVessel);
    OPERATION(TMouseDown);
}

void ToyCollectInSceneBtn::Check(Problems& problems) const {
    problems.Require(lToolsEnum != LToolsEnum::none, "needs its tool");
}

void ToyCollectInSceneBtn::Start() {
    MyCollButton::Start();
    OnMouseDown_.Add(this, &ToyCollectInSceneBtn::TMouseDown);
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add(this, &ToyCollectInSceneBtn::ShowForState);
    ShowForState(lToolsEnum);
}

void ToyCollectInSceneBtn::ShowForState(LToolsEnum tool) {
    if (tool != lToolsEnum) return;
    const bool waiting = ToolState(lToolsEnum) == LToolStatesEnum::ToUse;
    if (parentVessel) parentVessel->SetVesselCanUse(!waiting);
    object->SetActive(waiting);
    if (waiting && canClick && !hintObj) CreatHintObj();
}

Vec3 ToyCollectInSceneBtn::Middle() const {
    const auto picture = Get<SpriteRenderer>();
    const auto collider = Get<Collider>();
    const Rect bounds = picture || !collider ? picture->Bounds() : collider->Bounds();
    return {bounds.Center(), object->Position().z};
}

void ToyCollectInSceneBtn::CreatHintObj() {
    hintObj = Spawn(LtoolGlobal::Instance()->sceneLToyHintObj, Middle(), object);
    const auto picture = Get<SpriteRenderer>();
    ShowSparkleOn(hintObj, picture ? picture->order : 0);
}

void ToyCollectInSceneBtn::TMouseDown() {  // NOLINT(bugprone-virtual-near-miss)
    // `canClick` guards this one object, while the saved state guards the tool itself, which may
    // have been collected elsewhere.
    if (!canClick || ToolState(lToolsEnum) != LToolStatesEnum::ToUse) return;
    SetActive(std::exchange(hintObj, {}), false);
    // Nothing here sets it back, so `ShowForState` makes no new sparkle on this object after the
    // collect.
    canClick = false;
    Collect(lToolsEnum, parentVessel);
    const auto collider = Get<Collider>();
    // Read before the collider is switched off below, so the point does not depend on what a
    // disabled collider reports. The flight starts from the middle of the tap area, whereas
    // `Middle` prefers the picture.
    const Vec3 middle = collider ? Vec3(collider->Bounds().Center(), object->Position().z) : Middle();
    if (collider) collider->SetEnabled(false);
    object->GetOrAdd<SortingGroup>()->order = kToolOrder;
    RunEvenHidden(FlyToBar(object, lToolsEnum, middle));
}
