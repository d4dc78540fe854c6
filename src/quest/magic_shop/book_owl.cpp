/*
 * Runs the owl's feeding round, from a food dropped in its vessel to a present handed back. Feed
 * shuts the vessel, then starts two timed chains side by side: one shrinks the food and sends it
 * off, the other grows a present. The second chain ends in ResetThis, which opens the vessel
 * again, so one food is handled at a time. The bubble's picture moves on whenever its hint is
 * hidden.
 */
#include "quest/magic_shop/book_owl.h"

#include "behaviours/hint_bubble.h"
#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/scales.h"
#include "interaction/goods.h"
#include "interaction/vessel.h"
#include "quest/shuffle_bag.h"

REGISTER(MS_BookOwl);

namespace {

// Both chains count from the moment of feeding. The food is gone after 0.5 + 1 = 1.5 seconds and
// the present is full size after 1 + 1 = 2, when the vessel opens again. Keep that order, or new
// food can arrive while the old is still there.
constexpr float kBeforeShrinking = 0.5f, kShrinkSeconds = 1;
constexpr float kBeforePresent = 1, kGrowSeconds = 1;
/// Where a present waits, out of sight, before it shows.
constexpr Vec3 kOutOfSight{0, 50, 0};
/// A present falls from just below the owl's feet.
constexpr float kDropBelowFeet = 0.1f;
constexpr std::string_view kEats = "eat", kIdle = "moren";

}  // namespace

void MS_BookOwl::Describe(Fields& fields) {
    FIELDS(OrcCharaSprs, owlVessel, hintBubble, foodObjs, feedSound, nowBubbleHintSprIndex);
    OPERATION(SwitchBubbleHintSpr);
    OPERATION(ResetThis);
}

void MS_BookOwl::Check(Problems& problems) const {
    REQUIRE_FIELDS(owlVessel, hintBubble);
    problems.Require(!OrcCharaSprs.empty() && !foodObjs.empty(), "needs its bubble's pictures and its presents");
    problems.Require(bool(object->Find("foodPoint")), "needs its descendant foodPoint");
}

void MS_BookOwl::Start() {
    foodPoint_ = object->Find("foodPoint");
    const Ref<Object> hintSR = hintBubble->object->Find("hintSR");
    // The picture and the rig are optional: without them the round still runs, with no picture
    // change or no eating clip.
    hintSR_ = hintSR ? hintSR->GetOrAdd<SpriteRenderer>() : Ref<SpriteRenderer>();
    rig_ = object->GetInChildren<Rig>();
    ShuffleAmongOthers(OrcCharaSprs);
    presents_ = Random_Round<Template>(foodObjs);
    hintBubble->onHideHint.Add(this, &MS_BookOwl::SwitchBubbleHintSpr);
    owlVessel->onChildAddedFin.Add(this, &MS_BookOwl::Feed);
    SwitchBubbleHintSpr();
    hintBubble->object->SetActive(true);
}

void MS_BookOwl::SwitchBubbleHintSpr() {
    if (OrcCharaSprs.empty()) return;
    // The index moves before it is used. Starting from 0 with three pictures, the order is 1, 2,
    // 0.
    nowBubbleHintSprIndex = (nowBubbleHintSprIndex + 1) % int(OrcCharaSprs.size());
    if (hintSR_) hintSR_->sprite = OrcCharaSprs[nowBubbleHintSprIndex];
}

void MS_BookOwl::ResetThis() {
    hintBubble->object->SetActive(true);
    hintBubble->ShowHint(0);
    owlVessel->SetVesselCanUse(true);
}

void MS_BookOwl::Feed(Ref<Goods> food) {
    food->SetCanDrag(false);
    owlVessel->SetVesselCanUse(false);
    // Hiding the hint also brings up the next picture, through the handler added in Start.
    hintBubble->HideHint();
    PlaySound(feedSound);
    if (rig_) rig_->PlayOnce(kEats).ThenLoop(kIdle);
    After(kBeforeShrinking, [this, food] {
        Scale(food->object, 0, kShrinkSeconds).OnComplete({food, [this, food] {
                                                               owlVessel->GetOutVessel(food);
                                                               // The list is emptied after the food has left the
                                                               // owl's vessel, so no earlier vessel is on it when
                                                               // the rebuild runs.
                                                               food->wasInVessels.clear();
                                                               food->RebuildAndInVessel();
                                                           }});
    });

    const Ref<Object> present = Spawn(presents_.GetRandomItem(), kOutOfSight, foodPoint_);
    // With no present there is no second chain to end the round, so it ends here; otherwise the
    // vessel would stay shut.
    if (!present) return ResetThis();
    const Ref<Goods> gift = present->Get<Goods>();
    // The present cannot be taken until HandOver, when it has finished growing.
    if (gift) gift->SetCanDrag(false);
    After(kBeforePresent, [this, present, gift] {
        present->SetPosition(foodPoint_->Position());
        present->SetLocalScale(0);
        Scale(present, 1, kGrowSeconds).OnComplete({this, [this, gift] {
                                                        if (gift) HandOver(gift);
                                                        ResetThis();
                                                    }});
    });
}

void MS_BookOwl::HandOver(Ref<Goods> present) {
    present->SetCanDrag(true);
    // The height comes from the owl and the x from the present. With the owl at y 1 and the
    // present at x 2, the vessel is looked for at (2, 0.9).
    present->HitVessel({present->object->XY().x, object->XY().y - kDropBelowFeet});
}
