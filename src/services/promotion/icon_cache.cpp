/*
 * Fetches icons from the web, keeps them as files and remembers them in an index for later runs.
 * LocalFileManager hands out one entry per address, and the entry's first GetIcon puts it in
 * DownloadManager's queue. When its turn comes, DoLoad sends the request and Downloaded stores the
 * file, decodes it, frees the place in the queue, calls the waiting listeners and has the index
 * rewritten. DoInit reads that index back, so icons listed there are ready without a download.
 */
#include "services/promotion/icon_cache.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/plain_file.h"

namespace {

constexpr std::size_t kLargestIndex = 1 << 20;

std::string DataFolder() {
    return Engine::Host().device.dataFolder + "/";
}

// Writes the length first, seven bits to a byte, lowest bits first, with the top bit set while
// more bytes follow. A length of 300 becomes 0xAC 0x02: 44 with the top bit set, then 2, and 44 +
// 2 * 128 is 300.
void WriteString(std::string& into, std::string_view text) {
    for (std::size_t length = text.size();; length >>= 7) {
        const auto low = static_cast<unsigned char>(length & 0x7f);
        if (length < 0x80) {
            into += static_cast<char>(low);
            break;
        }
        into += static_cast<char>(low | 0x80);
    }
    into += text;
}

/// One string of the index, or nothing when the bytes at `at` are no whole one.
std::optional<std::string> ReadString(std::string_view bytes, std::size_t& at) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts run 0, 7, 14, 21, 28, so a length of more than five bytes is refused.
        if (at >= bytes.size() || shift > 28) return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        length |= std::size_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
    }
    // Compared with what is left, because `at + length` could overflow; `at` is never beyond the
    // end here.
    if (length > bytes.size() - at) return std::nullopt;
    std::string text(bytes.substr(at, length));
    at += length;
    return text;
}

}  // namespace

void LoadableItem::LoadedInternal() {
    // Empty unless DownloadManager started the item.
    if (OnLoaded) OnLoaded(*this);
}

DownloadManager& DownloadManager::Instance() {
    return PerRun<DownloadManager>();
}

void DownloadManager::Add(LoadableItem& item) {
    if (loading.size() >= MAX_THREADS) {
        // The manager holds bare pointers and owns nothing, so an item must outlive its wait and
        // its load.
        queue.push_back(&item);
        return;
    }
    Start(item);
}

void DownloadManager::Start(LoadableItem& item) {
    // Listed and given its OnLoaded before DoLoad, so that even a load ending inside that call
    // gives its place back.
    loading.push_back(&item);
    item.OnLoaded = [this](LoadableItem& loaded) { Loaded(loaded); };
    item.DoLoad();
}

void DownloadManager::Loaded(LoadableItem& item) {
    item.OnLoaded = nullptr;
    std::erase(loading, &item);
    std::erase(queue, &item);
    if (queue.empty()) return;
    // Refers to the item itself, not to its slot in the queue, so it outlives the pop. One load
    // ended, so one may start: of five items added, the fourth starts when one of the first three
    // ends.
    LoadableItem& next = *queue.front();
    queue.pop_front();
    Start(next);
}

LocalFileManager::CachedFile::~CachedFile() {
    // The reply's callback holds `this`, so a request still under way must not outlive the entry.
    // Zero means there is none.
    if (ticket) Engine::Host().http.Cancel(ticket);
}

void LocalFileManager::CachedFile::GetIcon(CallBack<Sprite> onSpriteLoaded) {
    if (state == IconState::READY) return onSpriteLoaded(iconSpr);
    listeners.push_back(std::move(onSpriteLoaded));
    if (state != IconState::NOT_START) return;
    // Set before queueing, so that further calls while the icon is on its way only add listeners
    // and never queue the entry twice.
    state = IconState::LOADING;
    DownloadManager::Instance().Add(*this);
}

void LocalFileManager::CachedFile::DoLoad() {
    std::error_code error;
    std::filesystem::create_directories(LocalFileManager::Instance().Folder(), error);
    local = NameOf(remote);
    localFile = LocalFileManager::Instance().Folder() + local;
    // An older file under this name goes first, so a failed download leaves no stale picture
    // behind.
    std::filesystem::remove(localFile, error);
    // Only the web: an address from a server's reply could name anything.
    if (!remote.starts_with("http://") && !remote.starts_with("https://")) {
        // Posted, not called, since a direct call would re-enter DownloadManager while its Start
        // is still running.
        return Engine::Host().replies.Post([this] { Failed("it is no web address"); });
    }
    ticket = Engine::Host().http.Send({.url = remote, .sizeLimit = kLargestIcon},
                                      [this](const platform::HttpResponse& response) { Downloaded(response); });
}

