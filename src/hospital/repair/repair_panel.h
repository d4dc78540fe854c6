#pragma once

#include "engine/content/template.h"
#include "hospital/care/offer_panel.h"

class ServiceTip;
class XiuLi;

/// Offers to send a robot to a broken machine: one of the player's own, or one for an advert.
class XiuLiPanel : public OfferPanel {
public:
    Template xiuliRobot;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    /// Its arguments are the machine and its tip.
    void Show(const PanelArgs& args) override;
    void Hide() override;

private:
    void UseStock() override;
    CallBack<> AdvertReward() override;

    Ref<XiuLi> xiuLi;
    Ref<ServiceTip> serviceTip;
};

/// The button in the corner that counts the player's robots, and leads to the room where they are made.
class GoToRobot_Btn : public Component {
public:
    Ref<UiText> Cout;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void FixedUpdate() override;
};
