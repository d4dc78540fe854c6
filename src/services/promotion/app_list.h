#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "services/promotion/icon_cache.h"
#include "services/promotion/promo_icon_manager.h"

class RectTransform;
class ScrollRect;
class UiImage;

/// One app's row in a scrolling list.
struct AppItem {
    Ref<Object> ui;
    Ref<RectTransform> rt;
    PromoItemData dataSource;
    Ref<UiImage> icon;
    LocalFileManager::CachedFile* iconFile = nullptr;
};

/// A scrolling list of all our other apps, built once when the promotion data is first ready. Each row asks for
/// its icon the first time it comes into view, and a tap asks a grown-up before it leaves for the app's page.
/// Without the data it shows nothing.
class PromoAppList : public Component {
public:
    Template tpl;                  ///< A row: a button with an image at `iconPath`.
    Ref<RectTransform> container;  ///< The list's content.
    Ref<ScrollRect> sr;            ///< The window that the content slides in.
    Ref<Object> shownWithData;     ///< Hidden until the list is built; may be empty.
    float pitch = 150;             ///< From one row to the next.
    std::vector<AppItem> items;    ///< The rows that have not asked for their icons yet.

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

protected:
    /// `reach`: how far below the window's bottom a row's middle may lie and still count as in view.
    PromoAppList(std::string iconPath, float reach);

private:
    void Build();
    void ShowRowsInView();
    void Open(const PromoItemData& app);

    std::string iconPath;
    float reach;
    bool built = false;
};

/// Every one of our other apps, in the gallery.
class MoreAppsView : public PromoAppList {
public:
    MoreAppsView();
};

/// Our other apps down one side of the title.
class StartPageRecPanel : public PromoAppList {
public:
    StartPageRecPanel();
};

/// Shows the Chinese objects where the system speaks Chinese, and the English ones elsewhere.
class LangItem : public Component {
public:
    std::vector<Ref<Object>> englishObjs, chineseObjs;

    void Describe(Fields& fields) override;
    void Start() override;
};
