#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

class MyCollButton;
class OpenCloseShelf;
class Rig;
class WardrobeClothes_CharacterLike;

/// The magic wardrobe: its window shows one thing at a time, a dressed stand or a hat on its hook, while the rest wait
/// hidden behind the window's edge. Its bell turns the carousel (or opens the doors); a hat dropped on it, or an
/// outfit put on the model stand beside it, comes to the front; whatever is taken out brings on the next.
class Ho_ClothesShelf : public Vessel {
public:
    static constexpr float kSlideSeconds = 0.3f, kHangSeconds = 0.2f, kDoorsDelay = 0.3f;
    /// Where an item waits, out of the window, to either side.
    static constexpr float kAside = 3;
    static constexpr std::string_view kRing = "dianji", kIdle = "huandong";

    /// The carousel in order: the first is shown.
    std::vector<Ref<Object>> stuffs;
    /// The model stand: whatever it is dressed in becomes a stand in the wardrobe, and it is bare again.
    Ref<WardrobeClothes_CharacterLike> wClothesModel;
    Ref<MyCollButton> bellBtn;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;

    /// Only hats and what is worn on the face.
    bool CanInVessel(Ref<Goods> item) override;
    /// Hangs it on the hook, the first child.
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

    /// Turns the carousel one step to the left; there is no other way.
    void SwitchStuff(int addCount);
    void PutInClothes(const std::string& clothesName);
    /// Removes the shown stand, which has been undressed.
    void PutOutClothes(Ref<Object> wClothes);

private:
    void ItemAdded(Ref<Goods> item);
    void ItemRemoved(Ref<Goods> item);
    void RingBell();
    void DoorsMoved(bool open);
    /// Puts a new item in front, and slides the old front out to the right.
    void PushToFront(Ref<Object> item);
    /// Slides the new front in from the right.
    void BringNextIn();
    void Slide(TweenSlot& slot, Ref<Object> item, float fromX, float toX, bool hideAtEnd);
    Ref<OpenCloseShelf> Doors() const;
    bool DoorsOpen() const;
    static void SetMasked(Ref<Object> item, bool masked);
    /// Whether a finger may take it; never while the doors are shut.
    void SetDraggable(Ref<Object> item, bool draggable) const;

    Ref<Rig> bellAnim;
    TweenSlot leftTween, rightTween;
};
