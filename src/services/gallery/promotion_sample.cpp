/*
 * Feeds the promotion manager its icons and a configuration from the scene, then opens the
 * parents' page from a button.
 */
#include "services/gallery/promotion_sample.h"

#include "engine/ui/button.h"
#include "services/analytics/my_flurry.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_manager.h"

REGISTER(PromotionSample);

void PromotionSample::Describe(Fields& fields) {
    FIELDS(configuration, icons, btnParents);
}

void PromotionSample::Check(Problems& problems) const {
    problems.Require(!configuration.empty() && !icons.empty() && btnParents,
                     "needs a configuration, its icons and btnParents");
}

void PromotionSample::Start() {
    CPManager& manager = *CPManager::Instance();
    for (int index = 0; index < int(icons.size()); ++index) {
        // The icons go in before the configuration is parsed, so that names such as "sample:0"
        // already have their pictures.
        manager.KeepIcon("sample:" + std::to_string(index), icons[index]);
    }
    // Also added before parsing, so events logged from then on reach the analytics.
    CPNSData::OnLogEvent().Add(this, [](const std::string& name) { MyFlurry::LogEvent(name); });
    CPNSData::config().Parse(configuration);
    btnParents->onClick.Add(this, [] {
        CPManager::Instance()->ShowParentVerify({CPManager::Instance(), [](bool passed) {
                                                     // The page opens only when the check reports a pass.
                                                     if (passed) CPManager::Instance()->ShowParent();
                                                 }});
    });
}
