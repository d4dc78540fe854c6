/*
 * Plays through the magic shop prop by prop: the window, the display case, the owl, the wardrobe
 * with its spirit, the wand machine and the small props. Each test enters the scene and brings its
 * prop into view, then drags, taps or carries things and checks the result after measured waits.
 * Tests of saved progress restart and enter again, so what they see afterwards comes from the
 * save. Derived fixtures only add a starting prop and a few handles to the shared helpers.
 */
#include <cmath>
#include <set>

#include "behaviours/cabinets.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/loose_clothes.h"
#include "characters/dressing/wardrobes.h"
#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/areas.h"
#include "core/sound/sounds/content_only.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "interaction/vessel.h"
#include "play/play_test.h"
#include "quest/magic_shop/pink_spirit.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"

namespace {

class MagicShop : public PlayTest {
protected:
    void EnterAt(const std::string& prop) {
        Enter("MagicShop");
        Reveal(prop);
    }

    /// Drags the one tool of the bar out onto a target.
    void DropTheToolOn(const std::string& target) {
        // The button toggles the bar, so it is tapped only when the bar is shut. A tap on an open
        // bar would close it and leave no tool to drag.
        if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
        Wait(0.5f);
        Reveal(target);
        Drag("LtoolItem", target, 1.2f);
        Wait(1.5f);
    }

    // Writes the blue tool into the save as in use and restarts, so the game loads it as if
    // collected earlier. Call it before entering a scene, since the restart leaves whatever was
    // open.
    void GiveTheKey() {
        SaveToolState(LToolsEnum::blue, LToolStatesEnum::IsUsing);
        Restart();
    }

    /// The bits flying from the window just now.
    int BitsFlying() {
        int flying = 0;
        // A shown child adds 1 and a hidden one 0, so bits that have finished flying and are
        // hidden do not count.
        for (const Ref<Object>& child : Find("ShopWindow/Window")->ChildList()) flying += child->IsShown();
        return flying;
    }

