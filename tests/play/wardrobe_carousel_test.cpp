/*
 * Plays the wardrobe's carousel, a list of things of which the front one is shown in a window.
 * Ringing the bell moves the front thing to the end of the list, dropping something on the
 * carousel puts it in front, and taking the front one out lets the next slide in. The tests read
 * the list from the shelf component and check it against what is visible, masked and touchable.
 * The bell and the things inside work only once the doors are open, so most tests open them first.
 */
#include <algorithm>

#include "behaviours/cabinets.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/loose_clothes.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"
#include "quest/home/wardrobe_carousel.h"

namespace {

using Names = std::vector<std::string>;

// The constructor enters the room and keeps the shelf, so each test starts at the wardrobe with
// its doors shut. It takes the first shelf found and needs the scene to have at least one.
class WardrobeCarousel : public PlayTest {
protected:
    WardrobeCarousel() {
        Enter("Home");
        Reveal("Wardrobe");
        shelf_ = Scene::FindAll<Ho_ClothesShelf>().front();
    }

    Ref<Ho_ClothesShelf> Shelf() const { return shelf_; }
    /// One of the wardrobe's things, shown or waiting.
    Ref<Object> Item(std::string_view name) const { return shelf_->object->Child(std::string(name)); }
    // Names in carousel order: the first is the one in the window, the rest wait their turn.
    Names Order() const {
        Names names;
        for (const Ref<Object>& item : shelf_->stuffs) names.push_back(item->Name());
        return names;
    }
    bool DoorsOpen() const { return shelf_->object->GetInParent<OpenCloseShelf>()->isOpened; }
    void OpenTheDoors() {
        Tap("Wardrobe/Closed");
        Wait(0.2f);
    }
    // The second of waiting outlasts the slide, so the order and positions can be read right
    // after. With the doors shut this ring would only open them.
    void Ring() {
        Tap("Wardrobe/Bell");
        Wait(1);
    }
    /// Shown in the window, and not sliding.
    static bool InTheWindow(const Ref<Object>& item) {
        // Both parts are needed: a thing that is sliding is already shown, but its local x is not
        // yet near 0, the middle of the window.
        return item->IsShown() && std::abs(item->LocalPosition().x) < 0.01f;
    }
    static bool Masked(const Ref<Object>& item) {
        return item->GetInChildren<SpriteRenderer>()->maskInteraction == MaskInteraction::Inside;
    }

private:
    Ref<Ho_ClothesShelf> shelf_;
};

TEST_F(WardrobeCarousel, TheBellFirstOpensTheDoorsAndThenEachRingTurnsTheCarouselToTheLeft) {
    const Names start{"WizardHat", "WizardClothes", "PrincessClothes"};
    ASSERT_EQ(Order(), start);
    EXPECT_FALSE(DoorsOpen());
    Drag(Item("WizardHat")->Get<TouchItem>()->Bounds().Center(), Vec2{95.5f, -4});
    Wait(0.5f);
    EXPECT_EQ(Order(), start) << "nothing is taken through shut doors";

    Tap("Wardrobe/Bell");
    EXPECT_EQ(Find<Rig>("Wardrobe/Bell/BellRig")->Current(), Ho_ClothesShelf::kRing);
    EXPECT_TRUE(Heard("daJinYa"));
    // The two waits bracket the opening: still shut at 0.2 s, open at 0.4 s.
    Wait(0.2f);
    EXPECT_FALSE(DoorsOpen());
    Wait(0.2f);
    EXPECT_TRUE(DoorsOpen()) << "0.3 s after the ring";
    EXPECT_TRUE(Heard("openChuMen"));
    EXPECT_EQ(Order(), start) << "the ring that opens the doors turns nothing";
    Wait(0.6f);
    EXPECT_EQ(Find<Rig>("Wardrobe/Bell/BellRig")->Current(), Ho_ClothesShelf::kIdle);

    const Ref<Object> hat = Item("WizardHat");
    Tap("Wardrobe/Bell");
    // 0.15 s catches the slide midway. With the 0.85 s below, a full second has passed before the
    // final order is read.
    Wait(0.15f);
    EXPECT_LT(hat->LocalPosition().x, -0.1f) << "the hat slides out to the left";
    EXPECT_FALSE(Item("WizardClothes")->Get<TouchItem>()->canTouch) << "nothing is taken while it slides";
    Wait(0.85f);
    EXPECT_EQ(Order(), (Names{"WizardClothes", "PrincessClothes", "WizardHat"}));
    EXPECT_FALSE(hat->IsActive());
    EXPECT_TRUE(InTheWindow(Item("WizardClothes")));
    EXPECT_TRUE(Item("WizardClothes")->Get<TouchItem>()->canTouch);

    // These are the second and third turns. After the first the order is clothes, princess, hat;
    // the next gives princess, hat, clothes; the last gives hat, clothes, princess again.
    Ring();
    Ring();
    EXPECT_EQ(Order(), start) << "three rings bring the hat back";
    EXPECT_TRUE(InTheWindow(hat));
}

TEST_F(WardrobeCarousel, AHatDroppedOnItHangsInFrontAndTakingItOutBringsTheOldFrontBack) {
    OpenTheDoors();
    const Ref<Object> hat = Item("WizardHat");
    Drag("WizardHat", Vec2{95.5f, -4});
    Wait(0.5f);
    EXPECT_FALSE(Masked(hat)) << "out of the wardrobe it shows whole";
    EXPECT_EQ(Order(), (Names{"WizardClothes", "PrincessClothes"}));
    EXPECT_TRUE(InTheWindow(Item("WizardClothes"))) << "the next slid in";

    const Vec2 hook = Find("Wardrobe/Carousel/Hook")->XY();
    Drag("WizardHat", "Wardrobe/Carousel");
    Wait(0.5f);
    EXPECT_EQ(Order(), (Names{"WizardHat", "WizardClothes", "PrincessClothes"}));
    EXPECT_TRUE(Masked(hat));
    EXPECT_NEAR(hat->XY().x, hook.x, 0.01f);
    // The hat is placed by the top edge of its touch bounds and not by its origin, so its height
    // is compared through the bounds.
    EXPECT_NEAR(hat->Get<TouchItem>()->Bounds().max.y, hook.y + 0.2f, 0.1f) << "it hangs by its top from the hook";
    EXPECT_FALSE(Item("WizardClothes")->IsActive()) << "the old front slid out to the right";

    // Only what is worn on the head or face goes in.
    Drag("FireLog2", "Wardrobe/Carousel");
    Wait(1);
    EXPECT_EQ(Order().size(), 3u);
    EXPECT_FALSE(Find("FireLog2")->IsUnder(Shelf()->object));
}

TEST_F(WardrobeCarousel, DressingTheModelPutsADressedCopyInFrontAndTheModelIsBareAgain) {
    OpenTheDoors();
    // One turn brings the wizard's outfit to the front, ahead of the princess and the hat.
    Ring();
    // Taking the clothes off the shown outfit leaves no empty stand behind.
    Give("WizardClothes", "ModelStand/Clothes/Body/HitBodyPoint");
    Wait(0.5f);
    const Ref<Object> copy = Shelf()->stuffs.front();
    EXPECT_EQ(copy->Get<SetClothes>()->clothesName, "Wizard");
    EXPECT_FALSE(Find<SetClothes>("ModelStand/Clothes")->IsDressed());
    // The emptied outfit has left the list and the copy has joined it, so the count is three
    // again.
    EXPECT_EQ(Order().size(), 3u) << "the copy, the princess and the hat";
    EXPECT_TRUE(InTheWindow(copy));
    EXPECT_TRUE(Masked(copy));
    EXPECT_FALSE(Item("PrincessClothes")->IsActive());

    // Its clothes taken, the copy is gone and the princess comes back.
    Drag(copy, Vec2{96, -4});
    Wait(0.5f);
    // A Ref to a destroyed object tests false, so this shows that the copy itself is gone and not
    // just hidden.
    EXPECT_FALSE(copy);
    EXPECT_EQ(Order(), (Names{"PrincessClothes", "WizardHat"}));
    EXPECT_TRUE(InTheWindow(Item("PrincessClothes")));
}

TEST_F(WardrobeCarousel, WithASingleThingLeftTheBellStillRingsButTurnsNothing) {
    // The list is emptied down to one: without the hat it holds two outfits; giving the wizard's
    // clothes to the model swaps that outfit for a copy in front; dragging the copy away leaves
    // the princess.
    OpenTheDoors();
    Drag("WizardHat", Vec2{95.5f, -4});
    Wait(0.5f);
    Give("WizardClothes", "ModelStand/Clothes/Body/HitBodyPoint");
    Wait(0.5f);
    Drag(Shelf()->stuffs.front(), Vec2{96, -4});
    Wait(0.5f);
    ASSERT_EQ(Order(), Names{"PrincessClothes"});

    TakeTrace();
    Ring();
    EXPECT_TRUE(Heard("daJinYa"));
    EXPECT_EQ(Order(), Names{"PrincessClothes"});
    EXPECT_TRUE(InTheWindow(Item("PrincessClothes")));

    // Called directly, since the bell turns the carousel only to the left. The call must log
    // exactly this one error.
    Shelf()->SwitchStuff(2);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"没做向右动的"}) << "there is no turn to the right";
}

}  // namespace
