/*
 * Asks PromoIconManager for its data at the start and lets the button open the loading page; a tap
 * before the data is ready does nothing.
 */
#include "services/promotion/promo_example.h"

#include "engine/ui/button.h"
#include "services/promotion/loading_promo_page.h"
#include "services/promotion/promo_icon_manager.h"

REGISTER(LumoPromoExample);

void LumoPromoExample::Describe(Fields& fields) {
    FIELDS(loadingPage, button);
}

void LumoPromoExample::Check(Problems& problems) const {
    problems.Require(loadingPage && button, "needs loadingPage and button");
}

void LumoPromoExample::Start() {
    PromoIconManager::Instance().DoInit();
    button->onClick.Add(this, [this] {
        if (PromoIconManager::Instance().Ready()) loadingPage->Show();
    });
}
