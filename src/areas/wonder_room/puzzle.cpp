/*
 * Shows a picture with slots and, once all of them are unlocked, takes it away and hands over the
 * tool. Start reads the slots to choose between the solved look and listening for pieces. A piece
 * placed here goes through DecideFin, and the last one on to Win; a slot unlocked elsewhere leads
 * at most to the solved look, without burst or handing over.
 */
#include "areas/wonder_room/puzzle.h"

#include "core/camera/scene_property.h"
#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/renderer.h"
#include "interaction/goods.h"
#include "quest/tool_gates.h"
#include "quest/tools_in_rooms.h"

REGISTER(HW_Puzzle);

namespace {

/// The win bursts over the whole screen, in front of everything in the room.
constexpr float kWinY = 0, kWinZ = -6.5f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

void HW_Puzzle::Describe(Fields& fields) {
    FIELDS(puzzleVesels, puzzleObj, sun_TC, effect, isUnlock);
    OPERATION(DecideFin);
}

void HW_Puzzle::Check(Problems& problems) const {
    problems.Require(!puzzleVesels.empty() && puzzleObj && sun_TC, "needs its slots, its picture and its tool");
    problems.Require(!sun_TC || !sun_TC->object->IsUnder(puzzleObj), "its tool must lie outside the picture");
}

void HW_Puzzle::Start() {
    isUnlock = AllSlotsUnlocked();
    if (isUnlock) return TakeSolvedLook();
    for (const Ref<LToVessel>& slot : puzzleVesels) {
        slot->object->SetActive(true);
        slot->onChildAddedFin.Add(this, &HW_Puzzle::DecideFin);
        slot->onUnlockedElsewhere.Add(this, [this] {
            isUnlock = AllSlotsUnlocked();
            if (isUnlock) TakeSolvedLook();
        });
    }
    puzzleObj->SetActive(true);
}

bool HW_Puzzle::AllSlotsUnlocked() const {
    return std::ranges::all_of(puzzleVesels, [](const Ref<LToVessel>& slot) { return slot->IsUnlock(); });
}

void HW_Puzzle::TakeSolvedLook() {
    puzzleObj->SetActive(false);
}

void HW_Puzzle::DecideFin(Ref<Goods> inGoods) {
    // The slot spends the piece and shows it in its place; the stars come from where it landed.
    const auto picture = inGoods->Get<Renderer>();
    // The centre of what is drawn may differ from the object's own position, which serves only for
    // a piece without a renderer.
    const Vec2 middle = picture ? picture->Bounds().Center() : inGoods->object->XY();
    Spawn(MyGlobal::StarColor_Effect(), {middle, inGoods->object->Position().z});
    // Each piece gets its stars, but only the one that fills the last slot gets past this line,
    // and isUnlock keeps Win from running twice.
    if (isUnlock || !AllSlotsUnlocked()) return;
    isUnlock = true;
    Win();
}

void HW_Puzzle::Win() {
    Spawn(effect, {MainCameraObject()->XY().x, kWinY, kWinZ});
    sun_TC->object->SetActive(true);
    // The tool is in view for half a second before it is given up, and must not be dragged off in
    // that time.
    sun_TC->SetCanDrag(false);
    CoroutineHelper::StartCoroutineStatic(GiveUpTheTool());
}

Routine HW_Puzzle::GiveUpTheTool() {
    co_await Seconds(kRevealSeconds);
    puzzleObj->SetActive(false);
    // Raises the tool's touch event from code, so its listeners run without a touch by the child.
    sun_TC->MyOnTouchDown();
}
