/*
 * Slides a rack of outfits out of sight, swaps the one shown and slides it back, with canClick
 * shut from the tap until the rack has returned.
 */
#include "hospital/emergency/clothes_rack.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/tap_target.h"

REGISTER(Mz_YiGuiCtrl);

void Mz_YiGuiCtrl::Describe(Fields& fields) {
    FIELDS(LeftBtn, RightBtn, YiJia, clothIndex, canClick);
}

void Mz_YiGuiCtrl::Check(Problems& problems) const {
    REQUIRE_FIELDS(LeftBtn, RightBtn, YiJia);
    if (YiJia) problems.Require(YiJia->ChildCount() > 1, "needs outfits to change between");
}

void Mz_YiGuiCtrl::Start() {
    // Leaves just the current outfit active, which the swap relies on, as it hides only that one.
    for (int i = 0; i < YiJia->ChildCount(); ++i) YiJia->Child(i)->SetActive(i == clothIndex);
    LeftBtn->OnMouseClick.Add(this, &Mz_YiGuiCtrl::ChangeClothLeft);
    RightBtn->OnMouseClick.Add(this, &Mz_YiGuiCtrl::ChangeClothRight);
}

void Mz_YiGuiCtrl::ChangeCloth(int step) {
    if (!canClick) return;
    canClick = false;
    PlaySound(Sound::jiXieYiJia);
    MoveLocalX(YiJia, kHiddenX, kSlideSeconds).OnComplete(this, [this, step] {
        const int outfits = YiJia->ChildCount();
        YiJia->Child(clothIndex)->SetActive(false);
        // Adding the count keeps a step back from going negative: with 3 outfits, step -1 from 0
        // gives 2, and step 1 from 2 gives 0.
        clothIndex = (clothIndex + step + outfits) % outfits;
        YiJia->Child(clothIndex)->SetActive(true);
        MoveLocalX(YiJia, kShownX, kSlideSeconds).OnComplete(this, [this] { canClick = true; });
    });
}
