/*
 * Ties an object in a room to its record in the recipe book, and lists it by kind in a table
 * shared by all foods for as long as it is enabled. `LookUpRecord` copies the record into the
 * component, so later questions about cooking and cutting read that copy.
 */
#include "interaction/food/food_title.h"

#include "core/app/dont_destory.h"
#include "core/util/my_util.h"
#include "interaction/food/recipe_book.h"
#include "interaction/goods.h"

REGISTER(FoodTitle);

void FoodInfo::Describe(Fields& fields) {
    FIELDS(id, name, cid1, cid2, pic, pic2, state, stack, proc, csy, color, foodType);
}

Color FoodInfo::GetColor() const {
    return MyUtil::TryParseHtmlString(color, Color::Black());
}

void FoodTitle::Describe(Fields& fields) {
    FIELDS(foodType, canComplate, _foodColor, foodName, foodInfo);
}

void FoodTitle::Check(Problems& problems) const {
    const FoodCompose& book = *FoodCompose::Instance();
    // A book that could not be read has its own report, so it is not blamed on every food too.
    problems.Require(!canComplate || book.unreadable || book.FindByName(foodName),
                     "the recipe book has no food named '" + foodName + "'");
}

void FoodTitle::OnEnable() {
    AddOnce(DontDestory::AllFoodTitleDic()[foodType], Ref(this));
}

void FoodTitle::OnDisable() {
    // By every kind, because a prop may have changed `foodType` meanwhile.
    for (auto& [kind, titles] : DontDestory::AllFoodTitleDic()) std::erase(titles, Ref(this));
}

Ref<Goods> FoodTitle::FoodGoods() const {
    return Get<Goods>();
}

void FoodTitle::LookUpRecord() {
    if (!canComplate) return;
    // When no single record fits, `foodInfo` stays as it was; with its default id of -1
    // `CanComFood` refuses the food.
    if (const FoodInfo* record = FoodCompose::Instance()->FindByName(foodName)) {
        foodInfo = *record;
    } else {
        LogError("食物名字跟存的数据不一样  {}   {}", Name(), foodName);
    }
}