void LocalFileManager::CachedFile::Downloaded(const platform::HttpResponse& response) {
    ticket = 0;
    if (!response.ok) return Failed(response.error);
    try {
        platform::ReplaceFile(localFile, response.bytes);
    } catch (const std::exception& fault) {
        return Failed(fault.what());
    }
    // Decodes what was written and not the reply in memory, so the check covers the very file that
    // later runs will read.
    if (!LoadFromLocal()) {
        std::error_code error;
        std::filesystem::remove(localFile, error);
        return Failed("the reply is no picture");
    }
    // Ready before anyone is told: a listener that calls GetIcon again is answered at once, and
    // WriteIndex lists only ready entries.
    state = IconState::READY;
    LoadedInternal();
    // The list is emptied before the calls, so each listener is called once.
    for (const CallBack<Sprite>& listener : std::exchange(listeners, {})) listener(iconSpr);
    LocalFileManager::Instance().Add(*this);
}

/// Stays LOADING for the rest of the run, so it is not tried again until the next; its place in the queue is free.
void LocalFileManager::CachedFile::Failed(std::string_view why) {
    LogWarning("could not download file {} : {}", remote, why);
    failed = true;
    LoadedInternal();
}

bool LocalFileManager::CachedFile::LoadFromLocal() {
    std::optional<std::string> bytes;
    try {
        bytes = platform::ReadPlainFile(localFile, kLargestIcon);
    } catch (const std::exception&) {
        return false;
    }
    if (!bytes) return false;
    Image image = Image::Decode(*bytes);
    if (image.width == 0 || image.height == 0) return false;
    iconSpr = Sprite(std::make_shared<Texture>(std::move(image)));
    return true;
}

LocalFileManager& LocalFileManager::Instance() {
    LocalFileManager& manager = PerRun<LocalFileManager>();
    manager.DoInit();
    return manager;
}

std::string LocalFileManager::Folder() const {
    return DataFolder() + std::string(CACHE_DIR);
}

void LocalFileManager::DoInit() {
    if (std::exchange(inited, true)) return;
    file = DataFolder() + std::string(FILE);
    std::optional<std::string> bytes;
    try {
        bytes = platform::ReadPlainFile(file, kLargestIndex);
    } catch (const std::exception& fault) {
        LogWarning("the icon index {} cannot be read: {}", file, fault.what());
    }
    if (!bytes) return;

    bool whole = true;
    for (std::size_t at = 0; at < bytes->size();) {
        // The two are read in the order written here, name and then address, as WriteIndex puts
        // them down.
        const std::optional<std::string> local = ReadString(*bytes, at), remote = ReadString(*bytes, at);
        // The name must be the one the address gives, so a record can only lead to its own file. A
        // repeated address also ends the reading.
        if (!local || !remote || *local != NameOf(*remote) || cachedFiles.contains(*remote)) {
            whole = false;  // Cut off or spoilt: what came before it stands.
            break;
        }
        auto entry = std::make_unique<CachedFile>();
        entry->remote = *remote;
        entry->local = *local;
        entry->localFile = Folder() + *local;
        entry->state = IconState::READY;
        if (!entry->LoadFromLocal()) {
            whole = false;
            // Here the record itself was whole and `at` is already at the next one, so reading can
            // go on; only the picture is missing or unreadable.
            continue;
        }
        cachedFiles.emplace(entry->remote, entry.get());
        entries.push_back(std::move(entry));
    }
    // Rewritten so that the next run does not meet the dropped records again.
    if (!whole) WriteIndex();
}

LocalFileManager::CachedFile& LocalFileManager::Get(const std::string& link) {
    if (const auto found = cachedFiles.find(link); found != cachedFiles.end()) return *found->second;
    auto entry = std::make_unique<CachedFile>();
    entry->remote = link;
    CachedFile& made = *entry;
    // The map only points; `entries` owns. Each entry has its own allocation, so pointers and
    // returned references hold as the vector grows.
    cachedFiles.emplace(link, entry.get());
    entries.push_back(std::move(entry));
    return made;
}

void LocalFileManager::Add(CachedFile& cachedFile) {
    if (!cachedFiles.contains(cachedFile.remote)) Get(cachedFile.remote);
    WriteIndex();
}

void LocalFileManager::WriteIndex() const {
    std::string bytes;
    for (const auto& entry : entries) {
        // Entries still loading, failed or never asked for have no checked file to list.
        if (entry->state != IconState::READY) continue;
        WriteString(bytes, entry->local);
        WriteString(bytes, entry->remote);
    }
    try {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        platform::ReplaceFile(file, bytes);
    } catch (const std::exception& fault) {
        // A failed write is only logged: this run keeps its icons in memory.
        LogWarning("the icon index {} cannot be written: {}", file, fault.what());
    }
}

std::string LocalFileManager::NameOf(std::string_view remote) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(remote.data(), remote.size(), digest, &length, EVP_sha1(), nullptr);
    std::string name;
    // Two digits for each byte keep the length fixed: 0x0a gives "0a", not "a".
    for (unsigned int i = 0; i < length; ++i) name += fmt::format("{:02x}", digest[i]);
    return name;
}

void LumoFMKUtils::Init() {
    // The first use reads the index, so calling this early spares the first icon request that
    // work.
    LocalFileManager::Instance();
}
