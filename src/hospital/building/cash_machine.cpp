/*
 * Hands out notes up to a limit and counts those still in being. CreateMoney raises the count and
 * subscribes to the note's UsedMoney event; the note fires it on destruction, which brings the
 * count down through MinusMoneyCount. The empty look changes just as the count reaches or leaves
 * the limit.
 */
#include "hospital/building/cash_machine.h"

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "engine/graphics/renderer.h"

REGISTER(MoneyItem);
REGISTER(AtmMoney);

void MoneyItem::MouseDown() {
    Toys::MouseDown();
    for (const Ref<Renderer>& picture : object->GetAllInChildren<Renderer>())
        picture->maskInteraction = MaskInteraction::None;
}

void MoneyItem::OnDestroy() {
    UsedMoney();
    Toys::OnDestroy();
}

void AtmMoney::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(toCreate_Obj, startLocalPos, endLocalPos, none, have, MaxMoneyCount);
}

void AtmMoney::Check(Problems& problems) const {
    problems.Require(toCreate_Obj && none && have, "needs its note and its two looks");
}

void AtmMoney::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &AtmMoney::CreateMoney);
}

void AtmMoney::CreateMoney() {
    if (MoneyCount == MaxMoneyCount) {
        PlaySound(Sound::meiqian);
        return;
    }
    PlaySound(Sound::quQian);
    // With a limit of 20, the twentieth note already turns the machine to its empty look; the next
    // tap gets the other sound and no note.
    if (++MoneyCount == MaxMoneyCount) ShowEmpty(true);
    const Ref<Object> note = Spawn(toCreate_Obj, object->Position() + startLocalPos, object);
    note->SetActive(true);
    const Ref<MoneyItem> money = note->Get<MoneyItem>();
    // The note was spawned as the machine's child, so this target is in the machine's space, while
    // the spawn point above is a world position.
    money->MoveLocalTo(endLocalPos.xy(), kSlideSeconds);
    money->UsedMoney.Add(this, &AtmMoney::MinusMoneyCount);
}

void AtmMoney::MinusMoneyCount() {
    // The comparison sees the count before it drops: 20 to 19 brings the stocked look back, 19 to
    // 18 changes nothing.
    if (MoneyCount-- == MaxMoneyCount) ShowEmpty(false);
}

void AtmMoney::ShowEmpty(bool empty) const {
    none->SetActive(empty);
    have->SetActive(!empty);
}
