/*
 * Fetches the current poll, remembers on the device which one it is and whether it was answered,
 * and sends the answer. Init loads the stored poll and then requests the current one; Settle
 * compares the two by id, starts afresh for a new id, and loads the picture bundle if the poll is
 * open and unanswered. When the bundle is there, OnReady tells the button and the panel, which
 * call back through ShowVote and DoVote. The order matters: the stored poll has to be in place
 * before the reply is compared with it.
 */
#include "services/polls/vote_manager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/plain_file.h"

namespace LumoWorldVote {
namespace {

constexpr std::string_view kResultKey = "lm_vote_RESULT";
constexpr std::size_t kLargestConfig = 64 << 10;
constexpr double kPatienceSeconds = 20;

// A missing key leaves the default untouched, while a value of the wrong kind, such as a string
// for a number, makes get throw.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& into) {
    if (json.contains(key)) into = json.at(key).get<T>();
}

platform::SettingsStore& Store() {
    return Engine::Host().store;
}

std::string ServiceUrl(std::string_view path) {
    return platform::ServiceUrl(Engine::Host().settings.pollHost, path);
}

}  // namespace

VoteConfig VoteConfig::Parse(std::string_view text) {
    // Malformed text throws here too; LoadStored and Settle both catch it and log.
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("the poll is no JSON object");
    VoteConfig config;
    Read(json, "status", config.status);
    Read(json, "id", config.id);
    Read(json, "ab", config.ab);
    Read(json, "size", config.size);
    Read(json, "w", config.w);
    Read(json, "h", config.h);
    Read(json, "sw", config.sw);
    Read(json, "sh", config.sh);
    Read(json, "options", config.options);
    return config;
}

VoteManager& VoteManager::Instance() {
    return PerRun<VoteManager>();
}

VoteManager::~VoteManager() {
    // The handlers of these requests capture `this`, so none may run after the manager is gone.
    // Each handler sets its ticket back to 0 first, which leaves just the requests still under way
    // to cancel.
    for (const platform::HttpTicket ticket : {configReq, abReq, voteReq}) {
        if (ticket) Engine::Host().http.Cancel(ticket);
    }
}

void VoteManager::Init() {
    // exchange returns the old value: false on the first call, true on later ones.
    if (std::exchange(inited, true)) return;
    LoadStored();
    RequestCurrent();
}

// For id "7" this is the data folder followed by "/vote/vote7/".
std::string VoteManager::FolderOf(std::string_view id) {
    return fmt::format("{}/{}vote{}/", Engine::Host().device.dataFolder, DIR, id);
}

void VoteManager::LoadStored() {
    const std::string stored = Store().GetString(KEY);
    if (stored.empty()) return;
    voted = Store().GetInt(kResultKey) == 1;
    dir = FolderOf(stored);
    std::error_code error;
    // Without its folder the poll has no config, so voteConfig stays empty and Settle will treat
    // the service's next poll as new, clearing the answered flag.
    if (!std::filesystem::is_directory(dir, error)) {
        Store().SetString(KEY, "");
        return;
    }
    try {
        // At most 64 KiB are accepted. If the file is absent or unreadable, voteConfig stays
        // empty, with the same effect as a missing folder.
        const std::optional<std::string> text = platform::ReadPlainFile(dir + "config", kLargestConfig);
        if (text) voteConfig = VoteConfig::Parse(*text);
    } catch (const std::exception& fault) {
        LogWarning("the stored poll cannot be read: {}", fault.what());
    }
}

void VoteManager::RequestCurrent() {
    // Without a host there is no poll, and nothing is asked.
    if (Engine::Host().settings.pollHost.empty()) return;
    const std::string query = fmt::format("/vote/config?id={}&p=android", Engine::Host().settings.appId);
    configReq = Engine::Host().http.Send({.url = ServiceUrl(query), .timeoutSeconds = kPatienceSeconds},
                                         [this](const platform::HttpResponse& response) {
                                             configReq = 0;
                                             if (!response.ok) return LogWarning("error {}", response.error);
                                             LogDebug("{}", response.bytes);
                                             Settle(response.bytes);
                                         });
}

void VoteManager::Settle(const std::string& reply) {
    try {
        // Parsed into a local first, so a bad reply throws before the stored poll or the answered
        // flag is touched.
        const VoteConfig current = VoteConfig::Parse(reply);
        // An answer belongs to one id. If poll 4 was answered and the reply brings poll 5, the
        // flag goes back to 0 and poll 5 is stored; if it brings 4 again, the flag stays.
        if (!voteConfig || current.id != voteConfig->id) {
            SetVoted(false);
            voteConfig = current;
            const std::string id = std::to_string(current.id);
            Store().SetString(KEY, id);
            dir = FolderOf(id);
            std::filesystem::create_directories(dir);
            platform::ReplaceFile(dir + "config", reply);
        }
    } catch (const std::exception& fault) {
        return LogWarning("the poll cannot be settled: {}", fault.what());
    }
    // A poll kept from an earlier run stays in force while the service hands out the same id.
    if (voteConfig->status != 1 || voted) return;
    abReq = PollBundles::Load(voteConfig->ab, [this](std::shared_ptr<PollBundle> bundle) {
        abReq = 0;
        // Without a bundle the manager does not become ready in this run, so neither button nor
        // panel offers the poll.
        if (!bundle) return;
        // The bundle and the flag are set before the event, because the listeners read Ab() and
        // Config() as soon as they are called.
        ab = std::move(bundle);
        ready = true;
        OnReady();
    });
}

void VoteManager::SetVoted(bool answered) {
    voted = answered;
    Store().SetInt(kResultKey, answered ? 1 : 0);
}

void VoteManager::DoVote(int id) {
    if (voted || !voteConfig) return;
    // Marked before the request goes out, so a second tap during the wait is refused above. A
    // failed reply takes the mark back.
    SetVoted(true);
    // Fired without waiting for the reply, so that the panel can thank the player at once.
    OnVoted();
    // Answer 2 to poll 7 gives {"id":7,"key":2}.
    const std::string body = fmt::format(R"({{"id":{},"key":{}}})", voteConfig->id, id);
    voteReq = Engine::Host().http.Send({.method = "POST",
                                        .url = ServiceUrl("/vote/sbt"),
                                        .contentType = "application/json",
                                        .body = body,
                                        .timeoutSeconds = kPatienceSeconds},
                                       [this](const platform::HttpResponse& response) {
                                           voteReq = 0;
                                           if (response.ok) return LogDebug("上传成功.服务器返回 {}", response.bytes);
                                           // Not counted: the button comes back with the next room change.
                                           SetVoted(false);
                                           LogWarning("the vote did not go: {}", response.error);
                                       });
}

}  // namespace LumoWorldVote
