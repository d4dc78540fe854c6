/*
 * Shows the promotion on the title once its configuration is usable. Start binds and hides both
 * buttons, then fills the page at once or waits for OnReady, depending on which came first. Fill
 * opens the detail page, asks the manager for icons and makes the tiles; it needs a manager to
 * exist.
 */
#include "services/cross_promotion/cp_start_page.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_item.h"

REGISTER(CPStartPage);

void CPStartPage::Describe(Fields& fields) {
    FIELDS(btnHot, btnFeatured, itemTpl, itemContainer);
}

void CPStartPage::Check(Problems& problems) const {
    problems.Require(btnHot && btnFeatured && itemTpl && itemContainer,
                     "needs btnHot, btnFeatured, itemTpl and itemContainer");
}

void CPStartPage::Start() {
    btnHot->onClick.Add(this, [] {
        CPNSData::LogEvent("弹窗推荐按钮点击次数");
        CPManager::Instance()->ShowRecDetail();
    });
    btnFeatured->onClick.Add(this, [] {
        CPNSData::LogEvent("热门推荐按钮点击次数");
        CPManager::Instance()->OpenStoreLink(CPNSData::config().config.rec.link);
    });
    btnHot->object->SetActive(false);
    btnFeatured->object->SetActive(false);
    if (CPNSData::config().IsReady()) {
        Fill();
    } else {
        CPNSData::config().OnReady.Add(this, &CPStartPage::Fill);
    }
}

void CPStartPage::Fill() {
    // Fill drops its own listener, so raising OnReady again cannot add a second row of tiles.
    CPNSData::config().OnReady.Remove(this, &CPStartPage::Fill);
    const Config::ConfigData& config = CPNSData::config().config;
    CPManager& manager = *CPManager::Instance();
    manager.ShowRecDetail();
    featureIconItem = &manager.AppendIcon(config.rec.icon);
    if (!config.rec.link.empty()) ShowWithIcon(btnFeatured, *featureIconItem);
    // Without a picture from the server there is nothing to wait for, so the button appears with
    // the one it has.
    if (config.hoticon.empty()) {
        btnHot->object->SetActive(true);
    } else {
        hotIconItem = &manager.AppendIcon(config.hoticon);
        ShowWithIcon(btnHot, *hotIconItem);
    }
    CPItem::MakeTiles(itemTpl, itemContainer, config.startPageList, true);
}

void CPStartPage::ShowWithIcon(Ref<Button> button, CPManager::IconItem& item) {
    item.WhenLoaded({this, [button, &item] {
                         // An item can be ready and still carry an empty sprite; the button then
                         // stays hidden.
                         if (!item.sprite) return;
                         button->object->Get<UiImage>()->sprite = item.sprite;
                         button->object->SetActive(true);
                     }});
}
