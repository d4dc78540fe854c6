/*
 * Counts what has been put in a place and reveals one child per put. `Put` shows the hint once the
 * count reaches `PutMax`; the second tap on the hint's buttons hides it again and, with `isPlay`,
 * raises `StepPlay`.
 */
#include "minigames/fracture/fracture_targets.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/physics/collider.h"
#include "interaction/tap_target.h"
#include "minigames/treatment_game.h"

REGISTER(PutManager);
REGISTER(HintItem);

namespace {

constexpr int kTaps = 2;

}  // namespace

void PutManager::Describe(Fields& fields) {
    FIELDS(PutMax, isClick, isPlay, myColls);
}

void PutManager::Start() {
    hint_ = Find("BD_hint");
    if (!isClick) return;
    for (const Ref<MyCollButton>& button : myColls) button->OnMouseDown_.Add(this, [this, button] { OnClick(button); });
}

void PutManager::Put() {
    PlaySound(Sound::GzGame_3);
    // The count goes up before it picks a child, so child 0 is skipped: from 0 with three
    // children, two puts show children 1 and 2, and a third only counts.
    if (++PutCount < ChildCount()) {
        Child(PutCount)->SetActive(true);
        GetInParent<TreatmentGame>()->ShowEffect(Child(PutCount));
    }
    if (PutCount >= PutMax) SetActive(hint_, true);
}

void PutManager::OnClick(Ref<MyCollButton> a) {
    PlaySound(Sound::GzGame_2);
    a->canClick = false;
    a->Get<SpriteRenderer>()->SetEnabled(false);
    a->Child(0)->SetActive(true);
    if (++ClickIndex != kTaps || !hint_) return;
    hint_->SetActive(false);
    if (isPlay) StepPlay();
}

void HintItem::EndPlay() const {
    Child("ClickHint")->SetActive(false);
    Get<SpriteRenderer>()->maskInteraction = MaskInteraction::None;
    Get<Collider>()->SetEnabled(false);
}
