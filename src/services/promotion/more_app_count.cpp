/*
 * Fills one row of icons from the app-information server's list. Start runs StartUp, which waits
 * for FetchPromoList and calls LoadIcons only once `ready` is set. LoadIcons gives each shown app
 * an item and a view, and the item fetches its icon on the shared routine runner.
 */
#include "services/promotion/more_app_count.h"

#include "core/app/dont_destory.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "services/cross_promotion/cp_manager.h"

REGISTER(MoreAppCount);

MoreAppCount::Statics& MoreAppCount::Shared() {
    return PerRun<Statics>();
}

void MoreAppCount::Describe(Fields& fields) {
    FIELDS(m_ifShowMoreAppIcon, showappIconCount, moreAppTf, icon);
}

void MoreAppCount::Check(Problems& problems) const {
    problems.Require(moreAppTf && moreAppTf->Find("Content"), "needs moreAppTf with a \"Content\" below it");
}

void MoreAppCount::Awake() {
    Shared().routineFactory = this;
}

void MoreAppCount::Start() {
    Run(StartUp());
}

Routine MoreAppCount::StartUp() {
    Statics& shared = Shared();
    bool ready = false;
    co_await FetchPromoList(&shared, Engine::Host().settings.appInfoHost, "/appinfo/getUnityInfo/", m_ifShowMoreAppIcon,
                            &serverData, &ready);
    if (ready) LoadIcons();
}

void MoreAppCount::LoadIcons() {
    // A panel made since may be hidden, and run nothing.
    Shared().routineFactory = this;
    const Ref<Object> content = moreAppTf->Find("Content");
    const std::vector<Ref<Object>> placed = content->Children();
    const int apps = int(serverData->apps.size());
    // Views already placed set the limit, and `showappIconCount` counts only when there are none:
    // ten apps show three icons on three placed views, or four on copies at the default count.
    // Placed views beyond the number of apps are left as they are.
    const int shown = std::min(apps, placed.empty() ? showappIconCount : int(placed.size()));
    for (int at = 0; at < shown; ++at) {
        auto item = std::make_shared<AppItem>();
        item->serverData = serverData;
        item->itemData = serverData->apps[at];
        item->ifShowMoreappIcon = m_ifShowMoreAppIcon;
        item->overlay = &Shared().MoreAppSprite;
        item->onTap = [](AppItem& tapped) { OpenAfterTheGate(tapped.itemData->link); };
        const Ref<Object> view = placed.empty() ? Instantiate(icon, content) : placed[at];
        view->SetParent(content);
        view->SetLocalScale(1);
        view->SetActive(true);
        item->Obj = view;
        item->Init();
        item->LoadData(Shared().routineFactory);
        // Keeps the item alive once its icon routine has ended, because the button's handler holds
        // it only weakly.
        items.push_back(std::move(item));
    }
}
