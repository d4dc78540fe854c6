/*
 * Feeds broken and incomplete data tables to the code that reads them and compares the full list
 * of reported errors, so a repeated or additional message fails as well.
 */
#include "characters/dressing/clothes_table.h"
#include "engine/content/problems.h"
#include "interaction/food/recipe_book.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tables = EngineTest;

constexpr const char* kFoods = "children: [{FoodTitle: {canComplate: true, foodName: milk}}, {FoodTitle: }]";

TEST_F(Tables, ABrokenTableIsNamedOnceWithItsLineAndWhatNeedsItSaysNoMore) {
    Write("ClothesData.json", "{\"AllClothesData\": {\n  \"Doctor\": {\"clothesType\": zero}}}");
    Write("TextAsset/FoodComposeData.json", "[\n  {\"id\": 1, \"name\": [milk]}\n]");
    for (int asked = 0; asked < 3; ++asked) EXPECT_FALSE(ClothesSavePos::Instance()->DataInfo());
    CheckComponents(Build(kFoods));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("content/ClothesData.json:2: "),
                                          HasSubstr("content/TextAsset/FoodComposeData.json:2: ")));
}

TEST_F(Tables, AWholeBookNamesTheFoodsThatItLacks) {
    Write("TextAsset/FoodComposeData.json", "[{\"id\": 1, \"name\": tea}]");
    CheckComponents(Build(kFoods));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the recipe book has no food named 'milk'")));
}

}  // namespace
