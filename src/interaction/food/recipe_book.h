#pragma once

#include <map>

#include "interaction/food/food_title.h"

/// The recipe book, read from "TextAsset/FoodComposeData": what two foods make, and which can be cut.
class FoodCompose {
public:
    std::vector<FoodInfo> ALLFOODINFO;
    /// The book could not be read, and its fault has been logged; it holds no records.
    bool unreadable = false;
    /// The templates of dishes and of cut foods, by the id of their record.
    std::map<int, Template> comFoodObjs, cutFoodObjs;

    static FoodCompose* Instance() { return &PerRun<FoodCompose>(); }
    FoodCompose() { InitData(); }

    /// The first record that these two make, in either order; null for none.
    const FoodInfo* CanComFood(Ref<FoodTitle> food1, Ref<FoodTitle> food2) const;
    bool CanCutFood(std::initializer_list<Ref<FoodTitle>> foodTitles) const;
    const FoodInfo* GetFoodInfo(int foodid) const;
    /// Null unless exactly one record has this name.
    const FoodInfo* FindByName(std::string_view name) const;

private:
    void InitData();
};
