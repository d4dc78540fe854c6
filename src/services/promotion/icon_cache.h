#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/http.h"

/// Anything that the download queue loads.
class LoadableItem {
public:
    virtual ~LoadableItem() = default;
    /// Starts the load. However it ends, `LoadedInternal` gives the item's place in the queue back.
    virtual void DoLoad() = 0;

    std::function<void(LoadableItem&)> OnLoaded;

protected:
    void LoadedInternal();
};

/// Runs at most three loads at a time; the rest wait their turn, first come first served.
class DownloadManager {
public:
    static constexpr std::size_t MAX_THREADS = 3;
    static DownloadManager& Instance();

    void Add(LoadableItem& item);
    std::size_t Loading() const { return loading.size(); }
    std::size_t Waiting() const { return queue.size(); }

private:
    void Start(LoadableItem& item);
    void Loaded(LoadableItem& item);

    std::vector<LoadableItem*> loading;
    std::deque<LoadableItem*> queue;
};

enum class IconState { NOT_START, LOADING, READY };

/// The icons of our other games, each fetched once and then kept in the data folder for every later run.
/// A file is named by the SHA-1 of its address; the index lists the icons that are whole.
class LocalFileManager {
public:
    static constexpr std::string_view FILE = "promos/data.dat";
    static constexpr std::string_view CACHE_DIR = "promos/icons/";
    static constexpr std::size_t kLargestIcon = 2 << 20;

    class CachedFile : public LoadableItem {
    public:
        ~CachedFile() override;
        /// With the icon: at once when it is here, else when it arrives. A download that fails calls nobody.
        void GetIcon(CallBack<Sprite> onSpriteLoaded);
        void DoLoad() override;

        std::string remote;
        std::string local;
        Sprite iconSpr;
        IconState state = IconState::NOT_START;
        bool failed = false;  ///< Its download failed this run: it stays LOADING, and nobody is called.

    private:
        friend class LocalFileManager;
        /// Decodes the file; false when it is missing or no picture.
        bool LoadFromLocal();
        void Downloaded(const platform::HttpResponse& response);
        void Failed(std::string_view why);

        std::string localFile;
        std::vector<CallBack<Sprite>> listeners;
        platform::HttpTicket ticket = 0;
    };

    /// Reads the index on first use.
    static LocalFileManager& Instance();

    /// Reads the index, once: records before the first bad one are kept, and those without a picture dropped.
    void DoInit();
    /// The entry for `link`, made when there is none yet. Starts nothing.
    CachedFile& Get(const std::string& link);
    /// Puts the entry in and writes the index anew.
    void Add(CachedFile& cachedFile);

    /// The file name for an address: 40 lower-case hexadecimal digits.
    static std::string NameOf(std::string_view remote);

private:
    void WriteIndex() const;
    std::string Folder() const;

    std::string file;
    bool inited = false;
    std::vector<std::unique_ptr<CachedFile>> entries;  // In the order they became known.
    std::map<std::string, CachedFile*, std::less<>> cachedFiles;
};

/// Sets the icon cache up when the game starts.
struct LumoFMKUtils {
    static void Init();
};
