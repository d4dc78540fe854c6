#pragma once

#include <vector>

#include "interaction/vessel.h"

class DM_BurnOre;
class DM_OreDollShelf;
class MyCollButton;
class SpriteRenderer;

/// One place on the doll shelf. It remembers its doll in the player record, at once.
class DM_OreDollVessel : public Vessel {
public:
    Ref<DM_OreDollShelf> dollShelf;

    void Start() override;
    /// Shows the saved doll, without any drop events; a negative or unknown picture leaves the place empty.
    void InitDoll(int sprIndex);
    /// The empty-place outline.
    Ref<SpriteRenderer> ShadowSR();

private:
    Ref<SpriteRenderer> shadow_;
};

/// The doll shelf beside the furnace, with a board in front that a button slides up and down.
class DM_OreDollShelf : public Component {
public:
    static constexpr float kOpenY = 6, kClosedY = -0.133f, kSlideSeconds = 2;

    Ref<DM_BurnOre> burnOre;
    Ref<Object> keyShelfTf, dollShelfTf;
    Ref<MyCollButton> collBtn;
    /// A place's index here is its key in the record.
    std::vector<Ref<DM_OreDollVessel>> dollVessels;
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SaveDoll(Ref<DM_OreDollVessel> slot, const Sprite& sprite);
    void OpenCloseShelf(bool isToOpen);
    void InitOpenClose(bool isOpen);
    /// Something lies in a drop target under "keyShelf".
    bool HaveKey() const;
};
