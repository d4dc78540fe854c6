#pragma once

#include "core/interface/game_ui.h"

class Button;
class UiText;

/// The base of a panel that offers help for one thing from the player's stock, or else for an advert.
class OfferPanel : public UIBase {
public:
    /// How many there are in stock.
    Ref<UiText> Count;
    Ref<Button> Use_Btn, Ad_Btn, close_Btn;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Init() override;
    void Show(const PanelArgs& args) override;
    void Hide() override;

protected:
    virtual void UseStock() = 0;
    /// What the advert earns. It must not depend on the panel, which the pool may have destroyed by then.
    virtual CallBack<> AdvertReward() = 0;

    void Close() const { GameUI::Instance()->HideUI(panelType); }
    /// Shows how many are in stock. With none, the card to use one looks spent, pictures and all; a tap still answers.
    void ShowStock(int count) const;
};
