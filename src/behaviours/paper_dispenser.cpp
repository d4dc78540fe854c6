/*
 * Spawns sheets under the dispenser and keeps createdCount as the number that are out. Each sheet
 * reports back through ToiletPaperItem: a touch may call for the next sheet, and the bin lowers
 * the count.
 */
#include "behaviours/paper_dispenser.h"

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "interaction/goods.h"

REGISTER(ToiletPaper);
REGISTER(ToiletPaperItem);

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void ToiletPaper::Describe(Fields& fields) {
    FIELDS(toCreate_Obj, startLocalPos, endLocalPos, maxCount, isDownRebuild, onChangePaperCount);
}

void ToiletPaper::Check(Problems& problems) const {
    REQUIRE_FIELDS(toCreate_Obj);
}

void ToiletPaper::CreatePaper(bool isInit) {
    if (createdCount < maxCount) {
        if (!isInit) PlaySound(Sound::toiletPaper);
        createdPaper = Spawn(toCreate_Obj, object->Position() + startLocalPos, object);
        createdPaper->Get<Goods>()->MoveLocalTo(endLocalPos, kSlideSeconds);
        ++createdCount;
        createdPaper->Get<ToiletPaperItem>()->Init(this, isDownRebuild);
    }
    // Sent even when the limit kept a new sheet from appearing.
    onChangePaperCount(maxCount - createdCount);
}

void ToiletPaper::AddPaper() {
    --createdCount;
    // With maxCount 10 and all ten taken, no sheet waits. Binning one lowers the count to 9, and
    // the refill brings it back to 10, so 0 are left again.
    if (!createdPaper) CreatePaper(false);
    onChangePaperCount(maxCount - createdCount);
}

void ToiletPaperItem::Check(Problems& problems) const {
    problems.RequireComponent<Goods>();
}

void ToiletPaperItem::Init(Ref<ToiletPaper> toiltePaper, bool isDownRebuild) {
    const Ref<Goods> sheet = Get<Goods>();
    // Init can run again on the same sheet, so old handlers go first; otherwise one throw would be
    // counted twice.
    sheet->MyOnTouchDown.RemoveAll(this);
    sheet->onInTrash.RemoveAll(this);
    sheet->onInTrash.AddOnce(this, [toiltePaper] { toiltePaper->AddPaper(); });
    if (!isDownRebuild) return;
    sheet->MyOnTouchDown.Add(this, [toiltePaper] {
        // Cleared before the call, because at the limit CreatePaper leaves it as it is, and
        // AddPaper refills only when it is empty.
        toiltePaper->createdPaper = nullptr;
        toiltePaper->CreatePaper(false);
    });
}
