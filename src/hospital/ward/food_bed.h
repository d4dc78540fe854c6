#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

class CharaMouthVessel;

/// A ward bed that asks its patient for one of eight foods, and gives a colour swatch for it.
class BedNeedVessel : public Vessel {
public:
    /// The food bubble; its children are the pictures of `FoodNeed`, in order.
    Ref<Object> NeedGoods;
    /// The bed's display: still ("moren") or moving ("dong").
    Ref<Rig> Displayer;
    std::vector<std::string> FoodNeed;
    int CurIndex = 0;
    bool haveRen = false;
    Ref<CharaMouthVessel> curMouthVessel;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void FixedUpdate() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    void EatComplete(Ref<Goods> inGoods);
    void HideQiPao(Ref<Goods> inGoods);
    void GiveColor();

    /// A new list of the same items in random order: each is slipped in before one of those already there, so the
    /// first always ends last.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list);

private:
    void AskForFood(Ref<Goods> patient);
    void CloseBubble();

    TweenSlot tween1, tween2;
};

template <class T>
std::vector<T> BedNeedVessel::RandomSort(const std::vector<T>& list) {
    std::vector<T> sorted;
    for (const T& item : list) sorted.insert(sorted.begin() + Random::Int(0, int(sorted.size())), item);
    return sorted;
}
