#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/http.h"
#include "services/polls/poll_bundle.h"

namespace LumoWorldVote {

/// The current poll as the vote service describes it, and as the device keeps it.
struct VoteConfig {
    int status = 0;  ///< 1 while the poll is open.
    int id = 0;
    std::string ab;  ///< Where its pictures are.
    int size = 0;
    int w = 0, h = 0;      ///< One answer's cell.
    float sw = 0, sh = 0;  ///< Between the cells.
    int options = 0;       ///< The answers, numbered from 1.

    /// Fields that are missing keep these values. Throws on a text that is no JSON object, or a field of another kind.
    static VoteConfig Parse(std::string_view text);
};

/// The one poll of the vote service: fetched at the title, kept on the device with whether it was answered, and
/// offered while it is open and unanswered. Nothing is asked twice in a run.
class VoteManager {
public:
    static constexpr std::string_view KEY = "lm_vote";
    static constexpr std::string_view DIR = "vote/";

    static VoteManager& Instance();
    ~VoteManager();

    /// The first call reads the stored poll and asks for the current one; later calls do nothing.
    void Init();
    /// Answers the current poll with answer `id`, 1 to n. An answered poll takes no second answer.
    void DoVote(int id);

    bool Voted() const { return voted; }
    const std::optional<VoteConfig>& Config() const { return voteConfig; }
    const std::shared_ptr<PollBundle>& Ab() const { return ab; }
    bool Ready() const { return ready; }

    Event<> OnReady, ShowVote, OnVoted;

private:
    void LoadStored();
    void RequestCurrent();
    void Settle(const std::string& reply);
    void SetVoted(bool answered);
    static std::string FolderOf(std::string_view id);

    bool inited = false;
    bool voted = false;
    std::optional<VoteConfig> voteConfig;
    std::string dir;
    std::shared_ptr<PollBundle> ab;
    bool ready = false;
    platform::HttpTicket configReq = 0, abReq = 0, voteReq = 0;
};

}  // namespace LumoWorldVote
