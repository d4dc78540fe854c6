/*
 * Plays the kitchen of the DarkMagic room with a finger: foods are combined by recipe, cut, piled,
 * stacked, poured and thrown away. The fixture enters the room, and its helpers carry a food and
 * then wait until the result has settled. What the tests watch is mostly which vessel owns a food
 * and how many items it holds, since dishes take over places and discarded foods must come back to
 * theirs.
 */
#include "core/sound/sounds/handling.h"
#include "core/sound/sounds/shared.h"
#include "engine/physics/collider.h"
#include "interaction/food/cup.h"
#include "interaction/food/cut_food.h"
#include "interaction/food/recipe_book.h"
#include "interaction/food/stacks.h"
#include "interaction/vessels/bin.h"
#include "play/play_test.h"

namespace {

class Kitchen : public PlayTest {
protected:
    // How long ThrowAway waits, so that callers can expect discarded foods to be back when it
    // returns.
    static constexpr float kRegrowSeconds = 3.2f;

    // GoogleTest builds a new fixture for each test, so each one starts in a freshly entered
    // kitchen.
    Kitchen() {
        Enter("DarkMagic");
        Reveal("Kitchen/Counter");
    }

    Ref<Food> Ingredient(int id) const {
        for (const Ref<Food>& food : Find("Kitchen")->GetAllInChildren<Food>()) {
            if (food->FoodTitle()->foodInfo.id == id) return food;
        }
        // Throws instead of returning null, as the callers use the result unchecked.
        throw PlayError("the kitchen lacks an ingredient");
    }

    /// Carries one food onto another, and waits for what comes of it.
    void Put(const Target& food, const Target& onto) {
        Carry(food, onto);
        Wait(1);
    }

