#pragma once

#include <string>
#include <vector>

#include "core/sound/sound_type.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"
#include "quest/shuffle_bag.h"

class HintBubble;
class SpriteRenderer;
class WardrobeClothes_CharacterLike;

/// The wardrobe beside the pink spirit: its doors open for the spirit, and once the child has taken the outfit off
/// the stand inside, they shut, and the stand comes back in a new one. Shut, the doors keep the stand from the finger.
class MS_SpiriteShelf : public Component {
public:
    Ref<WardrobeClothes_CharacterLike> yijia;
    /// The stand has been dressed anew.
    Event<> onDressClothes;
    SoundType openSound = kNoSound, closeSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void OpenCloseDoor(bool isToOpen);
    /// The stand's outfit has changed; a name is ignored, and none means it was taken off.
    void ChangeClothes(const std::string& clothesName);
    std::string GetRandomClothesName();

private:
    void Redress();

    Ref<Object> lDoor_, rDoor_;
    TweenSlot lDoorTween_, rDoorTween_;
    bool doorsOpen_ = false;
    ShuffleBag<std::string> clothesNames_;
};

/// Where the pink spirit takes what it is handed: the item hangs from the landing point by its top.
class MS_SpiritVessel : public Vessel {
public:
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

private:
    Vec3 pointStart_;
};

/// A pink spirit that floats by the wardrobe. Hand it anything, and it takes it away and opens the wardrobe.
class MS_PinkSpirit : public Component {
public:
    Ref<MS_SpiritVessel> spiritVessel;
    Ref<HintBubble> hintBubble;
    std::vector<Sprite> bubbleHintSprs;
    Ref<MS_SpiriteShelf> spiriteShelf;
    SoundType takeSound = kNoSound;
    int nowBubbleHintSprIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SwitchBubbleHintSpr();

private:
    void Take(Ref<Goods> item);
    void ReadyAgain();

    Ref<Object> point_;
    Ref<SpriteRenderer> hintSR_;
};
