/*
 * Shows a row of app tiles drawn by PromoIconManager and sends a tap through the parental gate to
 * the app's store page. Show grows the row to the number of picks and hands each position to
 * SetData, which hides the tile or asks LocalFileManager for its icon. Open reads the app back
 * from the same `items` entry when the tile is tapped.
 */
#include "services/promotion/loading_promo_page.h"

#include "core/app/dont_destory.h"
#include "engine/content/problems.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "services/native/vexa_utils.h"
#include "services/parents/parent_verify.h"

REGISTER(LoadingPromoPage);
REGISTER(PromoItem);

void LoadingPromoPage::Describe(Fields& fields) {
    FIELDS(container, tpl, dots, gate);
}

void LoadingPromoPage::Check(Problems& problems) const {
    problems.Require(container && tpl && dots.size() == 3 && gate,
                     "needs a container, an item template, three dots and a parental gate");
}

void LoadingPromoPage::Start() {
    turn.Reset(dots);
}

void LoadingPromoPage::Update() {
    turn.Step(dots);
}

void LoadingPromoPage::OnDisable() {
    // A question left open goes with the screen, and does not come back with the next one.
    gate->object->SetActive(false);
}

void LoadingPromoPage::Show() {
    object->SetActive(true);
    const std::vector<std::optional<PromoItemData>> picks = PromoIconManager::Instance().GetLoadingPromo();
    // Tiles are made once and reused: a first draw of four makes four, and a later draw of three
    // leaves the fourth to be hidden by the loop below. The handler keeps only the index, so a tap
    // opens whatever app the tile shows at that moment.
    while (items.size() < picks.size()) {
        const int index = int(items.size());
        const Ref<Object> item = Instantiate(tpl, container);
        item->SetActive(true);
        item->Get<Button>()->onClick.Add(this, [this, index] { Open(index); });
        items.push_back({.ui = item, .icon = item->Child("icon")->Get<UiImage>()});
    }
    for (int index = 0; index < int(items.size()); ++index) {
        SetData(index, index < int(picks.size()) ? picks[index] : std::nullopt);
    }
}

void LoadingPromoPage::SetData(int index, const std::optional<PromoItemData>& app) {
    IconItem& item = items[index];
    item.dataSource = app;
    item.ui->SetActive(app.has_value());
    item.icon->object->SetActive(false);
    item.iconFile = nullptr;
    if (!app) return;
    LocalFileManager::CachedFile& file = LocalFileManager::Instance().Get(app->iconUri);
    item.iconFile = &file;
    // An icon of an earlier draw that comes late is not this item's any more.
    file.GetIcon({this, [this, index, &file](Sprite icon) {
                      // Looked up again by index, because a later Show may have grown `items` and
                      // moved its elements.
                      IconItem& shown = items[index];
                      if (shown.iconFile != &file || !shown.icon) return;
                      shown.icon->sprite = std::move(icon);
                      shown.icon->object->SetActive(true);
                  }});
    PromoIconManager::Instance().LogEvent("L" + app->name + "出现的次数");
}

void LoadingPromoPage::Open(int index) {
    if (!items[index].dataSource) return;
    const PromoItemData& app = *items[index].dataSource;
    PromoIconManager::Instance().LogEvent("L" + app.name + "点击的次数");
    DontDestory::PlayClickSound();
    // The link is copied, since a new draw may replace `dataSource` before the question is
    // answered.
    gate->Show({this, [link = app.link](bool passed) {
                    if (passed) VexaUtils::OpenInStore(link);
                }});
}