    std::string WindowPicture() { return std::string(Find<SpriteRenderer>("ShopWindow/Window")->sprite.Id()); }
    // Both pictures are checked, so a case that shows its open and closed state together does not
    // pass as open.
    bool CaseIsOpen() { return IsShown("DisplayCase/Opened") && !IsShown("DisplayCase/Closed"); }
};

TEST_F(MagicShop, TheWindowIsSmashedByItsThirdTapForGood) {
    EnterAt("ShopWindow/Window");
    // Before it is smashed, the view buttons neither switch nor glow, and nothing can be put in the window.
    Tap("CastleButton");
    EXPECT_TRUE(IsShown("ShopWindow/Views/Night"));
    EXPECT_FALSE(IsShown("CastleButton/Glow") || IsShown("NightButton/Glow"));
    EXPECT_FALSE(IsShown("ShopWindow/Display"));

    Tap("ShopWindow/Window");
    EXPECT_EQ(WindowPicture(), "window_cracked");
    EXPECT_EQ(BitsFlying(), 1);
    Tap("ShopWindow/Window");
    EXPECT_EQ(WindowPicture(), "window_broken");
    // Taps short of the last are not kept.
    Restart();
    EnterAt("ShopWindow/Window");
    EXPECT_EQ(WindowPicture(), "window_whole");

    // It takes three fresh taps here. Had the two from before the restart been kept, the first of
    // these would already have smashed the window.
    for (int tap = 0; tap < 3; ++tap) Tap("ShopWindow/Window");
    EXPECT_EQ(WindowPicture(), "window_smashed");
    // The raw string keeps its backslash, so the text looked for has an escaped quote, as in JSON
    // stored inside another string.
    EXPECT_TRUE(IsOnDisk(R"(unlockShopWindow\":true)")) << "smashed is saved at once";
    EXPECT_TRUE(IsShown("ShopWindow/Display"));
    EXPECT_TRUE(IsShown("ShopWindow/Views/Night") && IsShown("NightButton/Glow"));
    // A fourth tap is not taken.
    Wait(1.5f);
    // The wait above lets the bits of the third tap finish, so a bit counted after this tap could
    // only be a new one.
    Tap("ShopWindow/Window");
    EXPECT_EQ(BitsFlying(), 0);
    EXPECT_EQ(WindowPicture(), "window_smashed");

    Restart();
    EnterAt("ShopWindow/Window");
    EXPECT_EQ(WindowPicture(), "window_smashed");
    EXPECT_TRUE(IsShown("NightButton/Glow"));
    Tap("SeaButton");
    EXPECT_TRUE(IsShown("ShopWindow/Views/Sea") && IsShown("SeaButton/Glow"));
    EXPECT_FALSE(IsShown("ShopWindow/Views/Night") || IsShown("NightButton/Glow"));
    Tap("CastleButton");
    EXPECT_TRUE(IsShown("ShopWindow/Views/Castle") && IsShown("CastleButton/Glow"));
    EXPECT_FALSE(IsShown("ShopWindow/Views/Sea") || IsShown("SeaButton/Glow"));
}

TEST_F(MagicShop, TheMagicKeyOpensTheCaseAndThePieceInsideIsCollected) {
    GiveTheKey();
    EnterAt("DisplayCase");
    // Locked, the case does not open, and a tap on its padlock goes no further.
    Tap("DisplayCase");
    // The key is already in the tool bar at this point, which shows that owning it is not enough:
    // it has to be dragged onto the lock.
    Tap("DisplayCase/Lock");
    EXPECT_FALSE(CaseIsOpen());

    // Remembered now because the lock is hidden once it is opened, and the smoke is compared with
    // this spot.
    const Vec3 keyhole = Find("DisplayCase/Lock/Keyhole")->Position();
    // The steps of DropTheToolOn are written out here because the smoke has to be caught 0.4 s
    // after the drop, while the helper waits 1.5 s before it returns.
    Tap("OpenClose_Btn");
    Wait(0.5f);
    Drag("LtoolItem", "DisplayCase/Lock", 1.2f);
    Wait(0.4f);
    EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<Particles>(), [&](const Ref<Particles>& smoke) {
        return smoke->object->Name() == "Smoke_Food" && Distance(smoke->object->XY(), keyhole.xy()) < 0.01f;
    })) << "the lock goes up in smoke where the tool turned it";
    Wait(1);
    EXPECT_EQ(ToolState(LToolsEnum::blue), LToolStatesEnum::WasUsed);
    EXPECT_FALSE(IsShown("DisplayCase/Lock"));
    EXPECT_TRUE(CaseIsOpen());
    EXPECT_TRUE(Heard(Sound::openShelf));
    EXPECT_FALSE(Heard(Sound::unlockFurniture)) << "the lock vanishes in smoke instead";

    // The piece inside comes into play, bobs and sparkles until it is touched.
    EXPECT_EQ(ToolState(LToolsEnum::purple), LToolStatesEnum::ToUse);
    const Ref<Object> piece = Find("DisplayCase/Opened/purple");
    ASSERT_TRUE(piece->IsShown());
    // Both start beyond the range of the bob, so the first frame replaces them: a height of 2.9 is
    // below 10 and above -10, and becomes both lowest and highest.
    float lowest = 10, highest = -10;
    // The sampling has to cover a full swing from bottom to top. With fewer frames the measured
    // height could fall short of 0.15.
    for (int frame = 0; frame < 130; ++frame) {
        WaitFrames(1);
        lowest = std::min(lowest, piece->LocalPosition().y);
        highest = std::max(highest, piece->LocalPosition().y);
    }
    EXPECT_NEAR(lowest, 2.9f, 0.01f) << "from where it lies";
    EXPECT_NEAR(highest - lowest, 0.15f, 0.01f);
    EXPECT_TRUE(Find<Particles>("DisplayCase/Opened/purple/Stars")->IsEmitting());
    Tap(piece);
    EXPECT_EQ(ToolState(LToolsEnum::purple), LToolStatesEnum::IsUsing);
    EXPECT_FALSE(IsShown("DisplayCase/Opened/Glow") || IsShown("DisplayCase/Opened/purple/Stars"));
    Wait(3);
    // The blue key has been used up, so the purple piece is the one tool left in the bar. The wait
    // gives it time to get there.
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 1);

    Restart();
    EnterAt("DisplayCase");
    EXPECT_FALSE(IsShown("DisplayCase/Lock"));
    EXPECT_TRUE(CaseIsOpen()) << "an unlocked case stands open";
    EXPECT_FALSE(IsShown("purple"));
    // Now it opens and shuts at a tap, and what is inside can be taken out.
    Tap("DisplayCase");
    EXPECT_FALSE(CaseIsOpen());
    Tap("DisplayCase");
    EXPECT_TRUE(CaseIsOpen());
    Carry("CrystalBall", Vec2{55, -4});
    EXPECT_FALSE(Find("CrystalBall")->IsUnder(Find("DisplayCase")));
}

