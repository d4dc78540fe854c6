/*
 * Winds a bucket between two heights and puts a toy in it at the bottom. A tap goes to `Wind`,
 * which ignores further taps until `Arrived` ends the move; up there the toy becomes draggable,
 * and down there `PrepareToy` puts in the next. Until a first toy is touched, the scene's own
 * objects serve as toys and the raised bucket blocks the button; afterwards pooled copies are
 * used.
 */
#include "hospital/building/well.h"

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"

REGISTER(St_Well);

namespace {

struct WellRun {
    bool unlocked = false;
};

}  // namespace

bool St_Well::Unlocked() {
    return PerRun<WellRun>().unlocked;
}

void St_Well::Describe(Fields& fields) {
    FIELDS(collBtn, creat_Objs, createPoint_Tf, UAC, bucketUpY, bucketDownY, windSound);
}

void St_Well::Check(Problems& problems) const {
    REQUIRE_FIELDS(collBtn, createPoint_Tf, UAC);
    problems.Require(creat_Objs.size() >= 2, "needs at least two toys in `creat_Objs`");
    for (const Ref<Object>& toy : creat_Objs) {
        problems.Require(toy && toy->Get<TouchItem>(), "each of its toys needs to be something to touch");
    }
    if (UAC) UAC->RequireClips(problems, {"dj", "dj_hui"});
}

void St_Well::Start() {
    collBtn->OnMouseClick.Add(this, &St_Well::Wind);
    Bucket()->SetLocalY(bucketDownY);
    PrepareToy(0);
}

Ref<Object> St_Well::Bucket() const {
    return createPoint_Tf->Parent();
}

void St_Well::PrepareToy(int index) {
    // A toy still sitting here goes back to the pool, so toys do not pile up in the bucket.
    for (const Ref<Object>& left : createPoint_Tf->Children()) GameObjectPool::Instance()->MyDestory(left);
    const Ref<Object> entry = creat_Objs[index];
    Ref<Object> toy = entry;
    if (Unlocked()) {
        toy = GameObjectPool::Instance()->CreateObject(entry, entry->Position(), createPoint_Tf);
    } else {
        entry->SetActive(true);
    }
    currentToy = toy->Get<TouchItem>();
    currentToy->SetCanDrag(false);
}

void St_Well::Wind() {
    if (!isIdle) return;
    isIdle = false;
    PlaySound(windSound);
    UAC->PlayOnce(isUp ? "dj_hui" : "dj");
    const float to = isUp ? bucketDownY : bucketUpY;
    MoveLocalY(Bucket(), to, isUp ? kWindDownSeconds : kWindUpSeconds).Ease(Linear).OnComplete(this, [this] {
        Arrived();
    });
    // Flipped while the bucket is still moving, so `Arrived` reads it as the end just reached.
    isUp = !isUp;
}

void St_Well::Arrived() {
    isIdle = true;
    if (isUp) {
        if (!Unlocked()) {
            // The first toy holds the well until it is taken.
            collBtn->canClick = false;
            currentToy->MyOnTouchDown.AddOnce(this, [this] {
                PerRun<WellRun>().unlocked = true;
                collBtn->canClick = true;
            });
        }
        currentToy->SetCanDrag(true);
        return;
    }
    ++toyIndex;
    // With three toys, index 3 wraps to 1 once unlocked, which passes over the first toy, and to 0
    // before that.
    if (toyIndex >= int(creat_Objs.size())) toyIndex = Unlocked() ? 1 : 0;
    PrepareToy(toyIndex);
}
