/*
 * Adds extra falling items to a picker whenever it is touched. DropExtras in each subclass chooses
 * what to drop, DropCopy takes the item from the pool, and Fall waits until it is set up before
 * letting it drop.
 */
#include "areas/garden/flower_pickers.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

REGISTER(Aut_DragToCreate);
REGISTER(UL_DragToCreateFlowers);

void DragToCreateMore::Start() {
    DragToCreateSth::Start();
    collHalfWidth = this_Coll2D()->Bounds().Width() / 2;
    MyOnTouchDown.Add(this, &DragToCreateMore::DropExtras);
}

// Without a copy, or without Goods on it, this ends quietly and `ready` is never called.
void DragToCreateMore::DropCopy(const Template& source, CallBack<> ready) {
    const Ref<Object> copy = GameObjectPool::Instance()->CreateObject(source.Name(), source, startTouchPos_W,
                                                                      MyGlobal::Instance()->ActiveScene_Tf());
    const Ref<Goods> item = copy ? copy->Get<Goods>() : Ref<Goods>();
    if (!item) return;
    copy->SetActive(true);
    item->canRebuild = false;
    RunEvenHidden(Fall(item, std::move(ready)));
}

// Waits at least one frame, then until the item has initialised itself. Only then does `ready`
// run, followed by the drop.
Routine DragToCreateMore::Fall(Ref<Goods> item, CallBack<> ready) {
    do {
        co_await NextFrame();
    } while (!item->isInit);
    ready();
    const Vec2 at = object->XY();
    // Spreads around the picker's own x and not the touch: at x 5 with a half width of 2, items
    // land between 3 and 7.
    item->HitVessel({at.x + Random::Real(-collHalfWidth, collHalfWidth), at.y});
}

void Aut_DragToCreate::Describe(Fields& fields) {
    DragToCreateSth::Describe(fields);
    FIELDS(dropCount);
}

void Aut_DragToCreate::DropExtras() {
    for (int i = 0; i < dropCount; ++i) DropCopy(toCreate_Obj);
}

void UL_DragToCreateFlowers::Describe(Fields& fields) {
    DragToCreateSth::Describe(fields);
    FIELDS(flowers, parDragToCreate);
}

void UL_DragToCreateFlowers::DropExtras() {
    for (const Template& flower : flowers) {
        DropCopy(flower, {this, [this] {
                              if (parDragToCreate) parDragToCreate->onCreateSth();
                          }});
    }
}
