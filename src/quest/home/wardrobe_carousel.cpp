/*
 * Runs a wardrobe window as an ordered list, stuffs, whose first entry is in view while the rest
 * are switched off. Hats come in through the vessel events and outfits through the model stand's
 * change event. Both end in PushToFront, and both ways out end in BringNextIn. The bell turns the
 * list by one, or opens the doors when they are shut. Two tween slots carry the slides, one for
 * moves past the right edge and one for the left.
 */
#include "quest/home/wardrobe_carousel.h"

#include <algorithm>

#include "behaviours/cabinets.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/headwear.h"
#include "characters/dressing/wardrobes.h"
#include "core/my_const.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "interaction/tap_target.h"

REGISTER(Ho_ClothesShelf);

void Ho_ClothesShelf::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(stuffs, wClothesModel, bellBtn);
}

// Awake and the later methods use the model, the bell, its rig and the doors without testing them,
// so a badly set up wardrobe has to be caught here.
void Ho_ClothesShelf::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(wClothesModel, bellBtn);
    problems.Require(!object->Children().empty(), "needs a first child, the hook that hats hang on");
    problems.Require(bool(GetInParent<OpenCloseShelf>()), "belongs inside a cupboard with doors");
    if (const Ref<Rig> bell = bellBtn ? bellBtn->GetInChildren<Rig>(Hidden::Include) : nullptr) {
        bell->RequireClips(problems, {std::string(kRing), std::string(kIdle)});
    } else {
        problems.Add("the bell needs a rig below it");
    }
}

void Ho_ClothesShelf::Awake() {
    bellAnim = bellBtn->GetInChildren<Rig>(Hidden::Include);
    wClothesModel->onChangeClothes.Add(this, &Ho_ClothesShelf::PutInClothes);
    for (size_t i = 0; i < stuffs.size(); ++i) {
        const Ref<Object> item = stuffs[i];
        SetMasked(item, true);
        // Only the first is shown; the others wait out of sight.
        if (i > 0) item->SetActive(false);
        // A stand that was here from the beginning leaves the carousel once undressed, like the
        // copies made in PutInClothes. A hat has no such component and leaves through ItemRemoved.
        if (const auto stand = item->Get<WardrobeClothes_CharacterLike>()) {
            stand->onChangeClothes.Add(this, [this, item](const std::string& outfit) {
                if (outfit.empty()) PutOutClothes(item);
            });
        }
    }
    onChildAdded.Add(this, &Ho_ClothesShelf::ItemAdded);
    onChildAddedFin.Add(this, [this](Ref<Goods> item) {
        SetMasked(item->object, true);
        SetDraggable(item->object, true);
    });
    onChildRemoved.Add(this, &Ho_ClothesShelf::ItemRemoved);
    bellAnim->onComplete.Add(this, [this](const std::string& clip) {
        // The idle clip can report its end here too, so the name is tested. The bell takes no
        // second tap until its ring is over.
        if (clip != kRing) return;
        bellAnim->Play(kIdle);
        bellBtn->canClick = true;
    });
    bellBtn->OnMouseClick.Add(this, &Ho_ClothesShelf::RingBell);

    Doors()->onOpenCloseShelf.Add(this, &Ho_ClothesShelf::DoorsMoved);
    // The event reports changes, so the state the doors start in is applied once by hand.
    DoorsMoved(DoorsOpen());
}

void Ho_ClothesShelf::DoorsMoved(bool open) {
    // Behind shut doors nothing can be taken out or hung in.
    SetVesselCanUse(open);
    // The front item alone is switched here; the hidden ones become draggable when their slide
    // into the window ends.
    if (!stuffs.empty()) SetDraggable(stuffs.front(), open);
}

Ref<OpenCloseShelf> Ho_ClothesShelf::Doors() const {
    return GetInParent<OpenCloseShelf>();
}

bool Ho_ClothesShelf::DoorsOpen() const {
    return Doors()->isOpened;
}

bool Ho_ClothesShelf::CanInVessel(Ref<Goods> item) {
    return item->Get<TouShi>() && Vessel::CanInVessel(item);
}

void Ho_ClothesShelf::HowDoInVessel(Ref<Goods> item, Vec3) {
    // The dragged item is still shown larger than it is: it hangs by its top, just below the hook.
    const Vec2 hook = Child(0)->LocalPosition().xy();
    // Dividing by the drag scale gives the height the hat will have once it hangs. With the hook
    // at y 2 and a true height of 1.2, the hat goes to y 2 - (1.2 - 0.2) = 1.
    const float height = item->this_Coll2D()->Bounds().Height() / MyConst::dragScale;
    item->KillMoves();
    item->MoveLocalTo(hook - Vec2{0, height - 0.2f}, kHangSeconds).OnComplete(this, [this, item] {
        onChildAddedFin(item);
    });
}

void Ho_ClothesShelf::ItemAdded(Ref<Goods> item) {
    // A hat that started on the hook is already in the carousel.
    if (Contains(stuffs, item->object)) return;
    PushToFront(item->object);
}

void Ho_ClothesShelf::ItemRemoved(Ref<Goods> item) {
    // The mask comes off before the list is searched, so that a hat taken out can be seen beyond
    // the window.
    SetMasked(item->object, false);
    const auto found = std::ranges::find(stuffs, item->object);
    if (found == stuffs.end()) return;
    // This must be worked out before the erase, which makes the iterator invalid. Removing a
    // hidden item leaves the window as it is.
    const bool wasShown = found == stuffs.begin();
    stuffs.erase(found);
    rightTween.Complete();
    if (wasShown) BringNextIn();
}

