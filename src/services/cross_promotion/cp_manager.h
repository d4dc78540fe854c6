#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "services/promotion/icon_cache.h"

/// Fetches the promotion's configuration, feeds the pages their icons three at a time, and opens the detail page
/// and the parents' page over the title. It stays for the whole run.
class CPManager : public Component {
public:
    static constexpr std::size_t MAX_THREADS = 3;

    /// One icon as the pages use it, shared by every page that shows it.
    class IconItem {
    public:
        std::string id;  ///< Its address.
        Event<> OnLoaded;
        Sprite sprite;  ///< Empty until it is here.
        LocalFileManager::CachedFile* cachedFile = nullptr;

        bool IsReady() const { return isReady; }
        bool Check() const { return isReady; }
        /// Calls `callback` now when the icon is here, else once it arrives.
        void WhenLoaded(const CallBack<>& callback);

    private:
        friend class CPManager;
        void Start(Owner owner);
        /// Ready, or its download failed: either way its place in the pool is free.
        bool Done() const { return isReady || (cachedFile && cachedFile->failed); }

        bool isReady = false;
    };

    std::deque<IconItem*> iconQueue;
    std::map<std::string, std::unique_ptr<IconItem>, std::less<>> icons;
    std::vector<IconItem*> workingPool;
    Ref<Object> cPDetail, forParents;

    /// The last manager made, or nothing.
    static Ref<CPManager> Instance();

    /// Asks the server for the configuration, when the build names one: without a host it does nothing.
    void DoInit();
    /// The item for `iconUrl`; a new one waits its turn to load.
    IconItem& AppendIcon(const std::string& iconUrl);
    /// An icon the game carries itself: here at once, and never fetched.
    void KeepIcon(const std::string& iconUrl, Sprite sprite);
    /// Opens the detail page, made the first time and brought to the front after.
    void ShowRecDetail();
    /// Opens the parents' page, made the first time and brought to the front after.
    void ShowParent();
    /// Answers yes at once: no question is asked.
    void ShowParentVerify(const CallBack<bool>& checkedCallback);
    /// Leaves the game for a store or web page, once a grown-up has answered the parental gate.
    void OpenStoreLink(const std::string& link);
    /// Does `leave` once a grown-up has answered the parental gate.
    void AskAGrownUp(std::function<void()> leave);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine Download();
    void LogEvent(const std::string& name);
    /// Made from `path` under the manager the first time; brought in front of its siblings after.
    Ref<Object> Page(Ref<Object>& page, std::string_view path);

    Ref<Object> gate;
};

/// The promotion's views leave the game this way: through the manager's parental gate. Without a manager nothing
/// opens.
void OpenAfterTheGate(const std::string& link);
void OpenAfterTheGate(std::function<void()> leave);