    void ThrowAway(const Target& food) {
        Carry(food, Scene::FindFirst<Trash>());
        Wait(kRegrowSeconds);
    }
};

TEST_F(Kitchen, EveryRecipeCanBeCookedAndItsIngredientsGrowBack) {
    int recipes = 0;
    for (const FoodInfo& record : FoodCompose::Instance()->ALLFOODINFO) {
        // A negative first ingredient marks a record that is not made from a pair, so there is
        // nothing to cook.
        if (record.cid1 < 0) continue;
        SCOPED_TRACE(record.name);
        ++recipes;
        const Ref<Food> first = Ingredient(record.cid1), second = Ingredient(record.cid2);
        const Ref<Vessel> shelf = second->parentVessel;
        // The dish replaces the second food one for one, but if the first came from the same
        // shelf, that shelf loses it. With 4 items it ends at 3, or stays at 4 if the first came
        // from elsewhere.
        const int stock = shelf->itemCount - (first->parentVessel == shelf);
        // Noted before the two are combined, to compare with where the ingredient grows back.
        const Vec2 firstPlace = first->object->XY();

        Put(first, second);
        const auto dish = Find<Food>(Template::Load(record.pic).Name());
        EXPECT_EQ(dish->FoodTitle()->foodName, record.name);
        EXPECT_EQ(dish->parentVessel, shelf);
        EXPECT_EQ(shelf->itemCount, stock);
        EXPECT_THAT(shelf->Contents(), testing::AllOf(testing::Contains(dish), testing::Not(testing::Contains(second))))
            << "the dish takes the place of what it was made on";

        ThrowAway(dish);
        EXPECT_FALSE(dish->object->IsShown());
        EXPECT_NEAR(Distance(first->object->XY(), firstPlace), 0, 0.1);
        EXPECT_EQ(second->parentVessel, shelf);
    }
    // Keeps the test from passing on a table in which nearly all records were skipped.
    EXPECT_GE(recipes, 6);
    EXPECT_TRUE(Heard(Sound::compoundFood));
}

TEST_F(Kitchen, ATapCutsAFruitEvenWithAWobbleAndADragDoesNot) {
    Reveal("Pantry/Larder/Watermelon");
    const Ref<Object> melon = Find("Pantry/Larder/Watermelon");
    Down(melon);
    // Down and back up again ends where it began, so this is a drag by its path although the net
    // movement is zero.
    MoveBy({0, -1});
    MoveBy({0, 1});
    Up();
    Wait(1);
    EXPECT_FALSE(IsShown("CutWatermelon"));

    const Ref<Vessel> shelf = Find<Goods>("Fruit/Apple")->parentVessel;
    Down("Fruit/Apple");
    // A shift of about 0.064 units within 0.1 s still counts as a tap.
    MoveBy({0.05f, 0.04f}, 0.1f);
    Up();
    Wait(1);
    EXPECT_FALSE(IsShown("Fruit/Apple"));
    EXPECT_EQ(Find<Goods>("CutApple")->parentVessel, shelf);
}

TEST_F(Kitchen, APressOnAFoodInThePantryLeavesItsNeighboursAlone) {
    for (const Ref<Food>& food : Find("Kitchen/Pantry")->GetAllInChildren<Food>()) {
        Reveal(food);
        Down(food);
        Wait(0.3f);
        Up();
        Wait(1);
        // Hearing this sound would mean the pressed food had merged with one beside it. The assert
        // stops at the first such food and names it.
        ASSERT_FALSE(Heard(Sound::compoundFood)) << food->Name();
    }
}

TEST_F(Kitchen, AFingerThatIsTakenAwayCutsNothing) {
    Reveal("Fruit/Apple");
    Down("Fruit/Apple");
    // The press ends by losing focus, with no Up, and must not be taken for a finished tap.
    SetFocus(false);
    Wait(1);
    EXPECT_TRUE(IsShown("Fruit/Apple"));
}

TEST_F(Kitchen, TwoFoodsWithoutARecipeAreCutAndPiled) {
    Carry("Larder/Cheese", Find("Kitchen/Counter")->XY() + Vec2(0, -1.2f));
    Wait(1);
    Put("Larder/Ham", "Cheese");
    // The ham joins the cheese's pile, so the food that lay there first is the base.
    EXPECT_EQ(Find<Food_Cut>("CutHam")->parPileVesel(), Find<Food_Cut>("CutCheese")->pileVessel);
}

TEST_F(Kitchen, ABurgerStacksUpAndGivesEverythingBackWhenItIsThrownAway) {
    Tap("Counter/Bun");
    Wait(1);
    const auto burger = Find<Food_Cut>("Burger");
    // The untouched burger's height and lid position are kept to measure growth now and to compare
    // with a new burger later.
    const Rect plain = burger->Bounds();
    const float lidY = Find("Burger/Top")->LocalPosition().y;
    for (const char* filling : {"Larder/Ham", "Larder/Cheese", "Vegetables/Tomato"}) Put(filling, burger);
    EXPECT_EQ(burger->pileVessel->itemCount, 3);
    // The tomato went on last, so the lid must have risen above it.
    EXPECT_GT(Find("Burger/Top")->XY().y, Find("CutTomato")->XY().y);
    EXPECT_GT(burger->Bounds().Height(), plain.Height() + 0.4f);

    ThrowAway(burger);
    for (const char* food : {"Larder/Ham", "Larder/Cheese", "Vegetables/Tomato"}) EXPECT_TRUE(IsShown(food)) << food;
    // A second burger must start at the plain size, with nothing left over from the first one's
    // fillings.
    Reveal("Counter/Bun");
    Tap("Counter/Bun");
    Wait(1);
    EXPECT_NEAR(Find<Food_Cut>("Burger")->Bounds().Height(), plain.Height(), 0.01);
    EXPECT_NEAR(Find("Burger/Top")->LocalPosition().y, lidY, 0.01);
}

TEST_F(Kitchen, PancakesStackOnThePlate) {
    const auto plate = Find<StackFood_StackTarget>("PancakePlate");
    for (const char* layer : {"Pancake", "BerryPancake", "Pancake"}) {
        Put(layer, plate);
        Wait(1);
    }
    EXPECT_EQ(plate->Child("StackedFoodPar")->ChildCount(), 3);
    ThrowAway(plate);
    EXPECT_EQ(plate->Child("StackedFoodPar")->ChildCount(), 0);
}

TEST_F(Kitchen, AnOrangeGrowsAgainOnItsTree) {
    const Ref<Object> orange = Find("OrangeTree/Orange");
    const Vec2 branch = orange->XY();
    ThrowAway(orange);
    EXPECT_NEAR(Distance(orange->XY(), branch), 0, 0.01);

    // The regrown orange must also work, not just hang in its place.
    Reveal(orange);
    Tap(orange);
    EXPECT_TRUE(IsShown("CutOrange"));
}

TEST_F(Kitchen, TheKettleFillsTheCupUnderItsSpoutAndPassesOverWhatIsNoCup) {
    const auto mug = Find<Cup>("CupShelf/Mug"), glass = Find<Cup>("CupShelf/SecondGlass");
    // The puddle is water by its title and has a collider at the mug, but no Cup component, so the
    // pouring kettle meets something it cannot fill.
    const Ref<Object> puddle = Object::Create("Puddle", mug->object);
    puddle->Add<Collider>()->size = {1, 1};
    const auto identity = puddle->Add<FoodTitle>();
    // Disabled while the type is written, so that the title comes on with its type already set.
    identity->SetEnabled(false);
    identity->foodType = FoodEnum::water;
    identity->SetEnabled(true);

    Reveal("DrinksShelf/Kettle");
    Down("DrinksShelf/Kettle");
    // Held up and to the right of the mug, which puts the spout over it. The kettle pours while
    // the finger holds it, hence the wait before Up.
    Move(mug->object->XY() + Vec2(0.7f, 0.9f));
    Wait(1.1f);
    Up();
    EXPECT_TRUE(mug->Child("water_water")->IsShown());
    EXPECT_TRUE(Heard(Sound::addCoffee));
    EXPECT_TRUE(glass->isEmpty);

    ThrowAway(mug);
    EXPECT_FALSE(mug->Child("water_water")->IsShown());
}

}  // namespace
