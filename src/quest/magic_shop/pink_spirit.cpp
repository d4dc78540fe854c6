/*
 * Trades an item given to the spirit for an outfit from a shelf with doors. Take shuts the vessel,
 * fades the item away and opens the doors. When the stand is undressed, the shelf shuts itself,
 * dresses the stand anew and fires onDressClothes, which leads to ReadyAgain. The vessel stays
 * shut until then, so the next trade waits for the outfit to be taken.
 */
#include "quest/magic_shop/pink_spirit.h"

#include "behaviours/hint_bubble.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/clothes_table.h"
#include "characters/dressing/wardrobes.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/goods.h"

REGISTER(MS_SpiriteShelf);
REGISTER(MS_SpiritVessel);
REGISTER(MS_PinkSpirit);

namespace {

constexpr float kDoorSeconds = 1;
// Both delays count from the undressing. The doors start to close at 0.5 seconds and are shut at
// 0.5 + 1 = 1.5, so the new outfit put on at 2.5 is not seen arriving.
constexpr float kBeforeClosing = 0.5f, kBeforeRedressing = 2.5f;
constexpr float kBeforeFading = 2, kFadeSeconds = 1, kBeforeOpening = 1;

}  // namespace

void MS_SpiriteShelf::Describe(Fields& fields) {
    FIELDS(yijia, onDressClothes, openSound, closeSound);
    OPERATION(OpenCloseDoor);
}

void MS_SpiriteShelf::Check(Problems& problems) const {
    REQUIRE_FIELDS(yijia);
    problems.Require(object->Find("lDoor") && object->Find("rDoor"), "needs its doors lDoor and rDoor");
}

void MS_SpiriteShelf::Start() {
    lDoor_ = object->Find("lDoor");
    rDoor_ = object->Find("rDoor");
    // Behind shut doors the stand cannot be touched, so it is never undressed unseen.
    yijia->SetCanDrag(false);
}

void MS_SpiriteShelf::OpenCloseDoor(bool isToOpen) {
    // Stopping both doors first lets a change of direction start from the width they have now.
    // Width 0 is open and 1 is shut.
    lDoorTween_.Kill();
    rDoorTween_.Kill();
    const float scaleX = isToOpen ? 0 : 1;
    lDoorTween_.Replace(ScaleX(lDoor_, scaleX, kDoorSeconds));
    rDoorTween_.Replace(ScaleX(rDoor_, scaleX, kDoorSeconds));
    PlaySound(isToOpen ? openSound : closeSound);
    doorsOpen_ = isToOpen;
    yijia->SetCanDrag(isToOpen);
    // The handler is removed before it may be added, so opening twice in a row still leaves one.
    // While the doors are shut the shelf does not listen, and Redress sets nothing off.
    yijia->onChangeClothes.Remove(this, &MS_SpiriteShelf::ChangeClothes);
    if (isToOpen) yijia->onChangeClothes.Add(this, &MS_SpiriteShelf::ChangeClothes);
}

void MS_SpiriteShelf::ChangeClothes(const std::string& clothesName) {
    // A change to another outfit is no reason to close; an empty name means the stand is bare.
    if (!clothesName.empty()) return;
    yijia->SetCanDrag(false);
    After(kBeforeClosing, [this] { OpenCloseDoor(false); });
    After(kBeforeRedressing, [this] { Redress(); });
}

void MS_SpiriteShelf::Redress() {
    // A stand without a clothes slot stays as it is, but the event below still fires, so the
    // spirit does not wait for ever.
    if (const Ref<SetClothes> slot = yijia->Setclothes()) slot->ChangeClothes(GetRandomClothesName());
    // Dressed, the stand would take a finger again; not through shut doors.
    yijia->SetCanDrag(doorsOpen_);
    Spawn(MyGlobal::ChangeClothes_Effect(), yijia->object->Position(), yijia->object->Parent());
    onDressClothes();
}

std::string MS_SpiriteShelf::GetRandomClothesName() {
    std::vector<std::string> all;
    // The names are gathered afresh on each call. Without a table the list handed on is empty.
    if (const auto& table = ClothesSavePos::Instance()->DataInfo()) {
        for (const auto& [name, _] : table->AllClothesData) all.push_back(name);
    }
    return clothesNames_.Next(all);
}

