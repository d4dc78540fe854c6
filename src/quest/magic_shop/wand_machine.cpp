/*
 * Turns an element dropped into the funnel into a wand and hands the element back. AddFin starts
 * two timed chains: one shows the element's picture, fades it and returns the element after 2 + 1
 * = 3 seconds, the other raises the wand and ends after 0.5 + 3 = 3.5 seconds. The funnel stays
 * shut until the second chain reports through onFin. Elements, pictures and wands are matched by
 * equal names alone. The finished wand sparkles from the press until it is let go outside a
 * character's hand.
 */
#include "quest/magic_shop/wand_machine.h"

#include "characters/body/hand.h"
#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/vessel.h"

REGISTER(MS_CreateWand);
REGISTER(MS_Wand);

namespace {

constexpr float kBeforeFading = 2, kFadeSeconds = 1;
constexpr float kBeforeRising = 0.5f, kRiseSeconds = 3;
constexpr float kBobDepth = 0.5f, kBobSeconds = 2;
/// A new wand is drawn over the machine's parts.
constexpr int kWandOrder = 1;

// The first match wins, and null means there is none. The result points into the list itself, so
// it holds only while that list stays unchanged.
template <class T>
const T* NamedLike(const std::vector<T>& list, const std::string& name, auto nameOf) {
    const auto found = std::ranges::find_if(list, [&](const T& entry) { return nameOf(entry) == name; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void MS_CreateWand::Describe(Fields& fields) {
    FIELDS(effect, wandEleVessel, hintWandEleSR, wandObjs, wandEleSprs, makeSound);
    OPERATION(AddFin);
}

void MS_CreateWand::Check(Problems& problems) const {
    REQUIRE_FIELDS(wandEleVessel, hintWandEleSR);
    problems.Require(object->Find("createPoint") && object->Find("movePoint"),
                     "needs its descendants createPoint and movePoint");
}

void MS_CreateWand::Start() {
    createPoint_ = object->Find("createPoint");
    movePoint_ = object->Find("movePoint");
    SetActive(hintWandEleSR->object, false);
    wandEleVessel->onChildAddedFin.Add(this, &MS_CreateWand::AddFin);
}

void MS_CreateWand::AddFin(Ref<Goods> item) {
    wandEleVessel->GetOutVessel(item);
    item->wasInVessels.clear();
    // The element is hidden, not destroyed: the callback after the fade holds on to it, and
    // GiveBack shows it again.
    item->object->SetActive(false);
    const std::string& name = item->object->Name();
    if (const Sprite* picture = NamedLike(wandEleSprs, name, [](const Sprite& s) { return std::string(s.Id()); })) {
        hintWandEleSR->sprite = *picture;
    }
    hintWandEleSR->object->SetActive(true);
    const Template* wand = NamedLike(wandObjs, name, [](const Template& t) { return t.Name(); });
    // This must come before CreateWand: without a matching wand, onFin runs at once inside that
    // call, and shutting the funnel afterwards would leave it shut.
    wandEleVessel->SetVesselCanUse(false);
    After(kBeforeFading, [this, item] {
        Fade(hintWandEleSR, 0, kFadeSeconds).OnComplete({this, [this, item] {
                                                             hintWandEleSR->object->SetActive(false);
                                                             // The fade leaves the picture fully transparent;
                                                             // without this reset the next element's picture
                                                             // would not be seen.
                                                             hintWandEleSR->color = Color::White();
                                                             GiveBack(item);
                                                         }});
    });
    // An element that makes no wand is simply given back, and the funnel takes the next.
    CreateWand(wand ? *wand : Template(), {this, [this] { wandEleVessel->SetVesselCanUse(true); }});
}

void MS_CreateWand::GiveBack(Ref<Goods> element) {
    element->object->SetActive(true);
    element->RebuildAndInVessel();
}

void MS_CreateWand::CreateWand(const Template& wandObj, CallBack<> onFin) {
    // A wand still waiting on top falls out of the way.
    while (!movePoint_->ChildList().empty()) {
        const Ref<Goods> waiting = movePoint_->GetInChildren<Goods>();
        // A child without Goods cannot be let fall, and without the break the loop would go round
        // on it forever.
        if (!waiting) {
            LogError("里边没有放魔杖");
            break;
        }
        waiting->HitVessel();
    }
    // By now a waiting wand has been let go, even when no new one follows.
    if (!wandObj) return onFin();

    if (effect) {
        GameObjectPool::Instance()->CreateObject(effect, effect->Position(), object, effect->Angle());
    }
    PlaySound(makeSound);
    const Ref<Object> start = createPoint_;
    const Ref<Object> probe = Spawn(wandObj, {}, movePoint_);
    const Ref<SpriteRenderer> look = probe->Get<SpriteRenderer>();
    const float half = look ? look->sprite.Size().y / 2 : 0;
    // The start lies one full picture height below createPoint: a picture 1.6 units tall gives a
    // half of 0.8 and starts 1.6 lower. Without a renderer the wand starts at the point itself.
    probe->SetPosition({start->Position().x, start->Position().y - 2 * half, start->Position().z});
    const Ref<Goods> wand = probe->Get<Goods>();
    // Dragging waits until the rise is over, or the finger and the tween would both move the wand.
    if (wand) wand->SetCanDrag(false);
    if (look) {
        look->order = kWandOrder;
        // While it rises, the wand is drawn only outside sprite masks; this is lifted once it has
        // reached the top.
        look->maskInteraction = MaskInteraction::Outside;
    }
    After(kBeforeRising, [this, probe, wand, look, onFin = std::move(onFin)] {
        MoveY(probe, movePoint_->Position().y, kRiseSeconds)
            .OnComplete({probe, [this, probe, wand, look, onFin] {
                             probe->SetParent(movePoint_);
                             if (wand) wand->SetCanDrag(true);
                             if (look) look->maskInteraction = MaskInteraction::None;
                             // It bobs as its own move, so that a finger picking it up stops the bob.
                             if (wand) {
                                 // From its resting height the wand sinks 0.5 in 2 seconds and
                                 // comes back in the next 2, without end.
                                 wand->MoveAlong(Axis::y,
                                                 MoveLocalY(probe, probe->LocalPosition().y - kBobDepth, kBobSeconds)
                                                     .Ease(InOutSine)
                                                     .Loops(kForever, Yoyo));
                             }
                             onFin();
                         }});
    });
}

void MS_Wand::Start() {
    Toys::Start();
    // Particles on a hidden child are found too; a wand that has none keeps a null here and goes
    // without the sparkle.
    sparkle_ = object->GetInChildren<Particles>(Hidden::Include);
}

void MS_Wand::MouseDown() {
    Toys::MouseDown();
    if (sparkle_) sparkle_->Play();
}

void MS_Wand::MouseUp() {
    Goods::MouseUp();
    After(NextFrame(), [this] {
        // The vessel is read a frame after the release, not during it. A wand lying in a
        // character's hand by then goes on sparkling; in another vessel or in none it stops.
        if (parentVessel && parentVessel.As<CharaHandVessel>()) return;
        if (sparkle_) sparkle_->Stop();
    });
}
