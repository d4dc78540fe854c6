/*
 * Feeds ores to the furnace in the dark magic corner and follows the dolls it gives to their
 * places on the shelf. An ore dropped in the hatch is fired, a doll takes its place there and the
 * ore returns to where it lay. A doll put on the shelf is written to the record as a picture
 * index, which restores it after a restart. The tests share the helpers for entering, firing and
 * finding places, but each enters the room itself.
 */
#include <set>

#include "core/record/save_read_info.h"
#include "core/sound/sounds/content_only.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/dark_magic/doll_shelf.h"
#include "quest/dark_magic/ore_furnace.h"

namespace {

class DollFurnace : public PlayTest {
protected:
    // Called by the tests and not by a constructor, because one test must change the record before
    // the room is built and another enters again after a restart.
    void EnterTheCorner() {
        Enter("DarkMagic");
        Reveal("OreFurnace");
    }

    Ref<Vessel> Hatch() { return Find<Vessel>("OreFurnace/Hatch"); }
    Ref<DM_OreDollVessel> Place(int index) {
        return Find<DM_OreDollVessel>("DollShelf/Dolls/Place" + std::to_string(index));
    }

    /// Fires the ore and returns the doll that the furnace gives.
    Ref<Goods> Fire(const std::string& ore) {
        // The wait covers a whole firing. What comes back is simply the last thing in the hatch,
        // which may be nothing at all, so callers check that it exists and is not an ore.
        Drag(ore, "OreFurnace/Hatch");
        Wait(2.2f);
        return Hatch()->GetLastGoods();
    }