TEST_F(MagicShop, TheKeyUsedOnTheWardsCupboardOpensTheCaseToo) {
    GiveTheKey();
    EnterAt("DisplayCase");
    EXPECT_FALSE(CaseIsOpen());
    // The key is spent in another scene, while the case is not loaded. The case therefore has to
    // learn of it from the saved tool state on the next visit.
    Enter("DarkMagic");
    DropTheToolOn("ToolCupboard");
    EXPECT_EQ(ToolState(LToolsEnum::blue), LToolStatesEnum::WasUsed);

    EnterAt("DisplayCase");
    EXPECT_FALSE(IsShown("DisplayCase/Lock"));
    EXPECT_TRUE(CaseIsOpen());
    EXPECT_TRUE(IsShown("DisplayCase/Opened/purple")) << "the piece waits in the case";
    // Opening the case this way must still leave the piece to be collected by hand, just as when
    // the key is used on the lock itself.
    Tap("DisplayCase/Opened/purple");
    EXPECT_EQ(ToolState(LToolsEnum::purple), LToolStatesEnum::IsUsing);
}

}  // namespace

namespace {

TEST_F(MagicShop, TheOwlMunchesWhatItIsFedAndHandsBackEachPresentOnceBeforeAnyAgain) {
    EnterAt("Owl");
    const Ref<Vessel> tummy = Find<Vessel>("Owl/Tummy");
    const std::vector<std::string> kPresents = {"OwlFeather", "OwlLetter", "OwlCookie"};
    // Kept across the feedings, so each round has to bring a present whose name has not been seen
    // yet.
    std::set<std::string> presents;
    for (int feeding = 0; feeding < 3; ++feeding) {
        SCOPED_TRACE(feeding);
        // Drops the sounds of the previous feeding, or its munching would satisfy the check in
        // this round.
        TakeTrace();
        Carry("OwlCheese", "Owl/Tummy");
        Wait(0.9f);
        EXPECT_TRUE(Heard(Sound::PetArea_9));
        EXPECT_LT(Find("Owl/Bubble/Cloud")->LocalScale().x, 0.01f) << "its bubble has gone";
        // Busy, it takes nothing more.
        Carry("OwlGrapes", "Owl/Tummy");
        EXPECT_FALSE(Find("OwlGrapes")->IsUnder(tummy->object));
        Wait(2.5f);
        // The cheese is back on its table, and a present lies at the owl's feet, to be picked up.
        EXPECT_TRUE(Find("OwlCheese")->IsUnder(Find("TreatTable")));
        const Ref<Object> point = Find("Owl/foodPoint");
        ASSERT_EQ(Count(point->ChildList()), 0) << "the present has dropped from the books";
        Ref<Goods> fresh;
        // Presents from earlier rounds may still be lying about, so they are skipped by name. If
        // nothing new is shown, the handle stays empty and the assertion after the loop stops the
        // test before it is used.
        for (const Ref<Goods>& item : Scene::FindAll<Goods>()) {
            const std::string& name = item->object->Name();
            if (item->object->IsShown() && Contains(kPresents, name) && !presents.contains(name)) fresh = item;
        }
        ASSERT_TRUE(fresh) << "a new present";
        presents.insert(fresh->object->Name());
        EXPECT_TRUE(fresh->CanTouch());
        EXPECT_LT(fresh->object->XY().y, Find("Owl")->XY().y) << "it fell to the floor";
        // Asks whether the cheese would be accepted without moving it, so the next round starts
        // with the cheese on its table.
        EXPECT_TRUE(tummy->CanInVessel(Find<Goods>("OwlCheese"))) << "ready again";
    }
    EXPECT_EQ(presents.size(), 3);
}

}  // namespace

