#pragma once

#include <optional>
#include <vector>

#include "core/app/loading_page.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "services/promotion/icon_cache.h"
#include "services/promotion/promo_icon_manager.h"

class ParentVerify;
class Renderer;
class UiImage;

/// Our other apps on the loading screen, in place of its tip: a row of icons and three dots of its own. Each
/// showing draws the apps afresh; a tap asks a grown-up before it leaves for the app's store page.
class LoadingPromoPage : public Component {
public:
    /// One position of the row.
    struct IconItem {
        Ref<Object> ui;
        std::optional<PromoItemData> dataSource;  ///< Nothing where the data fills no app.
        Ref<UiImage> icon;
        LocalFileManager::CachedFile* iconFile = nullptr;
    };

    Ref<Object> container;  ///< "games"
    Template tpl;           ///< "item", a button with an image "icon"
    std::vector<Ref<Renderer>> dots;
    Ref<ParentVerify> gate;  ///< Asks a grown-up before an app's store page opens.
    std::vector<IconItem> items;

    /// Fills the row with a fresh draw and shows the page. Only once the promotion data is ready.
    void Show();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetData(int index, const std::optional<PromoItemData>& app);
    void Open(int index);

    DotsInTurn turn;
};

/// Marks one app's tile; it does nothing of its own.
class PromoItem : public Component {};
