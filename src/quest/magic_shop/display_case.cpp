/*
 * Opens a display case when its lock takes the right tool, and keeps the tool inside bobbing until
 * it is touched. The lock and the tool inside point to the same case and do not call each other.
 * Each reads the saved progress in its own Start and opens the case if that is due. A drop on the
 * lock plays out in HowDoInVessel and ends in ShowCaseOpen, the one place where the lock is
 * switched off.
 */
#include "quest/magic_shop/display_case.h"

#include "behaviours/cabinets.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/goods.h"
#include "quest/magic_tools.h"

REGISTER(EH_UnlockCase);
REGISTER(EH_CollectInScene);

namespace {

constexpr float kIntoLockSeconds = 0.3f;
constexpr float kBobHeight = 0.15f, kBobSeconds = 1;

}  // namespace

void EH_UnlockCase::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(openCloseShelf);
}

void EH_UnlockCase::Check(Problems& problems) const {
    REQUIRE_FIELDS(openCloseShelf);
    problems.Require(!object->ChildList().empty(), "needs its first child, where the tool turns the lock");
}

void EH_UnlockCase::Start() {
    LToVessel::Start();
    // While the lock holds, the case is unusable as well as shut, so a tap cannot open it past the
    // lock.
    openCloseShelf->SetCanUse(IsUnlock());
    // The tool inside may start before or after the lock: an unlocked case is opened here either way.
    if (IsUnlock()) ShowCaseOpen(false);
    object->Add<MyCollButton>()->OnMouseClick.Add(this, [] {});
    // Its twin may take the tool in another room.
    onUnlockedElsewhere.Add(this, [this] { ShowCaseOpen(false); });
}

// This takes the place of the base class's way of placing an item and does not call it.
void EH_UnlockCase::HowDoInVessel(Ref<Goods> tool, Vec3) {
    const Ref<Object> keyhole = Child(0);
    tool->KillMoves();
    // The move is in local coordinates, so it meets the keyhole as long as the tool hangs from the
    // lock, as the keyhole does.
    tool->MoveLocalTo(keyhole->LocalPosition(), kIntoLockSeconds).OnComplete({this, [this, tool, keyhole] {
                                                                                  // The puff is placed while the lock is still there,
                                                                                  // and the tool is uncounted before it goes back to
                                                                                  // the pool. ShowCaseOpen comes last because it
                                                                                  // switches this object off.
                                                                                  Spawn(MyGlobal::Smoke_Food(),
                                                                                        keyhole->Position());
                                                                                  // The tool is spent: the lock holds
                                                                                  // nothing.
                                                                                  Uncount(tool);
                                                                                  GameObjectPool::Instance()->MyDestory(
                                                                                      tool->object);
                                                                                  ShowCaseOpen(true);
                                                                              }});
}

void EH_UnlockCase::ShowCaseOpen(bool aloud) {
    object->SetActive(false);
    // The case must be usable before it is told to open, or it would stay shut.
    openCloseShelf->SetCanUse(true);
    if (aloud) {
        openCloseShelf->ChangeState(true);
    } else {
        // The quiet way sets the open state directly. It serves a case that was unlocked earlier
        // or in another room, where no opening should be heard.
        openCloseShelf->isOpened = true;
        openCloseShelf->ChangeOpenClose(true);
    }
}

void EH_CollectInScene::Describe(Fields& fields) {
    ToyCollectInScene::Describe(fields);
    FIELDS(openCloseShelf, effect, yellowStarPart);
}

void EH_CollectInScene::Check(Problems& problems) const {
    ToyCollectInScene::Check(problems);
    REQUIRE_FIELDS(openCloseShelf);
}

void EH_CollectInScene::Start() {
    ToyCollectInScene::Start();
    const LToolStatesEnum state = ToolState(lToolsEnum);
    // A tool still waiting to be collected leaves the case to the lock and keeps its glow. In the
    // other states the case is opened here.
    if (state == LToolStatesEnum::ToUse) return;
    // A locked case is not usable yet, and stays shut.
    if (!openCloseShelf->isOpened) openCloseShelf->ChangeState(true);
    // A tool still hidden may come into play later, glowing.
    if (state == LToolStatesEnum::Hide) return;
    SetActive(effect, false);
    if (yellowStarPart) SetActive(yellowStarPart->object, false);
}

void EH_CollectInScene::OnEnable() {
    // The tween is built once and kept, because its end height is taken from where the tool stands
    // at that moment. From y 1 it rises to 1.15 in one second and sinks back in the next. After
    // TMouseDown has killed it, a later enabling builds a new one.
    if (!bob_.IsActive()) {
        bob_ = MoveLocalY(object, object->LocalPosition().y + kBobHeight, kBobSeconds)
                   .Ease(InOutSine)
                   .Loops(kForever, Yoyo)
                   .Keep()
                   .Pause();
    }
    bob_.Restart();
    if (yellowStarPart) yellowStarPart->Play();
}

void EH_CollectInScene::OnDisable() {
    // Going back to the starting height keeps the tool from being left partway up while it is
    // switched off.
    bob_.Rewind();
}

void EH_CollectInScene::TMouseDown() {
    // The bob ends before the base class handles the touch, so it no longer pulls at the tool's
    // height while the tool is being collected.
    bob_.Kill();
    if (yellowStarPart) SetActive(yellowStarPart->object, false);
    SetActive(effect, false);
    ToyCollectInScene::TMouseDown();
}