namespace {

// Starts in front of the wardrobe with two components of the same object at hand. One is used for
// touching the stand and changing its clothes, the other for reading what it wears.
class SpiritAndWardrobe : public MagicShop {
protected:
    void SetUp() override {
        EnterAt("Wardrobe");
        stand = Find<WardrobeClothes_CharacterLike>("Wardrobe/Stand/Clothes");
        outfit = Find<SetClothes>("Wardrobe/Stand/Clothes");
    }

    /// A finger pulls at the stand's middle, through the doors if they are shut.
    void PullAtTheStand() {
        // The drag starts one unit above the stand's origin and ends to its left and lower.
        // Whether it undresses the stand depends only on the doors, so the same pull serves for
        // both cases.
        Drag(stand->object->XY() + Vec2{0, 1}, stand->object->XY() + Vec2{-2.5f, 0});
        Wait(0.5f);
    }

    // The doors open by being squeezed sideways: a width of 1 means shut and 0 means open. The
    // left door stands for both.
    float DoorWidth() { return Find("Wardrobe/lDoor")->LocalScale().x; }

    Ref<WardrobeClothes_CharacterLike> stand;
    Ref<SetClothes> outfit;
};

TEST_F(SpiritAndWardrobe, ShutDoorsKeepTheStandFromTheFinger) {
    PullAtTheStand();
    EXPECT_EQ(outfit->clothesName, "Princess") << "the stand cannot be undressed behind shut doors";
    // The outfit's name alone would not show a second set of clothes pulled loose, so the scene is
    // searched for those too.
    EXPECT_TRUE(Scene::FindAll<UndressedClothes>().empty());
}

TEST_F(SpiritAndWardrobe, TheSpiritTakesAGiftOpensTheWardrobeAndARedressedStandMakesItReady) {
    const Ref<Vessel> hands = Find<Vessel>("PinkSpirit/Hands");
    Carry("CuriosShelf/Board/StarPotion", "PinkSpirit/Hands");
    Wait(0.9f);
    EXPECT_TRUE(Heard(Sound::huaZhuang));
    EXPECT_LT(Find("PinkSpirit/Bubble/Cloud")->LocalScale().x, 0.01f);
    EXPECT_FALSE(hands->this_Coll2D()->IsEnabled()) << "busy, it takes nothing more";
    Wait(2.2f);
    EXPECT_TRUE(Heard(Sound::openShelf));
    EXPECT_NEAR(DoorWidth(), 0, 0.01f) << "the doors stand open";
    Wait(0.5f);
    EXPECT_TRUE(Find("StarPotion")->IsUnder(Find("CuriosShelf"))) << "the gift faded away and is back home";
    // The gift faded out in the spirit's hands, so its opacity has to be restored or it would lie
    // on its shelf unseen.
    EXPECT_NEAR(Find<Renderer>("StarPotion")->color.a, 1, 0.01f);

    // Another outfit put on the stand is not what the wardrobe waits for.
    stand->onChangeClothes("Hero");
    Wait(1.5f);
    EXPECT_NEAR(DoorWidth(), 0, 0.01f);

    // Taking the outfit off shuts the doors; then the stand comes back in another outfit, and the spirit is ready.
    PullAtTheStand();
    // The same pull that failed behind shut doors now takes off exactly one outfit.
    EXPECT_EQ(Scene::FindAll<UndressedClothes>().size(), 1);
    // With the 0.5 s inside the pull this makes 1.2 s, when the doors are shut and the stand is
    // still bare. One second later it is dressed again.
    Wait(0.7f);
    EXPECT_TRUE(Heard(Sound::closeShelf));
    EXPECT_NEAR(DoorWidth(), 1, 0.01f);
    EXPECT_FALSE(outfit->IsDressed());
    Wait(1);
    EXPECT_TRUE(outfit->IsDressed());
    EXPECT_FALSE(stand->CanTouch()) << "the doors are shut again";
    EXPECT_TRUE(hands->this_Coll2D()->IsEnabled());
}

TEST_F(SpiritAndWardrobe, BubblePicturesOfAnyHeightHangFromItsPoint) {
    const Ref<MS_PinkSpirit> spirit = Find<MS_PinkSpirit>("PinkSpirit");
    const Ref<SpriteRenderer> picture = Find<SpriteRenderer>("PinkSpirit/Bubble/Cloud/hintSR");
    const Ref<Object> point = Find("PinkSpirit/Bubble/Cloud/point");
    // Switches once for each picture in the list. Only the top edge is compared with the point,
    // since the pictures differ in height and may end at different places below it.
    for (size_t shown = 0; shown < spirit->bubbleHintSprs.size(); ++shown) {
        spirit->SwitchBubbleHintSpr();
        EXPECT_NEAR(picture->Bounds().max.y, point->Position().y, 0.02f) << picture->sprite.Id();
    }
}

}  // namespace