    // The picture's name stands for the doll's identity: it tells two dolls apart and lets a doll
    // be recognised after a restart, when the object is a new one.
    static std::string PictureOf(const Ref<Goods>& doll) { return doll->Get<SpriteRenderer>()->sprite.Name(); }
};

TEST_F(DollFurnace, ThreeGoldOresGiveThreeDifferentGoldDollsAndTheOreComesHome) {
    EnterTheCorner();
    const Vec3 home = Find("OreGold")->Position();
    std::set<std::string> pictures;
    const Ref<Rig> dragon = Find<Rig>("OreFurnace/Dragon");
    const Ref<Particles> fire = Find<DM_BurnOre>("OreFurnace")->fireEffect->GetInChildren<Particles>(Hidden::Include);
    // The full strength of the fire is read before the first firing, because the rate drops to
    // zero after each one.
    const float flames = fire->rate;
    for (int i = 0; i < 3; ++i) {
        // The stove blows its fire while it fires, and lets it die down once the doll is out.
        Drag("OreGold", "OreFurnace/Hatch");
        // The timing is counted from the start of the dragon's clip and not from the drop: the
        // fire is checked 0.7 seconds in and must have died by 1.7 seconds.
        WaitUntil([&] { return dragon->Current() == "dianji"; }, 1);
        Wait(0.7f);
        EXPECT_TRUE(fire->object->IsShown());
        // In the second and third rounds this also shows that the rate was raised again from the
        // zero of the round before.
        EXPECT_EQ(fire->rate, flames);
        Wait(1);
        EXPECT_EQ(fire->rate, 0);
        const Ref<Goods> doll = Hatch()->GetLastGoods();
        // The hatch must hold something that has no DM_Ore on it, or else the ore itself would
        // pass for the doll. The checks below dereference it, hence an assertion.
        ASSERT_TRUE(doll && doll->Get<DM_Ore>() == nullptr) << "firing " << i << " gave no doll";
        EXPECT_TRUE(PictureOf(doll).starts_with("ward/magic/furnace#doll_gold_")) << PictureOf(doll);
        EXPECT_TRUE(doll->canTouch);
        // The doll's box stands on its feet and is as tall as its picture.
        const Rect box = doll->Get<Collider>()->Bounds(), picture = doll->Get<SpriteRenderer>()->Bounds();
        EXPECT_NEAR(box.min.y, doll->object->Position().y, 0.01f);
        EXPECT_NEAR(box.Size().y, picture.Size().y, 0.01f);
        // A set drops duplicates, so it reaches three entries at the end only if no two firings
        // gave the same picture.
        pictures.insert(PictureOf(doll));
        // Leaves time for the dragon to fall back to its idle clip and for the ore to return,
        // which the next round needs before it can drag it again.
        Wait(4);
        EXPECT_EQ(dragon->Current(), "huandong");
        EXPECT_TRUE(IsShown("OreGold"));
        EXPECT_NEAR(Find("OreGold")->Position().x, home.x, 0.01f) << "the ore is back where it lay";
    }
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(Heard(Sound::greenTool));

    // A doll dropped back into the furnace lands there, and nothing is fired.
    const Ref<Goods> doll = Hatch()->GetLastGoods();
    // The doll is first taken out and laid on the floor, so that putting it back is a real drop
    // into the hatch.
    Drag(doll, Vec2{84, -4.6f});
    Wait(1);
    Drag(doll, "OreFurnace/Hatch");
    Wait(2);
    EXPECT_EQ(Hatch()->GetLastGoods(), doll);
    EXPECT_EQ(Scene::FindAll<DM_Ore>().size(), 4u) << "no ore was made of it";
}

TEST_F(DollFurnace, AnOreWhoseColourHasNoDollsGoesHomeAndTheFurnaceStaysUsable) {
    EnterTheCorner();
    // A stove drawn without any cyan dolls.
    std::erase_if(Find<DM_BurnOre>("OreFurnace")->allDollSprs,
                  [](const Sprite& picture) { return picture.Name().find("_cyan_") != std::string::npos; });
    const Vec3 home = Find("OreCyan")->Position();
    Drag("OreCyan", "OreFurnace/Hatch");
    Wait(4);
    // With no picture to choose from, the ore must come home without leaving anything in the
    // hatch, and the firing must still come to its end.
    EXPECT_EQ(Hatch()->itemCount, 0) << "no doll";
    EXPECT_TRUE(IsShown("OreCyan"));
    EXPECT_NEAR(Find("OreCyan")->Position().x, home.x, 0.01f);
    // An ore of another colour right afterwards proves that the failed firing did not leave the
    // furnace busy.
    const Ref<Goods> doll = Fire("OreGold");
    ASSERT_TRUE(doll && doll->Get<DM_Ore>() == nullptr) << "the furnace still fires";
}

TEST_F(DollFurnace, ADollOnTheShelfIsThereAfterARestartAndLeavingEmptiesItsPlace) {
    EnterTheCorner();
    const Ref<Goods> doll = Fire("OreCyan");
    const std::string picture = PictureOf(doll);
    Reveal(Vec2{91, 0});
    // Held over the middle of the place's outline.
    Drag(doll, Place(2)->object->XY() + Vec2{0, 0.6f});
    Wait(1);
    ASSERT_EQ(Place(2)->itemCount, 1);
    // On the disk at once: a game killed now keeps the doll.
    const int index = Find<DM_BurnOre>("OreFurnace")->DollIndex(doll->Get<SpriteRenderer>()->sprite);
    // The record sits in the file as escaped text, so the raw string searches for the backslashes
    // too. For index 7 it ends in 2\":7, and the closing comma keeps 7 from matching 71. Places 0
    // and 1 must read -1, which means empty.
    EXPECT_TRUE(IsOnDisk(R"(collectedOreDolls\":{\"0\":-1,\"1\":-1,\"2\":)" + std::to_string(index) + ","));

    Restart();
    EnterTheCorner();
    Reveal("DollShelf");
    // The restart built the room anew, so the old ref is of no use and the doll is looked up below
    // its place.
    const Ref<Goods> kept = Place(2)->object->GetInChildren<Goods>();
    ASSERT_TRUE(kept) << "the doll is gone after a restart";
    EXPECT_EQ(PictureOf(kept), picture);
    // The outline marks a free place: it is off under the restored doll and on at the neighbour.
    EXPECT_FALSE(Place(2)->ShadowSR()->IsEnabled());
    EXPECT_TRUE(Place(1)->ShadowSR()->IsEnabled());

    Drag(kept, Vec2{88.8f, -4.5f});
    Wait(1);
    EXPECT_EQ(Record().collectedOreDolls.at(2), -1);
    EXPECT_TRUE(Place(2)->ShadowSR()->IsEnabled());
    // The place is free again: a doll kept from before a restart is counted like one put there.
    EXPECT_EQ(Place(2)->itemCount, 0);
    Drag(kept, Place(2)->object->XY() + Vec2{0, 0.6f});
    Wait(1);
    EXPECT_TRUE(kept->object->IsUnder(Place(2)->object));
    // The same index as before the restart, so the number is tied to the picture and not to the
    // doll object.
    EXPECT_EQ(Record().collectedOreDolls.at(2), index);
}

TEST_F(DollFurnace, ASavedPictureThatNoLongerExistsLeavesItsPlaceEmpty) {
    // A record from another version: a picture index past the end, and fewer places than the shelf has.
    Record().collectedOreDolls = {{0, 99}, {1, -1}};
    EnterTheCorner();
    Reveal("DollShelf");
    // Three ways for a place to be empty: 0 has an index with no picture, 1 is recorded as -1, and
    // 5 has no entry in the record at all.
    for (int i : {0, 1, 5}) {
        EXPECT_EQ(Place(i)->itemCount, 0) << i;
        EXPECT_TRUE(Place(i)->ShadowSR()->IsEnabled()) << i;
    }
}

TEST_F(DollFurnace, TheBoardSlidesOnTheButtonAndASecondTapWhileItMovesIsIgnored) {
    EnterTheCorner();
    Reveal("DollShelf");
    const Ref<DM_OreDollShelf> shelf = Find<DM_OreDollShelf>("DollShelf");
    ASSERT_TRUE(shelf->isOpened);
    Tap("DollShelf/Button");
    // The second tap falls 0.3 seconds into the slide. Two accepted taps would cancel out, so a
    // closed shelf below shows that just the first one counted.
    Wait(0.3f);
    Tap("DollShelf/Button");
    Wait(2);
    EXPECT_FALSE(shelf->isOpened);
    EXPECT_NEAR(shelf->keyShelfTf->LocalPosition().y, DM_OreDollShelf::kClosedY, 0.01f);
    // Closing hides the dolls' parent as well, and the next tap has to bring the places back with
    // the board.
    EXPECT_FALSE(IsShown("DollShelf/Dolls"));
    Tap("DollShelf/Button");
    Wait(2.2f);
    EXPECT_TRUE(shelf->isOpened);
    EXPECT_TRUE(IsShown("DollShelf/Dolls/Place0"));
}

TEST_F(DollFurnace, TheBoardSlidUpHidesNoneOfTheStarsAndMoonsThatHangAboveIt) {
    EnterTheCorner();
    Reveal("DollShelf");
    ASSERT_TRUE(Find<DM_OreDollShelf>("DollShelf")->isOpened);
    // The bounds are taken while the shelf is open, since that is the position in which the board
    // could cover what hangs there.
    const Rect board = Find("DollShelf/Board")->Get<SpriteRenderer>()->Bounds();
    std::vector<std::string> hidden;
    for (const Ref<Object>& thing : Find("MagicCorner")->Children()) {
        const Ref<SpriteRenderer> picture = thing->Get<SpriteRenderer>();
        if (thing->name.starts_with("Hanging") && picture && picture->Bounds().Overlaps(board)) {
            // The names are gathered instead of failing at the first one, so that a single run
            // lists every covered decoration with its position.
            hidden.push_back(fmt::format("{} at {:.1f}", thing->name, thing->Position().x));
        }
    }
    EXPECT_THAT(hidden, testing::IsEmpty()) << "the board, slid up, is drawn over them";
}

}  // namespace
