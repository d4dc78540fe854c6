/*
 * Fills a scroll list with one row for each promoted app and asks for a row's icon when the row
 * comes near the window. Start waits for PromoIconManager if needed, Build lays out the rows once,
 * and ShowRowsInView then runs on every scroll. The list `items` holds the rows whose icons are
 * still to be asked for, and shrinks as they come into view. MoreAppsView and StartPageRecPanel
 * differ in where the icon sits in a row and how early it is requested. LangItem is separate and
 * switches objects by language.
 */
#include "services/promotion/app_list.h"

#include "engine/content/problems.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "services/cross_promotion/cp_manager.h"

REGISTER(MoreAppsView);
REGISTER(StartPageRecPanel);
REGISTER(LangItem);

namespace {

// The more-apps list asks for an icon a little before its row shows; the start page only once it is in view.
constexpr float kMoreAppsReach = 90;
constexpr float kStartPageReach = 0;

}  // namespace

PromoAppList::PromoAppList(std::string iconPath, float reach) : iconPath(std::move(iconPath)), reach(reach) {}

MoreAppsView::MoreAppsView() : PromoAppList("icon", kMoreAppsReach) {}

StartPageRecPanel::StartPageRecPanel() : PromoAppList("mask/icon", kStartPageReach) {}

void PromoAppList::Describe(Fields& fields) {
    FIELDS(tpl, container, sr, shownWithData, pitch);
}

void PromoAppList::Check(Problems& problems) const {
    problems.Require(tpl && container && sr, "needs a row template, a container and a scroll list");
}

void PromoAppList::Start() {
    SetActive(shownWithData, false);
    PromoIconManager& manager = PromoIconManager::Instance();
    if (manager.Ready()) return Build();
    manager.OnReady.Add(this, &PromoAppList::Build);
}

void PromoAppList::Build() {
    PromoIconManager::Instance().OnReady.Remove(this, &PromoAppList::Build);
    // Build is reached directly from Start or through the event; a second call must not add the
    // rows again.
    if (std::exchange(built, true)) return;
    const std::vector<PromoItemData>& apps = PromoIconManager::Instance().GetMoreApps();
    // Without apps, the objects in shownWithData stay hidden.
    if (apps.empty()) return;
    SetActive(shownWithData, true);

    std::vector<Ref<Object>> rows;
    for (size_t index = 0; index < apps.size(); ++index) rows.push_back(Instantiate(tpl, container->object));
    // The first row stands as far below the top as the next below it, and the last as far above the bottom.
    const float gap = pitch - rows.front()->Get<RectTransform>()->Size().y;
    const float height = pitch * float(apps.size()) + gap;
    container->SetSizeDelta({container->SizeDelta().x, height});
    for (int index = 0; index < int(apps.size()); ++index) {
        const PromoItemData& app = apps[index];
        const Ref<Object> row = rows[index];
        // Counted from the container's middle. In that example the first row's middle lies at 250
        // - 50 = 200 and its top edge at 240, 20 below the container's top at 260.
        row->SetLocalXY({0, (height - gap) / 2 - pitch * (float(index) + 0.5f)});
        row->SetActive(true);
        row->Get<Button>()->onClick.Add(this, [this, app] { Open(app); });
        AppItem item{.ui = row,
                     .rt = row->Get<RectTransform>(),
                     .dataSource = app,
                     .icon = row->Child(iconPath)->Get<UiImage>(),
                     .iconFile = &LocalFileManager::Instance().Get(app.iconUri)};
        // Hidden until its picture arrives, so that no blank icon shows.
        item.icon->object->SetActive(false);
        items.push_back(std::move(item));
    }
    // The list starts at its top.
    const float window = sr->Get<RectTransform>()->Size().y;
    // A window of 400 over a height of 520 gives -60, which brings the container's top from 260
    // down to the window's top at 200. A list shorter than the window gives a positive value, cut
    // to 0, and stays centred.
    container->object->SetLocalXY({container->object->LocalPosition().x, std::min(0.f, (window - height) / 2)});
    // The rows visible at the start need this call, as no scrolling has announced them.
    ShowRowsInView();
    sr->onValueChanged.Add(this, &PromoAppList::ShowRowsInView);
}

void PromoAppList::ShowRowsInView() {
    const Rect window = sr->Get<RectTransform>()->LocalRect();
    std::erase_if(items, [&](const AppItem& item) {
        // The row's middle, counted down from the window's top edge.
        const float y = sr->object->ToLocal(item.ui->XY()).y - window.max.y;
        // Keeps a row waiting while its middle is above the window or too far below it. With a
        // window of 400 and a reach of 90, a middle at -450 is asked for and one at -500 waits;
        // with a reach of 0 both wait.
        if (y > 0 || y + reach <= -window.Height()) return false;
        // The item is erased as soon as this returns, so the callback holds the image itself and
        // tests whether it still exists when the icon comes.
        item.iconFile->GetIcon({this, [image = item.icon](Sprite icon) {
                                    if (!image) return;
                                    image->sprite = std::move(icon);
                                    image->object->SetActive(true);
                                }});
        return true;
    });
}

void PromoAppList::Open(const PromoItemData& app) {
    PromoIconManager::Instance().LogEvent("M" + app.name + "点击的次数");
    // The tap is logged above even if there is no CPManager to open the link.
    if (const Ref<CPManager> manager = CPManager::Instance()) manager->OpenStoreLink(app.link);
}

void LangItem::Describe(Fields& fields) {
    FIELDS(englishObjs, chineseObjs);
}

void LangItem::Start() {
    const bool chinese = Engine::Host().device.language == platform::Language::chinese;
    // Every language but Chinese gets the English objects. Hiding comes second, so an object in
    // both lists ends up hidden.
    for (const Ref<Object>& shown : chinese ? chineseObjs : englishObjs) shown->SetActive(true);
    for (const Ref<Object>& hidden : chinese ? englishObjs : chineseObjs) hidden->SetActive(false);
}