namespace {

TEST_F(MagicShop, AnElementMakesItsWandRiseAndTheNextPushesAWaitingWandOut) {
    EnterAt("WandMachine");
    const Ref<Object> waitPoint = Find("WandMachine/movePoint");
    const Ref<Collider> funnel = Find<Collider>("WandMachine/Funnel");
    const Ref<Object> element = Find("GemBox/Top/Star");
    Carry(element, "WandMachine/Funnel");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("WandMachine/Window"));
    EXPECT_EQ(Find<SpriteRenderer>("WandMachine/Window")->sprite.Id(), "Star");
    EXPECT_FALSE(element->IsShown()) << "the element is in the machine";
    EXPECT_FALSE(funnel->IsEnabled()) << "one element at a time";
    // The new wand is already a child of the waiting point while still out of sight, so it can be
    // inspected before it rises.
    const Ref<Object> star = waitPoint->Child(0);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->Name(), "Star");
    EXPECT_FALSE(star->Get<Goods>()->CanTouch());
    EXPECT_EQ(star->Get<SpriteRenderer>()->maskInteraction, MaskInteraction::Outside) << "hidden inside the machine";

    // About 4.1 s after the drop the wand has arrived. It becomes touchable and loses its mask
    // only then, as the checks before this wait show.
    Wait(3.6f);
    EXPECT_TRUE(funnel->IsEnabled());
    EXPECT_NEAR(star->Position().y, waitPoint->Position().y, 0.05f) << "risen to the top";
    EXPECT_TRUE(star->Get<Goods>()->CanTouch());
    EXPECT_EQ(star->Get<SpriteRenderer>()->maskInteraction, MaskInteraction::None);
    EXPECT_FALSE(IsShown("WandMachine/Window"));
    Wait(1.5f);
    EXPECT_TRUE(element->IsShown() && element->IsUnder(Find("GemBox"))) << "the element is back in its box";

    // A different element is used so that the new wand can be told from the waiting one by its
    // name.
    Carry("GemBox/Top/Heart", "WandMachine/Funnel");
    Wait(0.5f);
    EXPECT_FALSE(star->IsUnder(waitPoint)) << "the waiting star wand fell out of the way";
    ASSERT_EQ(Count(waitPoint->ChildList()), 1);
    EXPECT_EQ(waitPoint->Child(0)->Name(), "Heart");
}