void Ho_ClothesShelf::PutInClothes(const std::string& clothesName) {
    // An empty name means undressed, which is what the model is set to further down. Without this
    // return a bare stand could join the carousel.
    if (clothesName.empty()) return;
    const Ref<Object> model = wClothesModel->object;
    const Ref<Object> copy = model->Copy(object);
    copy->SetPosition(model->Position());
    copy->SetAngle(0);
    copy->SetLocalZ(0);
    // The copy is dressed before its handler is added. The handler takes any change as the outfit
    // leaving, so in the other order this first dressing would destroy the copy.
    copy->Get<SetClothes>()->ChangeClothes(clothesName);
    copy->Get<WardrobeClothes_CharacterLike>()->onChangeClothes.Add(
        this, [this, copy](const std::string&) { PutOutClothes(copy); });
    model->Get<SetClothes>()->ChangeClothes("");

    // It goes from the model into the window, and shows only inside it.
    SetMasked(copy, true);
    SetDraggable(copy, false);
    MoveLocal(copy, Vec3{0, 0, 0}, kSlideSeconds).OnComplete(this, [this, copy] {
        // Another item may have been put in front during the slide, and then this copy must stay
        // out of reach.
        if (!stuffs.empty() && stuffs.front() == copy) SetDraggable(copy, true);
    });
    PushToFront(copy);
}

void Ho_ClothesShelf::PutOutClothes(Ref<Object> wClothes) {
    const auto found = std::ranges::find(stuffs, wClothes);
    // In an empty list begin and end are the same, so this is true even though nothing was found;
    // BringNextIn then returns on the empty list.
    const bool wasShown = found == stuffs.begin();
    if (found != stuffs.end()) stuffs.erase(found);
    wClothes->Destroy();
    rightTween.Complete();
    if (wasShown) BringNextIn();
}

void Ho_ClothesShelf::PushToFront(Ref<Object> item) {
    stuffs.insert(stuffs.begin(), item);
    // The earlier slide is brought to its end before the old front's position is read. If that
    // item was still coming in at x 1.2, it is first set to 0 and then leaves from there to 3.
    rightTween.Complete();
    if (stuffs.size() >= 2) Slide(rightTween, stuffs[1], stuffs[1]->LocalPosition().x, kAside, true);
}

void Ho_ClothesShelf::BringNextIn() {
    if (stuffs.empty()) return;
    const Ref<Object> front = stuffs.front();
    front->SetActive(true);
    Slide(rightTween, front, kAside, 0, false);
}

// An item cannot be dragged while it moves, and one that ends up hidden stays that way until a
// later slide brings it in. The slot is passed in so that one item can leave while another
// arrives.
void Ho_ClothesShelf::Slide(TweenSlot& slot, Ref<Object> item, float fromX, float toX, bool hideAtEnd) {
    SetDraggable(item, false);
    item->SetLocalX(fromX);
    slot.Replace(MoveLocalX(item, toX, kSlideSeconds)).OnComplete(this, [this, item, hideAtEnd] {
        if (hideAtEnd) {
            item->SetActive(false);
        } else {
            SetDraggable(item, true);
        }
    });
}

void Ho_ClothesShelf::RingBell() {
    bellBtn->canClick = false;
    bellAnim->Play(kRing).Times(1);
    // A ring at open doors turns the carousel at once. At shut doors it opens them after the delay
    // and turns nothing, so the same front item is seen first.
    if (DoorsOpen()) return SwitchStuff(1);
    After(kDoorsDelay, [this] {
        Doors()->ChangeState(true);
        // This follows the change of state because SetDraggable asks the doors themselves, and
        // would refuse while they still count as shut.
        DoorsMoved(true);
    });
}

void Ho_ClothesShelf::SwitchStuff(int addCount) {
    // Any other step is logged and leaves the carousel untouched.
    if (addCount != 1) return LogError("没做向右动的");
    if (stuffs.size() < 2) return;
    // Both slides must be over before the list turns. With two items, the one still leaving to the
    // left is also the next to come in, and its late end callback would hide it again in the
    // window.
    rightTween.Complete();
    leftTween.Complete();
    const Ref<Object> shown = stuffs.front(), next = stuffs[1];
    // A, B, C becomes B, C, A: A slides from 0 to -3 and is hidden, while B is shown at 3 and
    // slides to 0.
    std::rotate(stuffs.begin(), stuffs.begin() + 1, stuffs.end());
    Slide(leftTween, shown, shown->LocalPosition().x, -kAside, true);
    next->SetActive(true);
    Slide(rightTween, next, kAside, 0, false);
}

void Ho_ClothesShelf::SetMasked(Ref<Object> item, bool masked) {
    // Waiting items are switched off, so hidden pictures are included; otherwise they would come
    // into view with the wrong mask setting.
    for (const Ref<SpriteRenderer>& picture : item->GetAllInChildren<SpriteRenderer>(Hidden::Include)) {
        picture->maskInteraction = masked ? MaskInteraction::Inside : MaskInteraction::None;
    }
}

void Ho_ClothesShelf::SetDraggable(Ref<Object> item, bool draggable) const {
    // An item without a TouchItem is passed over. The doors are asked on each call, so a slide
    // that ends after they shut does not make its item draggable.
    if (const Ref<TouchItem> touch = item->Get<TouchItem>()) touch->SetCanDrag(draggable && DoorsOpen());
}
