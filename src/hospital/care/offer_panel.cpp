/*
 * Runs the shared part of a help panel: its buttons, its stock label and the camera's behaviour
 * meanwhile. Show turns on the camera's SetIgnoreUI and Hide turns it off, so a subclass that
 * overrides either must call the base.
 */
#include "hospital/care/offer_panel.h"

#include "core/camera/move_cam.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/ui/ui.h"
#include "services/adverts/rewarded_adverts.h"

void OfferPanel::Describe(Fields& fields) {
    FIELDS(Count, Use_Btn, Ad_Btn, close_Btn);
}

void OfferPanel::Check(Problems& problems) const {
    REQUIRE_FIELDS(Count, Use_Btn, Ad_Btn, close_Btn);
}

void OfferPanel::Init() {
    Use_Btn->onClick.Add(this, [this] { UseStock(); });
    Ad_Btn->onClick.Add(this, [this] {
        // The reward is made while the panel is still open and kept in a local, so nothing after
        // Close() needs the panel.
        const CallBack<> reward = AdvertReward();
        Close();
        AdMobRewardedAds::Instance()->ShowAds(reward);
    });
    close_Btn->onClick.Add(this, [this] {
        PlaySound(Sound::returnLastStep);
        Close();
    });
}

void OfferPanel::Show(const PanelArgs&) {
    MoveCam::Instance()->SetIgnoreUI(true);
}

void OfferPanel::Hide() {
    UIBase::Hide();
    MoveCam::Instance()->SetIgnoreUI(false);
}

void OfferPanel::ShowStock(int count) const {
    Count->text = "x " + std::to_string(count);
    for (const Ref<UiImage>& picture : Use_Btn->object->GetAllInChildren<UiImage>())
        picture->look.shade = count > 0 ? Shade::Plain : Shade::Grey;
}
