#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "services/promotion/promo_app_item.h"

namespace BaseAdapt {
class BaseAdapter;
class ListItem;
}  // namespace BaseAdapt
class RectTransform;
class ScrollRect;

/// A panel of our other games, as the promotion server lists them: two columns of icons at the sides of the screen,
/// or in its Christmas form one column that scrolls. A tap on an icon opens that game's store page.
class MoreApp : public Component {
public:
    using ServerData = PromoListData;
    using app = PromoListData::app;
    using AppItem = PromoAppItem;
    NESTED_ENUM(EAppIconLayout, Default = 0, ConstraitBetweenWidgets = 1);

    static constexpr Vec2 StandardScreenResolution{1920, 1080};
    static constexpr const char* PAD_MATCH = "pad";
    static constexpr const char* TIME_FORMAT = "hhmmss";

    /// Kept for the run, by every panel of this kind.
    struct Statics : PromoListStatics {
        bool ifPad = false;
        std::optional<Vec2> adaptedScreenSize;
    };
    static Statics& Shared();

    bool IfShowMoreAppIcon = false;
    bool IfShowAdTxt = false;
    bool IfChristmas = false;
    Vec2 DefChristSize{207, 1061};
    EAppIconLayout ChristmasLayout = EAppIconLayout::Default;
    bool IfRightFirst = true;
    bool IfShowSubList = true;
    EAppIconLayout Llayout = EAppIconLayout::ConstraitBetweenWidgets;
    /// Margins of a list: x at one end, y at the other.
    Vec2 LborderRange;
    EAppIconLayout Rlayout = EAppIconLayout::Default;
    Vec2 RborderRange;

    std::shared_ptr<const ServerData> serverData;
    std::vector<std::shared_ptr<AppItem>> l_apps, r_apps, ChristmasList;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    /// Binds one view of a list to its item.
    void AppInfoDVCallback(Ref<Object> go, const BaseAdapt::ListItem& t, int pos);
    /// Keeps the Christmas list beside the screen's safe edge.
    void OnOrientationChanged();
    /// The interface's size for this screen, worked out once.
    static Vec2 CurAdaptedScreenSize();

private:
    Routine StartUp();
    void LoadIcons();
    void LoadSingleListData(Ref<BaseAdapt::BaseAdapter> ba, std::vector<std::shared_ptr<AppItem>>& list,
                            EAppIconLayout layout, Vec2 margins, bool isMain);
    void LoadChristmasListData();
    std::shared_ptr<AppItem> MakeItem(const app& data, bool christmas) const;

    Ref<BaseAdapt::BaseAdapter> l, r, christmas;
    Ref<RectTransform> christmasRect, viewport;
    Ref<ScrollRect> christmasScroll;
    Ref<Object> adLabel;
    Ref<BaseAdapt::BaseAdapter> mainAdapter;
    float viewportSize = 0;
};