TEST_F(MagicShop, AWandSparklesWhileHeldAndInACharactersHand) {
    EnterAt("WandMachine");
    Carry("GemBox/Top/Moon", "WandMachine/Funnel");
    // Longer than the 4.1 s by which a wand has risen and can be touched, so the press below
    // really picks it up.
    Wait(4.5f);
    // Both handles are taken while the wand is still at the waiting point. Once it is carried off,
    // these paths no longer lead to it.
    const Ref<Object> wand = Find("WandMachine/movePoint/Moon");
    const Ref<Particles> sparkle = Find<Particles>("WandMachine/movePoint/Moon/Sparkle");
    Down(wand);
    WaitFrames(2);
    EXPECT_TRUE(sparkle->IsEmitting());
    Move(Vec2{74.6f, -4.4f});
    Up();
    WaitFrames(2);
    EXPECT_FALSE(sparkle->IsEmitting()) << "let go, it stops";

    // Mao is placed 2.8 units to the left of where the wand was let go, so the wand lies free
    // until it is given.
    Bring("Mao", Vec2{71.8f, -4});
    Wait(1);
    Give(wand, "Mao/RArm");
    Wait(1);
    EXPECT_TRUE(wand->IsUnder(Find("Mao")));
    EXPECT_TRUE(sparkle->IsEmitting()) << "in a hand it goes on sparkling";
}

}  // namespace

