/*
 * Fetches the promotion's configuration, loads icons a few at a time and puts the parental gate
 * before store links. DoInit starts Download, which hands the reply to the shared configuration.
 * Pages ask for icons through AppendIcon; Update moves new items from `iconQueue` to `workingPool`
 * and starts them, and listeners hear when each arrives. `icons` owns the items, while the queue,
 * the pool and the pages hold plain pointers, so an entry must not be erased while they use it.
 * Instance is empty until a manager's Awake has run.
 */
#include "services/cross_promotion/cp_manager.h"

#include <fmt/core.h>
#include <utility>

#include "core/app/dont_destory.h"
#include "engine/base/random.h"
#include "engine/content/template.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_detail.h"
#include "services/native/vexa_utils.h"
#include "services/parents/for_parents.h"
#include "services/parents/parent_verify.h"

REGISTER(CPManager);

namespace {

constexpr double kPatienceSeconds = 20;

struct Managers {
    Ref<CPManager> instance;
};

}  // namespace

void CPManager::IconItem::WhenLoaded(const CallBack<>& callback) {
    if (isReady) return callback();
    OnLoaded.AppendOnce(callback.GetListener());
}

void CPManager::IconItem::Start(Owner owner) {
    // The file is kept so that Done can see its `failed` flag and free the place in the pool.
    cachedFile = &LocalFileManager::Instance().Get(id);
    cachedFile->GetIcon({owner, [this](Sprite icon) {
                             // The sprite and the flag are set before the listeners are told,
                             // since they read `sprite` from the item.
                             sprite = std::move(icon);
                             isReady = true;
                             OnLoaded();
                         }});
}

Ref<CPManager> CPManager::Instance() {
    return PerRun<Managers>().instance;
}

void CPManager::Awake() {
    object->KeepAcrossScenes();
    PerRun<Managers>().instance = this;
}

void CPManager::Start() {
    CPNSData::OnLogEvent().Add(this, &CPManager::LogEvent);
}

void CPManager::LogEvent(const std::string& name) {
    LogDebug("Log:{}", name);
    // The manager itself listens, so a count of one means that nobody else is there to record the
    // event.
    if (CPNSData::OnLogEvent().LiveListeners().size() == 1) {
        LogError("listen to CPNSData::OnLogEvent and record its events with the game's analytics");
    }
}

void CPManager::DoInit() {
    if (Engine::Host().settings.crossPromoHost.empty()) return;
    Run(Download(), "download");
}

Routine CPManager::Download() {
    const platform::BuildSettings& settings = Engine::Host().settings;
    const std::string query = fmt::format("/cpv2/config?id={}&p={}&r={}", settings.appId, "ios", Random::Real(0, 1));
    // The answer's callback shares ownership of this slot, so it can still write there if the
    // routine has gone. The optional stays empty until an answer comes, whether good or failed.
    auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
    Engine::Host().http.Send(
        {.url = platform::ServiceUrl(settings.crossPromoHost, query), .timeoutSeconds = kPatienceSeconds},
        [reply](const platform::HttpResponse& response) { *reply = response; });
    co_await Until([answer = reply.get()] { return answer->has_value(); });
    if (!(*reply)->ok) {
        LogWarning("the promotion's configuration did not come: {}", (*reply)->error);
        co_return;
    }
    CPNSData::config().Parse((*reply)->bytes);
}

CPManager::IconItem& CPManager::AppendIcon(const std::string& iconUrl) {
    // A new address makes an empty entry here, which is filled and queued below. A known one is
    // returned as it is, so an address is queued only once.
    std::unique_ptr<IconItem>& item = icons[iconUrl];
    if (!item) {
        item = std::make_unique<IconItem>();
        item->id = iconUrl;
        iconQueue.push_back(item.get());
    }
    return *item;
}

void CPManager::KeepIcon(const std::string& iconUrl, Sprite sprite) {
    std::unique_ptr<IconItem>& item = icons[iconUrl];
    if (!item) item = std::make_unique<IconItem>();
    item->id = iconUrl;
    item->sprite = std::move(sprite);
    // An item still waiting in the queue is now ready, and Update will take it out without
    // starting a download.
    item->isReady = true;
    item->OnLoaded();
}

void CPManager::Update() {
    // Of five new icons three start at once, and the other two wait for places freed by the erase
    // below, so for a later Update at the earliest.
    while (workingPool.size() < MAX_THREADS && !iconQueue.empty()) {
        IconItem* item = iconQueue.front();
        iconQueue.pop_front();
        workingPool.push_back(item);
        if (!item->isReady) item->Start(this);
    }
    // A failed icon leaves the pool too, or three failures would block the queue for good.
    std::erase_if(workingPool, [](const IconItem* item) { return item->Done(); });
}

Ref<Object> CPManager::Page(Ref<Object>& page, std::string_view path) {
    if (!page) {
        // `page` refers to the caller's member, so the page made here is the one found by the next
        // call.
        page = Instantiate(Template::Load(std::string(path)), object);
    } else {
        page->SetSiblingIndex(int(object->ChildList().size()) - 1);
    }
    return page;
}

void CPManager::ShowRecDetail() {
    Page(cPDetail, "cp/recdetail")->Get<CPDetail>()->Show();
}

void CPManager::ShowParent() {
    Page(forParents, "cp/forParents")->Get<ForParents>()->Show();
}

void CPManager::ShowParentVerify(const CallBack<bool>& checkedCallback) {
    checkedCallback(true);
}

void CPManager::OpenStoreLink(const std::string& link) {
    // The link is copied into the callback, because the answer may come after the caller's string
    // has gone.
    AskAGrownUp([link] { VexaUtils::OpenInStore(link); });
}

void CPManager::AskAGrownUp(std::function<void()> leave) {
    DontDestory::PlayClickSound();
    Page(gate, "cp/parentVerify")->Get<ParentVerify>()->Show({this, [leave = std::move(leave)](bool passed) {
                                                                  if (passed) leave();
                                                              }});
}

void OpenAfterTheGate(const std::string& link) {
    // The lambda selects the overload that takes a function, so this does not call itself.
    OpenAfterTheGate([link] { VexaUtils::OpenInStore(link); });
}

void OpenAfterTheGate(std::function<void()> leave) {
    if (const Ref<CPManager> manager = CPManager::Instance()) return manager->AskAGrownUp(std::move(leave));
    LogWarning("no parental gate here: the store stays shut");
}
