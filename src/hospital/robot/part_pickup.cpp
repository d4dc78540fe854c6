/*
 * Lets a hidden robot part be found by touch. Start keeps the object only while the record marks
 * its part as `search`, and then adds the touch handler and a sparkle. The touch hides the
 * sparkle, records the part as `get` and starts the flight to the editor button.
 */
#include "hospital/robot/part_pickup.h"

#include "behaviours/flying_star.h"
#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/graphics/sorting_group.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"

REGISTER(JqrPartCollectInScene);

namespace {

constexpr Vec3 kJustInFront{0, 0, -0.01f};
constexpr int kAboveRoom = 2001;

}  // namespace

void JqrPartCollectInScene::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(PartName, canCollect);
}

void JqrPartCollectInScene::Check(Problems& problems) const {
    problems.Require(!PartName.empty(), "names the robot part that it gives");
    problems.RequireComponent<Collider>();
}

void JqrPartCollectInScene::Start() {
    canMove = false;
    const auto state = Record().JiQiRenPartState.find(PartName);
    // A part that the record does not know is hidden just like one already found, and the early
    // return leaves it without handler or sparkle.
    if (state == Record().JiQiRenPartState.end() || state->second != PartState::search) return object->SetActive(false);
    MyOnTouchDown.Add(this, &JqrPartCollectInScene::TMouseDown);
    CreateHintObj();
}

void JqrPartCollectInScene::CreateHintObj() {
    hintObj =
        GameObjectPool::Instance()->CreateObject(MyGlobal::SceneLToyHint_Effect(), Middle() + kJustInFront, object);
    hintObj->SetLocalScale(1);
    if (const Ref<Particles> sparkle = hintObj->GetInChildren<Particles>(Hidden::Include))
        sparkle->SimulateIn(Parent());
    const Ref<SpriteRenderer> picture = Get<SpriteRenderer>();
    hintObj->GetOrAdd<SortingGroup>()->order = picture ? picture->order : object->GetOrAdd<SortingGroup>()->order;
}

// Without a sprite the collider gives the centre; Check asks for one. The depth stays the object's
// own.
Vec3 JqrPartCollectInScene::Middle() const {
    const Ref<SpriteRenderer> picture = Get<SpriteRenderer>();
    return {picture ? picture->Bounds().Center() : Get<Collider>()->Bounds().Center(), object->Position().z};
}

void JqrPartCollectInScene::TMouseDown() {
    // One touch collects it; a second one finds nothing left to start.
    if (!std::exchange(canCollect, false)) return;
    SetActive(std::exchange(hintObj, {}), false);
    object->GetOrAdd<SortingGroup>()->order = kAboveRoom;
    PlaySound(Sound::collectLtool);
    FingerID = -1;
    // Recorded and saved before the flight starts, so a flight that is cut short does not lose the
    // part.
    Record().JiQiRenPartState[PartName] = PartState::get;
    SaveRecord();
    CoroutineUtils::StartCoroutine_z(FlyToEditButton());
}

Routine JqrPartCollectInScene::FlyToEditButton() {
    // The floor shown is the one whose bounds the room keeps.
    co_await ShowOffAndFly(object, MyGlobal::Instance()->leftRange->Parent()->Child("EnterJqrEditBtn"));
}