namespace {

class ShopSmallProps : public MagicShop {
protected:
    void SetUp() override { EnterAt("ms_cage"); }
};

TEST_F(ShopSmallProps, TheRackHoldsTheBroomByTheTopOfItsStickAndItTakesNoRiderThere) {
    const Ref<Object> rack = Find("BroomRack"), broom = Find("ShopBroom");
    // Looks the seat up at each call, so one helper serves before, during and after the broom's
    // stay on the rack.
    const auto seatOpen = [&] { return Find<Collider>("ShopBroom/Seat")->IsEnabled(); };
    EXPECT_FALSE(seatOpen());
    EXPECT_NEAR(Distance(broom->Child("Point")->XY(), rack->XY()), 0, 0.05f);
    Carry(broom, Vec2{80.8f, -4});
    Wait(1);
    EXPECT_FALSE(broom->IsUnder(rack));
    EXPECT_TRUE(seatOpen()) << "off the rack it can be ridden";
    // Let go half a unit to the side and 1.5 below the rack. The checks that follow therefore show
    // that the broom was pulled into place.
    Drag(broom, rack->XY() + Vec2{0.5f, -1.5f});
    Wait(1);
    ASSERT_TRUE(broom->IsUnder(rack));
    EXPECT_FALSE(seatOpen());
    EXPECT_NEAR(Distance(broom->Child("Point")->XY(), rack->XY()), 0, 0.05f) << "it hangs by its point";
    EXPECT_NEAR(broom->Angle(), 0, 0.5f);
}

TEST_F(ShopSmallProps, SomethingWithNoHangPointStaysWhereItIsLetGoAndTheRackStillTakesTheBroom) {
    const Ref<Object> rack = Find("BroomRack"), broom = Find("ShopBroom");
    // The rack starts with the broom on it, so it is cleared before the key is tried.
    Carry(broom, Vec2{80.8f, -4});
    Wait(1);
    const Ref<Object> key = Spawn("ward/magic/key", {78, -4});
    Wait(0.5f);
    // This spot is about 1.26 units from the rack's origin, so the 0.3 tolerance below clearly
    // separates staying put from being pulled to the rack.
    const Vec2 letGo = rack->XY() + Vec2{0.4f, -1.2f};
    Carry(key, letGo);
    Wait(1);
    ASSERT_TRUE(key->IsUnder(rack));
    EXPECT_NEAR(Distance(key->XY(), letGo), 0, 0.3f) << "nothing to hang it by";
    // The key still hangs on the rack at this point, and it must not stop the broom from being
    // taken.
    Carry(broom, rack->XY() + Vec2{0.5f, -1.5f});
    Wait(1);
    ASSERT_TRUE(broom->IsUnder(rack));
    EXPECT_NEAR(Distance(broom->Child("Point")->XY(), rack->XY()), 0, 0.05f);
}

TEST_F(ShopSmallProps, TheMushroomDancesAtATapAndStandsAmongTheBarsOnlyInItsCage) {
    const Ref<Object> mushroom = Find("Mushroom");
    const Ref<SortingGroup> group = mushroom->Get<SortingGroup>();
    Wait(0.2f);
    // A sorting group draws its parts as one block. With it off, the mushroom's parts can fall
    // between the front and back bars.
    EXPECT_FALSE(group->IsEnabled()) << "in its cage it is drawn among the bars";
    Tap(mushroom);
    WaitFrames(2);
    EXPECT_TRUE(Heard(Sound::bluePangWaWa));
    // The arms are hidden during the dance and return once it ends, which is checked 1.3 s later.
    EXPECT_FALSE(IsShown("Mushroom/Arms"));
    Wait(1.3f);
    EXPECT_TRUE(IsShown("Mushroom/Arms")) << "back at rest, it waves again";

    Carry(mushroom, "TreatTable");
    Wait(1);
    EXPECT_TRUE(group->IsEnabled());
    // Now the mushroom leaves the table, not the cage, and its sorting group must stay on.
    Carry(mushroom, Vec2{80, -4.2f});
    Wait(1);
    EXPECT_TRUE(group->IsEnabled()) << "leaving another target changes nothing";
    Carry(mushroom, "ms_cage");
    Wait(1);
    EXPECT_TRUE(mushroom->IsUnder(Find("ms_cage")));
    EXPECT_FALSE(group->IsEnabled());
}

TEST_F(ShopSmallProps, AFlyingAnimalFloatsWhereItIsLetGoButNoHigherThanTheLanterns) {
    const Ref<Object> bat = Find("Bat");
    struct Case {
        Vec2 letGo;
        bool tooHigh;
    };
    // One drop above the limit, one in mid-air and one near the floor. The first, at 4.9, is
    // brought down to 4.1; the other two stay at the height where they were held.
    for (const Case& drop : {Case{{82, 4.9f}, true}, Case{{82.5f, 0.5f}, false}, Case{{81.5f, -4}, false}}) {
        SCOPED_TRACE(drop.letGo.y);
        Down(bat);
        Move(drop.letGo);
        // Read before the finger lifts, because the bat's own height while held is what must be
        // kept, and that need not equal the finger's.
        const float heldAt = bat->XY().y;
        Up();
        Wait(0.5f);
        EXPECT_NEAR(bat->XY().y, drop.tooHigh ? 4.1f : heldAt, 0.05f);
        EXPECT_NEAR(bat->Position().z, -5.8f, 0.01f);
        EXPECT_EQ(bat->Get<Goods>()->parentVessel, Ref<Vessel>()) << "it goes into nothing";
    }
}

TEST_F(ShopSmallProps, TheMannequinHeadWearsHatsOnly) {
    const Ref<Object> head = Find("HeadStand/Head");
    Carry("ShopWizardHat", Vec2{83, -4.2f});
    Wait(1);
    // The ball goes first, while the head is bare, so its refusal cannot be put down to the place
    // being taken.
    Carry("BlackBall", head);
    Wait(1);
    EXPECT_FALSE(Find("BlackBall")->IsUnder(head));
    Carry("ShopCrown", head);
    Wait(1);
    EXPECT_TRUE(Find("ShopCrown")->IsUnder(head));
}

TEST_F(ShopSmallProps, TheFishingLineHangsOnlyWhileACharacterHoldsThePole) {
    const Ref<Object> line = Find("FishingPole/rope");
    EXPECT_EQ(line->LocalAngle(), 0);
    Bring("Mao", Vec2{83, -4});
    Wait(1);
    Give("FishingPole", "Mao/RArm");
    Wait(1.2f);
    // The remainder folds the difference into -180 to 180, so equal angles written differently
    // match: 200 + 160 = 360 gives 0, just as -160 + 160 does.
    EXPECT_NEAR(std::remainder(line->LocalAngle() + 160, 360.0f), 0, 1);
    // A finger taking it straightens the line while the pole is still held.
    Down("FishingPole");
    Wait(1.2f);
    EXPECT_NEAR(std::remainder(line->LocalAngle(), 360.0f), 0, 1) << "straight in the finger";
    // The pole is drawn away from Mao and released on the floor, so the line must stay straight
    // with neither finger nor hand on it.
    Move(Vec2{80, -4.3f});
    Up();
    Wait(1.2f);
    EXPECT_NEAR(std::remainder(line->LocalAngle(), 360.0f), 0, 1) << "straight again once taken from the hand";
}

}  // namespace
