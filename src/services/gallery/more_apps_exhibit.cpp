/*
 * Connects analytics to the promotion listener before initialising, and skips DoInit when the
 * service is ready already.
 */
#include "services/gallery/more_apps_exhibit.h"

#include "services/analytics/my_flurry.h"
#include "services/promotion/promo_icon_manager.h"

REGISTER(MoreAppsExhibit);

void MoreAppsExhibit::Start() {
    PromoIconManager& promotion = PromoIconManager::Instance();
    MyFlurry::HearAll(promotion.AnalyticsListener);
    if (!promotion.Ready()) promotion.DoInit();
}
