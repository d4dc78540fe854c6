/*
 * Keeps the dolls on the shelf in step with the player record and slides the board in front of
 * them. The shelf's Start gives each place its link back to the shelf and then its saved doll.
 * From then on a place reports each doll put in or taken out through SaveDoll, which stores a
 * picture index under the place's own index.
 */
#include "quest/dark_magic/doll_shelf.h"

#include <algorithm>

#include "core/record/save_read_info.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/goods.h"
#include "interaction/tap_target.h"
#include "quest/dark_magic/ore_furnace.h"

REGISTER(DM_OreDollVessel);
REGISTER(DM_OreDollShelf);

void DM_OreDollVessel::Start() {
    onChildAddedFin.Add(this, [this](Ref<Goods> item) {
        ShadowSR()->SetEnabled(false);
        const Ref<SpriteRenderer> picture = item->object->Get<SpriteRenderer>();
        dollShelf->SaveDoll(this, picture ? picture->sprite : Sprite());
    });
    onChildRemoved.Add(this, [this](Ref<Goods>) {
        ShadowSR()->SetEnabled(true);
        dollShelf->SaveDoll(this, {});
    });
}

Ref<SpriteRenderer> DM_OreDollVessel::ShadowSR() {
    // Looked up on first use, because the shelf may call InitDoll before this place's own Start
    // has run.
    if (!shadow_) shadow_ = Get<SpriteRenderer>();
    return shadow_;
}

void DM_OreDollVessel::InitDoll(int sprIndex) {
    const DM_BurnOre& furnace = *dollShelf->burnOre;
    // With five pictures, 0 to 4 make a doll; -1 and 5 leave the outline showing.
    if (sprIndex < 0 || sprIndex >= int(furnace.allDollSprs.size())) return;
    const Ref<Goods> doll = furnace.MakeDoll(furnace.allDollSprs[size_t(sprIndex)], object->Position(), object);
    // Counted as the place's own, so taking it out frees the place again; it lands nowhere and raises no drop.
    InVessel_Rebuild(doll);
    ShadowSR()->SetEnabled(false);
}

void DM_OreDollShelf::Describe(Fields& fields) {
    FIELDS(burnOre, keyShelfTf, dollShelfTf, collBtn, dollVessels, isOpened);
}

void DM_OreDollShelf::Check(Problems& problems) const {
    REQUIRE_FIELDS(burnOre, keyShelfTf, dollShelfTf, collBtn);
}

void DM_OreDollShelf::Start() {
    auto& saved = Record().collectedOreDolls;
    if (saved.empty()) {
        for (int i = 0; i < int(dollVessels.size()); ++i) saved.try_emplace(i, -1);
        SaveRecord();
    }
    for (int i = 0; i < int(dollVessels.size()); ++i) {
        // Must come before InitDoll, which reaches the furnace through this link.
        dollVessels[size_t(i)]->dollShelf = this;
        // A record written with fewer places has no entry for the rest: they are empty.
        dollVessels[size_t(i)]->InitDoll(saved.contains(i) ? saved.at(i) : -1);
    }
    collBtn->OnMouseClick.Add(this, [this] { OpenCloseShelf(!isOpened); });
}

void DM_OreDollShelf::SaveDoll(Ref<DM_OreDollVessel> slot, const Sprite& sprite) {
    const auto found = std::ranges::find(dollVessels, slot);
    if (found == dollVessels.end()) return;
    // The third place is key 2, so reordering dollVessels would move saved dolls to other places.
    Record().collectedOreDolls[int(found - dollVessels.begin())] = burnOre->DollIndex(sprite);
    // Written at once, like every quest state, so a doll on the shelf survives the app being killed.
    SaveRecord();
}

void DM_OreDollShelf::OpenCloseShelf(bool isToOpen) {
    isOpened = isToOpen;
    // No click is taken during the two-second slide, so opening and closing cannot overlap.
    collBtn->canClick = false;
    if (isToOpen) {
        // The dolls appear before the board rises, and on closing they go only once it is down, so
        // the shelf is never seen bare behind a moving board.
        SetActive(dollShelfTf, true);
        MoveLocalY(keyShelfTf, kOpenY, kSlideSeconds).OnComplete({this, [this] { collBtn->canClick = true; }});
    } else {
        // InitOpenClose hides the board of an open shelf, so it has to be shown again before it
        // can slide down.
        SetActive(keyShelfTf, true);
        MoveLocalY(keyShelfTf, kClosedY, kSlideSeconds).OnComplete({this, [this] {
                                                                        SetActive(dollShelfTf, false);
                                                                        collBtn->canClick = true;
                                                                    }});
    }
}

// Sets either end state at once, without a slide, and leaves the button alone.
void DM_OreDollShelf::InitOpenClose(bool isOpen) {
    isOpened = isOpen;
    SetActive(dollShelfTf, isOpen);
    SetActive(keyShelfTf, !isOpen);
    keyShelfTf->SetLocalY(isOpen ? kOpenY : kClosedY);
}

bool DM_OreDollShelf::HaveKey() const {
    const Ref<Object> keys = object->Find("keyShelf");
    if (!keys) return false;
    // Hidden targets count too, so the answer does not depend on whether those targets are
    // showing.
    const auto targets = keys->GetAllInChildren<MyTitle>(Hidden::Include);
    return std::ranges::any_of(targets, [](const Ref<MyTitle>& target) { return target->itemCount > 0; });
}
