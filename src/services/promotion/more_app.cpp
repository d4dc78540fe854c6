/*
 * Builds a panel's icon lists from the server's app list. Awake finds the adapters and hooks up
 * the binding callback; Start runs StartUp, which waits for FetchPromoList and goes on to
 * LoadIcons only if `ready` came back true. LoadIcons fills either the side lists or the Christmas
 * column with items from MakeItem, and AppInfoDVCallback ties a view to its item and starts the
 * icon's fetch. The routine runner, the overlay picture and the adapted screen size are shared by
 * the panels through Shared.
 */
#include "services/promotion/more_app.h"

#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "platform/host.h"
#include "services/analytics/my_flurry.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/native/vexa_utils.h"
#include "services/promotion/base_adapter.h"

REGISTER(MoreApp);

using BaseAdapt::AdapterReloadType;
using BaseAdapt::BaseAdapter;
using BaseAdapt::ListItem;

namespace {

constexpr int kPadIcons = 5, kPhoneIcons = 4;
constexpr float kPadAspect = 1.5f;

// Wraps the items as the adapter's own type; AppInfoDVCallback gets them back with As<AppItem>.
std::vector<ListItem> AsItems(const std::vector<std::shared_ptr<MoreApp::AppItem>>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

MoreApp::Statics& MoreApp::Shared() {
    return PerRun<Statics>();
}

void MoreApp::Describe(Fields& fields) {
    FIELDS(IfShowMoreAppIcon, IfShowAdTxt, IfChristmas, DefChristSize, ChristmasLayout, IfRightFirst, IfShowSubList,
           Llayout, LborderRange, Rlayout, RborderRange);
}

void MoreApp::Awake() {
    BaseAdapter::CoroutineFactory() = this;
    Shared().routineFactory = this;
    l = Child("l")->Get<BaseAdapter>();
    r = Child("r")->Get<BaseAdapter>();
    const Ref<Object> christmasView = Child("ChristmasSV");
    christmasRect = christmasView->Get<RectTransform>();
    // The window of the scroll view is its viewport, which holds the content.
    christmasScroll = christmasView->Child("Viewport")->Get<ScrollRect>();
    viewport = christmasView->Child("Viewport")->Get<RectTransform>();
    christmas = christmasView->Child("Viewport/Content")->Get<BaseAdapter>();
    adLabel = christmasView->Child("ad");
    for (const Ref<BaseAdapter>& adapter : {l, r, christmas}) adapter->callback = {this, &MoreApp::AppInfoDVCallback};
}

void MoreApp::Start() {
    Run(StartUp());
}

Routine MoreApp::StartUp() {
    Statics& shared = Shared();
    // The desktop tells no model, so only the screen's shape makes it a tablet.
    const std::string model;
    shared.ifPad = model.starts_with(PAD_MATCH) || Screen::Width() / Screen::Height() < kPadAspect;
    bool ready = false;
    // `ready` stays false when there is no host, the request fails, the reply cannot be read, or
    // an overlay is wanted but has no web address. The panel then fills no list.
    co_await FetchPromoList(&shared, Engine::Host().settings.promotionHost, "/bcp/getUnityInfo/", IfShowMoreAppIcon,
                            &serverData, &ready);
    if (ready) LoadIcons();
}

void MoreApp::LoadIcons() {
    // Every panel made since may be hidden by now, and runs nothing: the one that fills its lists runs their work.
    BaseAdapter::CoroutineFactory() = this;
    Shared().routineFactory = this;
    if (IfChristmas) {
        l->object->SetActive(false);
        r->object->SetActive(false);
        LoadChristmasListData();
    } else {
        const bool rightFirst = IfRightFirst;
        mainAdapter = rightFirst ? r : l;
        // The main list has to be loaded first, because the second one starts where it stopped.
        LoadSingleListData(mainAdapter, rightFirst ? r_apps : l_apps, rightFirst ? Rlayout : Llayout,
                           rightFirst ? RborderRange : LborderRange, true);
        LoadSingleListData(rightFirst ? l : r, rightFirst ? l_apps : r_apps, rightFirst ? Llayout : Rlayout,
                           rightFirst ? LborderRange : RborderRange, false);
    }
    christmasRect->object->SetActive(IfChristmas);
    adLabel->SetActive(IfShowAdTxt);
}

void MoreApp::LoadSingleListData(Ref<BaseAdapter> ba, std::vector<std::shared_ptr<AppItem>>& list,
                                 EAppIconLayout layout, Vec2 margins, bool isMain) {
    if (!isMain && !IfShowSubList) return;
    const int apps = int(serverData->apps.size());
    // With no apps both lists stay empty.
    if (apps == 0) return;
    const int mainCount = int((IfRightFirst ? r_apps : l_apps).size());
    // The second list goes on after the main one: with ten apps and four in the main list it
    // starts at index 4. When the main list took them all, say three of three, min(3, 2) starts it
    // at index 2, so it repeats the last app instead of staying empty.
    const int first = isMain ? 0 : std::min(mainCount, apps - 1);
    const Ref<RectTransform> rect = ba->Get<RectTransform>();
    int capacity = 0;
    switch (layout) {
        case EAppIconLayout::ConstraitBetweenWidgets:
            // The list shifts by half the difference of its margins: 100 and 40 move it by -30.
            rect->SetAnchoredPosition({0, (margins.y - margins.x) / 2});
            // Only whole icons count. A height of 1080 with margins of 100 and 40 leaves 940, and
            // 940 / 215 rounds down to four icons. Margins that leave no room give a capacity of
            // zero or less, and the loop below then adds nothing.
            capacity = int(std::floor((CurAdaptedScreenSize().y - margins.x - margins.y) / AppItem::ICON_SIZE.y));
            break;
        case EAppIconLayout::Default:
            rect->SetAnchoredPosition({0, 0});
            capacity = Shared().ifPad ? kPadIcons : kPhoneIcons;
            break;
    }
    for (int at = first; int(list.size()) < capacity && at < apps; ++at) {
        list.push_back(MakeItem(serverData->apps[at], false));
    }
    ba->Init(AsItems(list), AdapterReloadType::Clear);
}

void MoreApp::LoadChristmasListData() {
    if (ChristmasLayout == EAppIconLayout::ConstraitBetweenWidgets) {
        const Rect safe = Screen::SafeArea();
        const Vec2 at = christmasRect->AnchoredPosition();
        // Anchored away from the left edge, the list moves in by the strip the safe area leaves
        // free on the right: a screen 2400 wide with a safe area from 100 to 2300 gives 100 + 2200
        // - 2400 = -100. Anchored at the left, it goes in by the left inset plus its own width.
        const float x = christmasRect->anchor.shares.min.x != 0 ? safe.min.x + safe.Width() - Screen::Width()
                                                                : safe.min.x + christmasRect->SizeDelta().x;
        christmasRect->SetAnchoredPosition({x, at.y});
        viewportSize = viewport->AnchoredPosition().y + Screen::Height() + viewport->SizeDelta().x;
    } else {
        christmasRect->SetSizeDelta(DefChristSize);
    }
    ChristmasList.clear();
    // MakeItem copies `viewportSize` into the item, so the layout above has to be settled before
    // this loop.
    for (const app& data : serverData->apps) ChristmasList.push_back(MakeItem(data, true));
    christmas->Init(AsItems(ChristmasList), AdapterReloadType::Clear);
    // The content is as tall as its column, and starts at the window's top.
    const Ref<LayoutGroup> column = christmas->Get<LayoutGroup>();
    // Without a layout group the icon's own height serves as the pitch: ten apps make 10 * 215 =
    // 2150.
    const float height = float(ChristmasList.size()) * (column ? column->pitch.y : AppItem::ICON_SIZE.y);
    christmas->Get<RectTransform>()->SetSizeDelta({AppItem::ICON_SIZE.x, height});
}

std::shared_ptr<MoreApp::AppItem> MoreApp::MakeItem(const app& data, bool christmasList) const {
    auto item = std::make_shared<AppItem>();
    item->serverData = serverData;
    item->itemData = data;
    item->rts_viewport = viewport;
    item->ifChristmas = christmasList;
    item->ifShowMoreappIcon = IfShowMoreAppIcon;
    item->viewportSize = viewportSize;
    item->leans = true;
    // Points at the run's shared sprite instead of copying it; the item reads it when it puts the
    // overlay on its view.
    item->overlay = &Shared().MoreAppSprite;
    item->onTap = [](AppItem& tapped) {
        // The view's name tells its place in the list.
        const std::string& view = tapped.iconBtn->object->Parent()->name;
        // Places are logged from one: a view whose name ends in "_3" is place 4. The name has to
        // end in its number, since stoi throws where it finds none.
        const int place = std::stoi(view.substr(view.rfind('_') + 1)) + 1;
        MyFlurry::LogEvent("开场右侧推荐列表推荐位置_" + std::to_string(place) + "_的点击次数");
        OpenAfterTheGate(tapped.itemData->link);
    };
    return item;
}

void MoreApp::AppInfoDVCallback(Ref<Object> go, const ListItem& t, int pos) {
    const std::shared_ptr<AppItem> item = t.As<AppItem>();
    // The view and index come before Init and LoadData: Init does nothing without a view, and the
    // index later decides which way the icon leans.
    item->Obj = go;
    item->index = pos;
    item->Init();
    item->LoadData(Shared().routineFactory);
}

void MoreApp::OnOrientationChanged() {
    const Rect safe = Screen::SafeArea();
    christmasRect->SetAnchoredPosition(
        {safe.min.x + safe.Width() - Screen::Width(), christmasRect->AnchoredPosition().y});
}

Vec2 MoreApp::CurAdaptedScreenSize() {
    // The first call fixes the size for the run, so later calls return it unchanged even if the
    // screen has turned since.
    std::optional<Vec2>& size = Shared().adaptedScreenSize;
    // Every canvas keeps its height and follows the screen's shape across.
    if (!size) size = Vec2(Canvas::kHeight * Screen::Width() / Screen::Height(), Canvas::kHeight);
    return *size;
}
