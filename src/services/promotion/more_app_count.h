#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "services/promotion/promo_app_item.h"

/// A row of a few of our other games, as the app-information server lists them; a tap opens a game's store page.
/// The row shows as many as "Content" holds views, or else up to `showappIconCount` copies of `icon`.
class MoreAppCount : public Component {
public:
    using ServerData = PromoListData;
    using app = PromoListData::app;
    using AppItem = PromoAppItem;
    static constexpr const char* TIME_FORMAT = "hhmmss";

    /// Kept for the run, by every panel of this kind.
    using Statics = PromoListStatics;
    static Statics& Shared();

    std::shared_ptr<const ServerData> serverData;
    bool m_ifShowMoreAppIcon = false;
    int showappIconCount = 4;
    Ref<Object> moreAppTf;
    Template icon;
    std::vector<std::shared_ptr<AppItem>> items;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

private:
    Routine StartUp();
    void LoadIcons();
};
