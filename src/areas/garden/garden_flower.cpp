/*
 * Plays a garden plant's growth and lets it be picked once grown. The plot creates the plant and
 * calls PlayGrowAnim; when that clip completes, the finishing clip starts and the picker is
 * unlocked. Picking frees the plot and removes the plant. The two subclasses only decide which
 * kind of plot and picker belong to them.
 */
#include "areas/garden/garden_flower.h"

#include "areas/garden/flower_pickers.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/areas.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/food/food_title.h"

REGISTER(Aut_Flower);
REGISTER(UL_Flower);

namespace {

constexpr float kCrossFadeSeconds = 0.2f;
/// A picked plant is gone from sight at once, and from the scene this much later.
constexpr float kRemoveSeconds = 1;

}  // namespace

void Flower::Describe(Fields& fields) {
    FIELDS(growingAnimName, finishAnimName, isGrownPause);
}

void Flower::Check(Problems& problems) const {
    problems.RequireComponent<FoodTitle>();
    problems.RequireComponent<Collider>();
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(rig != nullptr, "a plant needs a rig");
    if (rig) rig->RequireClips(problems, {growingAnimName, finishAnimName});
}

// The plot calls PlayGrowAnim straight after instantiating the plant, so the rig has to be known
// by then and cannot wait for Start.
void Flower::Awake() {
    UAC = GetInChildren<Rig>(Hidden::Include);
    UAC->onComplete.Add(this, &Flower::OnAnimationEventHandler);
}

void Flower::Start() {
    flowerLand = NearestLand();
    const Ref<DragToCreateSth> picker = OwnPicker();
    if (!flowerLand) {
        // The other garden's plant: the picker is that one's.
        if (picker) {
            picker->SetCanDrag(false);
            picker->DestroyComponent();
        }
        return;
    }
    dragToCreate = picker;
    if (!dragToCreate) return;
    // Drops the listeners that were there before, so that making an item leads to Picked.
    dragToCreate->onCreateSth.Clear();
    dragToCreate->onCreateSth.Add(this, &Flower::Picked);
    // Stays locked until OnAnimationEventHandler sees the growing clip end.
    dragToCreate->SetCanDrag(false);
}

void Flower::CreatFlower(FlowerStates nextStates) {
    if (!flowerLand) return;
    // Lets through just seeding to growing and growing to grown. Other steps stop here, as the
    // plot would answer them with Refused.
    const bool applies = (nextStates == FlowerStates::grown && flowerLand->nowStates == FlowerStates::growing) ||
                         (nextStates == FlowerStates::growing && flowerLand->nowStates == FlowerStates::seeding);
    if (applies) flowerLand->CreatFlower(nextStates);
}

void Flower::PlayGrowAnim() {
    UAC->PlayOnce(growingAnimName);
}

void Flower::OnAnimationEventHandler(const std::string& type) {
    // The rig reports the end of other clips too; without this test the finishing clip would start
    // itself anew each time it completed.
    if (!flowerLand || type != growingAnimName) return;
    UAC->Play(finishAnimName).FadeIn(kCrossFadeSeconds).Times(isGrownPause ? 1 : 0);
    if (dragToCreate) dragToCreate->SetCanDrag(true);
}

// The picked flower is in the finger; the plot may be sown again at once.
void Flower::Picked() {
    PlaySound(Sound::grow);
    Spawn(MyGlobal::StarColor_Effect(), {Get<Collider>()->Bounds().Center(), object->Position().z});
    flowerLand->ResetLand();
    // The plant still exists until its delayed removal, so a second pick in that time is ruled
    // out.
    dragToCreate->SetCanDrag(false);
    object->SetActive(false);
    // The extra items' Fall routines read this object's position a frame or more after the touch,
    // so it must outlive the pick for a while.
    object->Destroy(kRemoveSeconds);
}

Ref<FlowerLand> Aut_Flower::NearestLand() const {
    return GetInParent<Aut_FlowerLand>();
}

Ref<DragToCreateSth> Aut_Flower::OwnPicker() const {
    return Get<Aut_DragToCreate>();
}

Ref<FlowerLand> UL_Flower::NearestLand() const {
    return GetInParent<UL_FlowerLand>();
}

Ref<DragToCreateSth> UL_Flower::OwnPicker() const {
    return Get<UL_DragToCreateFlowers>();
}
