#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "platform/device.h"

enum class UserState { UnVerified = 0, Teenager = 1, Grownup = 2 };
enum class TodayState { NotAllowed = 0, Allowed = 1, Unlimited = 2 };
enum class GameState { Allowed = 0, Forbidden = 1 };

/// The days on which minors may play ("allowed") and may not ("dis"), each "MMdd".
struct DateSettings {
    std::vector<std::string> allowed, dis;

    /// Nothing for a text that is no such record.
    static std::optional<DateSettings> Parse(const std::string& json);
};

struct VerifyResult {
    int code = -1;  ///< 0 when the name and number were verified.
};

struct UserData {
    struct Date {
        int year = 0, month = 0, day = 0;
    };
    std::optional<Date> birthday;
    UserState state = UserState::UnVerified;
    int age = 0;
    TodayState todayState = TodayState::NotAllowed;
};

/// Asks the identity service; `done` hears, in a later frame, whether a whole answer came and what it said.
using IdentityAsk = std::function<void(const std::string& method, const std::string& path, std::string body,
                                       std::function<void(bool ok, const std::string& reply)> done)>;

/// The real-name and play-time check, for players in mainland China only: a grown-up plays freely once their name
/// and identity number have been verified; a minor plays only from 20:00 to 20:59 on permitted days.
/// The identity number is sent, scrambled, and never kept.
class IdVerifyHelper : public Entity {
public:
    static IdVerifyHelper& Instance();

    static constexpr const char* DIR = "tpdata";
    static constexpr const char* DateFile = "cpt_date";
    static constexpr const char* UserFile = "d";
    static constexpr const char* UpdateFile = "update";

    UserData user;
    std::optional<DateSettings> setting;
    std::string dir, lastCheckDate;
    /// How the service is reached; set by `DoInit` from the build's identity host unless a test set it first.
    IdentityAsk ask;

    Event<> OnStateChanged, OnAllowChanged;
    Event<GameState> OnGameStateChanged;
    Event<VerifyResult> OnVerify;

    GameState GetGameState() const { return gameState_; }
    void SetGameState(GameState state);

    /// Reads what was kept, and fetches the day's rules once a day. Does nothing outside mainland China.
    void DoInit();
    /// Every frame: the evening hour, and a new day at midnight.
    void DoTick();
    void CheckDate();
    void DoVerify(const std::string& id, const std::string& name);

    /// Whether the check applies to this player at all.
    bool Active() const { return active_; }

private:
    void ApplyBirthday(const std::string& text);
    void FetchDateRules();
    void OnVerifyReply(bool ok, const std::string& reply);
    void Write(const char* file, const std::string& text) const;
    std::optional<std::string> Read(const char* file) const;
    bool BirthdayPassed18(platform::LocalTime now) const;

    GameState gameState_ = GameState::Allowed;
    bool active_ = false;
    long checkedDay_ = 0;
};
