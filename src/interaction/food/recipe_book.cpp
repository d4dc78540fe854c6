/*
 * Loads the records when the book is constructed, together with the templates that they name, and
 * afterwards answers from memory what two foods make and what can be cut. The pointers it hands
 * out lead into `ALLFOODINFO`, so they hold only while that vector is left unchanged.
 */
#include "interaction/food/recipe_book.h"

#include "core/util/my_util.h"
#include "engine/content/resources.h"
#include "interaction/food/cut_food.h"

namespace {

constexpr std::string_view kBook = "TextAsset/FoodComposeData.json";

template <class Test>
const FoodInfo* FirstRecord(const std::vector<FoodInfo>& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : &*found;
}

void AddTemplate(std::map<int, Template>& templates, int id, const std::string& path) {
    // `emplace` keeps the first template if two records share an id, just as `GetFoodInfo` finds
    // the first record.
    if (!MyUtil::IsNull(path) && Template::Exists(path)) templates.emplace(id, Template::Load(path));
}

}  // namespace

void FoodCompose::InitData() {
    if (!Resources::Exists(kBook)) return;
    try {
        ALLFOODINFO = Data::Load(kBook).As<std::vector<FoodInfo>>();
    } catch (const ContentError& fault) {
        Report(fault);
        unreadable = true;
    }
    for (const FoodInfo& record : ALLFOODINFO) {
        AddTemplate(comFoodObjs, record.id, record.pic);
        AddTemplate(cutFoodObjs, record.id, record.pic2);
    }
}

const FoodInfo* FoodCompose::CanComFood(Ref<FoodTitle> food1, Ref<FoodTitle> food2) const {
    const int a = food1->foodInfo.id, b = food2->foodInfo.id;
    // A food without a record has id -1, and so by default have `cid1` and `cid2` of a record that
    // is no recipe. Without this test two such foods would match the first of those records.
    if (a < 0 || b < 0 || Food_Cut::IsPile(food1) || Food_Cut::IsPile(food2)) return nullptr;
    return FirstRecord(ALLFOODINFO, [=](const FoodInfo& record) {
        return (record.cid1 == a && record.cid2 == b) || (record.cid1 == b && record.cid2 == a);
    });
}

bool FoodCompose::CanCutFood(std::initializer_list<Ref<FoodTitle>> foodTitles) const {
    return std::ranges::all_of(foodTitles, [this](Ref<FoodTitle> food) {
        return food->foodInfo.stack != 0 && cutFoodObjs.contains(food->foodInfo.id);
    });
}

const FoodInfo* FoodCompose::GetFoodInfo(int foodid) const {
    return FirstRecord(ALLFOODINFO, [=](const FoodInfo& record) { return record.id == foodid; });
}

const FoodInfo* FoodCompose::FindByName(std::string_view name) const {
    const auto isNamed = [=](const FoodInfo& record) { return record.name == name; };
    return std::ranges::count_if(ALLFOODINFO, isNamed) == 1 ? FirstRecord(ALLFOODINFO, isNamed) : nullptr;
}