void MS_SpiritVessel::Start() {
    if (const Ref<Object> point = Child(0)) pointStart_ = point->LocalPosition();
}

void MS_SpiritVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    if (const Ref<Object> point = Child(0); point && inGoods->this_Coll2D()) {
        const float half = inGoods->this_Coll2D()->Bounds().Size().y / 2;
        // The offset is taken from the remembered start, so drops do not add up. From y 1, an item
        // 0.6 high puts the point at 0.7, and a following one 1 high puts it at 0.5. An item
        // centred there has its top at the starting height.
        point->SetLocalPosition(pointStart_ - Vec3{0, half, 0});
    }
    Vessel::HowDoInVessel(inGoods, dropPos);
}

void MS_PinkSpirit::Describe(Fields& fields) {
    FIELDS(spiritVessel, hintBubble, bubbleHintSprs, spiriteShelf, takeSound, nowBubbleHintSprIndex);
    OPERATION(SwitchBubbleHintSpr);
}

void MS_PinkSpirit::Check(Problems& problems) const {
    REQUIRE_FIELDS(spiritVessel, hintBubble, spiriteShelf);
    problems.Require(!bubbleHintSprs.empty(), "needs its bubble's pictures");
}

void MS_PinkSpirit::Start() {
    point_ = hintBubble->object->Find("point");
    const Ref<Object> hintSR = hintBubble->object->Find("hintSR");
    hintSR_ = hintSR ? hintSR->GetOrAdd<SpriteRenderer>() : Ref<SpriteRenderer>();
    hintBubble->onHideHint.Add(this, &MS_PinkSpirit::SwitchBubbleHintSpr);
    spiritVessel->onChildAddedFin.Add(this, &MS_PinkSpirit::Take);
    spiriteShelf->onDressClothes.Add(this, &MS_PinkSpirit::ReadyAgain);
    SwitchBubbleHintSpr();
    hintBubble->object->SetActive(true);
}

void MS_PinkSpirit::SwitchBubbleHintSpr() {
    // With no picture to change, the index stays where it is as well.
    if (bubbleHintSprs.empty() || !hintSR_) return;
    nowBubbleHintSprIndex = (nowBubbleHintSprIndex + 1) % int(bubbleHintSprs.size());
    hintSR_->sprite = bubbleHintSprs[nowBubbleHintSprIndex];
    // Each picture hangs from the point by its top, whatever its height.
    if (point_) {
        // The top is measured from the sprite's pivot and scaled. A top at 0.8 with scale 0.5
        // gives 0.4, so under a point at y 1 the picture sits at 0.6. Both positions are local, so
        // the two need the same parent.
        const float top = hintSR_->sprite.Bounds().max.y * hintSR_->object->LocalScale().y;
        hintSR_->object->SetLocalPosition(point_->LocalPosition() - Vec3{0, top, 0});
    }
}

void MS_PinkSpirit::Take(Ref<Goods> item) {
    item->SetCanDrag(false);
    spiritVessel->SetVesselCanUse(false);
    hintBubble->HideHint();
    PlaySound(takeSound);
    After(kBeforeFading, [this, item] {
        const auto fadeOut = [this, item] {
            spiritVessel->GetOutVessel(item);
            item->wasInVessels.clear();
            // The fade has left the item fully transparent; without this it would come back
            // unseen.
            if (const Ref<Renderer> look = item->Get<Renderer>()) look->color.a = 1;
            item->RebuildAndInVessel();
        };
        if (const Ref<Renderer> look = item->Get<Renderer>()) {
            Fade(look, 0, kFadeSeconds).OnComplete({item, fadeOut});
        } else {
            // An item with no renderer of its own cannot fade, but leaves after the same time, so
            // the rest of the trade keeps its order.
            After(kFadeSeconds, fadeOut);
        }
    });
    After(kBeforeOpening, [this] { spiriteShelf->OpenCloseDoor(true); });
}

// Runs when the stand has been dressed again, and undoes what Take did to the bubble and the
// vessel.
void MS_PinkSpirit::ReadyAgain() {
    hintBubble->object->SetActive(true);
    hintBubble->ShowHint(0);
    spiritVessel->SetVesselCanUse(true);
}
