#pragma once

#include "hospital/care/offer_panel.h"

class Character;
class UiImage;

/// Offers to wake a ghost for a potion or an advert, or all the ghosts in the tray for three adverts.
class FuHuoPanel : public OfferPanel {
public:
    /// The potion's picture, grey while there is none.
    Ref<UiImage> YaoShui;
    Ref<Button> AdAll_Btn;
    Ref<UiText> WatchAdText;
    /// One for each of the three adverts, lit once it has been watched.
    std::vector<Ref<Object>> watchedMarks;
    /// The advert's label in Chinese and in English.
    Ref<Object> Adc, AdE;
    Ref<Object> BoyObj, GirlObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Init() override;
    /// Its one argument is the ghost's name.
    void Show(const PanelArgs& args) override;

private:
    void UseStock() override;
    CallBack<> AdvertReward() override;
    static void WatchAdOne(Ref<Character> ghost);
    void WatchAdThree();

    Ref<Character> Ghost() const;
    void UpdatePotionCount() const;
    void UpdateWatchAdCout() const;

    std::string charaName;
};
