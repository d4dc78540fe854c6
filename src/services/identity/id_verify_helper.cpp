/*
 * Decides whether the player may play now, from a verified birthday, the rules of play and the
 * local clock. DoInit reads the kept files and fetches rules if today's are lacking; DoVerify
 * sends a name and number, and OnVerifyReply keeps the birthday that comes back. Both ways lead
 * through ApplyBirthday to CheckDate, which settles the day, while DoTick settles the hour.
 * Listeners hear of the results through callbacks. DoInit has to come before DoVerify, since it
 * sets up `ask` and `dir`.
 */
#include "services/identity/id_verify_helper.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/plain_file.h"
#include "services/identity/identity_web.h"
#include "services/identity/scramble.h"
#include "services/native/locale_utils.h"

namespace {

constexpr int kAdultYears = 18;
constexpr int kEveningHour = 20;
constexpr int kShortestName = 2, kLongestName = 6;
constexpr std::size_t kMostFileBytes = 64 << 10;
constexpr const char* kVerifyPath = "/idverify/verify.do";
constexpr const char* kDatePath = "/idverify/get_date.do";

using namespace std::chrono;

platform::LocalTime Now() {
    return Engine::Host().device.Now();
}

long DayOf(platform::LocalTime time) {
    // The local time is counted as if it were UTC, so days turn at local midnight: 86399 gives day
    // 0 and 86400 day 1.
    return static_cast<long>(floor<days>(sys_seconds(seconds(time))).time_since_epoch().count());
}

year_month_day DateOf(platform::LocalTime time) {
    return year_month_day(floor<days>(sys_seconds(seconds(time))));
}

int HourOf(platform::LocalTime time) {
    const sys_seconds at{seconds(time)};
    // The seconds since midnight, cut to whole hours: 20:59:59 gives 20.
    return static_cast<int>(duration_cast<hours>(at - floor<days>(at)).count());
}

/// "yyyyMMdd".
std::string DateText(platform::LocalTime time) {
    const year_month_day date = DateOf(time);
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

/// "MMdd".
std::string MonthDayText(platform::LocalTime time) {
    // Drops the year: "20240607" becomes "0607", the form that CheckDate looks for in the lists.
    return DateText(time).substr(4);
}

/// "yyyyMMddHHmmss".
std::string StampText(platform::LocalTime time) {
    const sys_seconds at{seconds(time)};
    const hh_mm_ss clock{at - floor<days>(at)};
    return fmt::format("{}{:02}{:02}{:02}", DateText(time), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

/// "MM/dd/yyyy" of a real day, else nothing.
std::optional<UserData::Date> ReadBirthday(const std::string& text) {
    static const std::regex kPattern(R"([01]\d/[0-3]\d/[12]\d{3})");
    // Matching first fixes the positions used below: in "06/15/2010" the month is at 0, the day at
    // 3 and the year at 6. It also keeps std::stoi from throwing.
    if (!std::regex_match(text, kPattern)) return std::nullopt;
    const UserData::Date date{std::stoi(text.substr(6, 4)), std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2))};
    const year_month_day day{year(date.year), month(date.month), std::chrono::day(date.day)};
    // The pattern lets through days that do not exist, such as "02/30/2010"; they are refused
    // here.
    if (!day.ok()) return std::nullopt;
    return date;
}

bool IsIdNumber(const std::string& id) {
    static const std::regex kPattern(R"(\d{17}[\dxX])");
    return std::regex_match(id, kPattern);
}

}  // namespace

// Reads the two lists of days. A list that is absent or null stays empty, so "{}" is a valid
// answer with no special days, but a list of the wrong type refuses the whole text and the caller
// keeps its earlier rules.
std::optional<DateSettings> DateSettings::Parse(const std::string& json) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends at
    // the next test.
    const auto parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    DateSettings settings;
    for (auto [key, list] : {std::pair{"allowed", &settings.allowed}, std::pair{"dis", &settings.dis}}) {
        const auto found = parsed.find(key);
        if (found == parsed.end() || found->is_null()) continue;
        if (!found->is_array()) return std::nullopt;
        for (const auto& date : *found) {
            if (!date.is_string()) return std::nullopt;
            list->push_back(date.get<std::string>());
        }
    }
    return settings;
}

IdVerifyHelper& IdVerifyHelper::Instance() {
    return PerRun<IdVerifyHelper>();
}

void IdVerifyHelper::SetGameState(GameState state) {
    // DoTick calls this in every frame, so listeners must hear only real changes.
    if (state == gameState_) return;
    gameState_ = state;
    OnGameStateChanged(state);
}

void IdVerifyHelper::DoInit() {
    const std::string country = LocaleUtils::GetCountryCode();
    LogDebug("Country {}", country);
    const std::string& host = Engine::Host().settings.identityHost;
    // Outside China, or with no identity host, the player counts as grown up. `active_` is not set
    // on this path, so DoTick does nothing.
    if (country != LocaleUtils::China || host.empty()) {
        user.state = UserState::Grownup;
        SetGameState(GameState::Allowed);
        return;
    }
    active_ = true;
    // An `ask` that was set beforehand is kept, so the requests can be answered without a server.
    if (!ask)
        ask = [host](const std::string& method, const std::string& path, std::string body, auto done) {
            AskIdentityService(host, method, path, std::move(body), std::move(done));
        };
    dir = Engine::Host().device.dataFolder + "/" + DIR;
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    user = {};
    // The rules are loaded before the birthday, because ApplyBirthday runs CheckDate for a minor,
    // and that reads `setting`.
    if (const auto kept = Read(DateFile)) {
        if (auto parsed = DateSettings::Parse(*kept)) {
            setting = std::move(parsed);
        } else {
            LogWarning("The kept rules of play could not be read");
        }
    }
    if (const auto birthday = Read(UserFile)) ApplyBirthday(*birthday);
    // An unverified player needs no rules yet; the answer to a verification can bring them.
    if (user.state == UserState::UnVerified) return;
    if (const auto update = Read(UpdateFile); update && !update->empty()) lastCheckDate = *update;
    // Rules dated today are not fetched again.
    if (DateText(Now()) != lastCheckDate) FetchDateRules();
}

void IdVerifyHelper::FetchDateRules() {
    ask("GET", kDatePath, {}, [this, life = GetLife()](bool ok, const std::string& reply) {
        // The life guard keeps a late reply from touching a helper that is gone. A failed request
        // leaves the old rules and date, so the next DoInit asks again.
        if (!life.Alive() || !ok) return;
        auto parsed = DateSettings::Parse(reply);
        if (!parsed) {
            LogWarning("The rules of play that came could not be read");
            return;
        }
        setting = std::move(parsed);
        lastCheckDate = DateText(Now());
        Write(UpdateFile, lastCheckDate);
        Write(DateFile, reply);
        // The new rules may close or open today, so they are applied at once.
        CheckDate();
    });
}

void IdVerifyHelper::ApplyBirthday(const std::string& text) {
    const auto birthday = ReadBirthday(text);
    // Text that is not a real date changes nothing, so a damaged file leaves the player unverified
    // at DoInit.
    if (!birthday) return;
    user.birthday = birthday;
    const platform::LocalTime now = Now();
    user.state = BirthdayPassed18(now) ? UserState::Grownup : UserState::Teenager;
    const year_month_day today = DateOf(now);
    const bool beforeBirthday =
        month_day(today.month(), today.day()) < month_day(month(birthday->month), day(birthday->day));
    // The flag takes off one year until the birthday comes: born 06/15/2010, a player is 2024 -
    // 2010 - 1 = 13 on the 14th of June 2024 and 14 a day later.
    user.age = static_cast<int>(today.year()) - birthday->year - beforeBirthday;
    if (user.state == UserState::Teenager) CheckDate();
}

// Needs `user.birthday` to be set. The day is added to the first of the month rather than put into
// the date, because the 29th of February may not exist 18 years on: born 02/29/2004, the sum is
// the 1st of February 2022 plus 28 days, which is the 1st of March.
bool IdVerifyHelper::BirthdayPassed18(platform::LocalTime now) const {
    const UserData::Date& born = *user.birthday;
    // A birthday on the 29th of February comes of age on the 1st of March.
    const sys_days adult{year_month_day(year(born.year + kAdultYears), month(born.month), day(1))};
    // Grown up from the first second of the birthday, so that the check at midnight lets them go.
    return sys_seconds(adult + days(born.day - 1)) <= sys_seconds(seconds(now));
}

void IdVerifyHelper::CheckDate() {
    const platform::LocalTime now = Now();
    // Noted before any return, so that DoTick calls this once for a new day and not in every
    // frame, whatever the player's state.
    checkedDay_ = DayOf(now);
    if (user.state != UserState::Teenager) return;
    // A minor who comes of age while the game runs is released here.
    if (BirthdayPassed18(now)) {
        user.state = UserState::Grownup;
        SetGameState(GameState::Allowed);
        return;
    }
    const std::string today = MonthDayText(now);
    // Without rules neither list matches, and the weekday decides.
    const auto listed = [&](const std::vector<std::string> DateSettings::*list) {
        return setting && std::ranges::find(*setting.*list, today) != (*setting.*list).end();
    };
    bool permitted;
    // `dis` is tried first, so a day in both lists is closed. For a day in neither, Friday to
    // Sunday are open.
    if (listed(&DateSettings::dis)) {
        permitted = false;
    } else if (listed(&DateSettings::allowed)) {
        permitted = true;
    } else {
        const weekday day{floor<days>(sys_seconds(seconds(now)))};
        permitted = day == Friday || day == Saturday || day == Sunday;
    }
    const TodayState state = permitted ? TodayState::Allowed : TodayState::NotAllowed;
    if (state != user.todayState) {
        user.todayState = state;
        OnAllowChanged();
    }
    // A closed day forbids play straight away. An open day changes nothing here, since the hour
    // still counts and DoTick looks at it.
    if (!permitted) SetGameState(GameState::Forbidden);
}

void IdVerifyHelper::DoTick() {
    if (!active_) return;
    const platform::LocalTime now = Now();
    // Catches midnight while the game is running.
    if (DayOf(now) != checkedDay_) CheckDate();
    // On a closed day CheckDate has already forbidden play, and the hour must not open it again.
    if (user.state != UserState::Teenager || user.todayState != TodayState::Allowed) return;
    // Play is open from 20:00:00 to 20:59:59; at 21:00 the hour is 21 and the door closes.
    SetGameState(HourOf(now) == kEveningHour ? GameState::Allowed : GameState::Forbidden);
}

void IdVerifyHelper::DoVerify(const std::string& id, const std::string& name) {
    const int letters = CountCharacters(name);
    // Input of the wrong shape is answered with -1 before DoVerify returns, and nothing is sent.
    // Names of 2 to 6 characters pass, both ends included.
    if (letters < kShortestName || letters > kLongestName || !IsIdNumber(id)) {
        OnVerify({-1});
        return;
    }
    // The ordered type keeps the fields in the order written here; a plain json object would sort
    // them by key.
    const nlohmann::ordered_json request{
        {"date", StampText(Now())}, {"id", id}, {"name", name}, {"app_id", Engine::Host().settings.appId}};
    const auto key = static_cast<std::uint8_t>(Random::Int(0, Scramble::kLargestKey + 1));
    ask("POST", kVerifyPath, Scramble::Encode(request.dump(), key),
        [this, life = GetLife()](bool ok, const std::string& reply) {
            if (life.Alive()) OnVerifyReply(ok, reply);
        });
}

void IdVerifyHelper::OnVerifyReply(bool ok, const std::string& reply) {
    LogDebug("Verification {}", ok ? "answered" : "failed");
    if (!ok) {
        OnVerify({-1});
        return;
    }
    const auto parsed = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    // A reply that is no object has no fields to search, so it gets the end iterator and the next
    // test refuses it.
    const auto result = parsed.is_object() ? parsed.find("result") : parsed.end();
    if (!parsed.is_object() || result == parsed.end() || !result->is_number_integer()) {
        LogWarning("The answer to a verification could not be read");
        OnVerify({-1});
        return;
    }
    // Only the outcome goes to the log: the rest of the answer is the child's.
    LogDebug("Verification result {}", result->get<int>());
    // Failure is assumed until both the result is 0 and the birthday can be read.
    VerifyResult outcome{-1};
    const auto text = [&](const char* field) {
        // A field that is missing or not a string reads as empty, which the date and rules parsers
        // then refuse.
        const auto found = parsed.find(field);
        return found != parsed.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string birthday = text("birthday");
    if (result->get<int>() == 0 && ReadBirthday(birthday)) {
        outcome.code = 0;
        Write(UserFile, birthday);
        const std::string config = text("config");
        // If the rules cannot be read, the verification still counts and the earlier rules stay in
        // force.
        if (auto rules = DateSettings::Parse(config)) {
            setting = std::move(rules);
            Write(DateFile, config);
        } else {
            LogWarning("The rules of play that came could not be read");
        }
        lastCheckDate = DateText(Now());
        Write(UpdateFile, lastCheckDate);
        // Comes after `setting` is replaced, so that a minor's day is judged by the new rules.
        ApplyBirthday(birthday);
        CheckDate();
    }
    // Told before the outcome and also after a failure, so listeners cannot take it as a sign of
    // success.
    OnStateChanged();
    OnVerify(outcome);
}

void IdVerifyHelper::Write(const char* file, const std::string& text) const {
    // The text goes to a second file that is then renamed over the first, so a write that fails
    // halfway leaves the earlier file whole.
    const std::string path = dir + "/" + file, temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out errors still held in the buffer. The stream closes with its block,
        // before the rename.
        if (!out.flush()) {
            LogWarning("Could not write {}", file);
            return;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    if (failed) LogWarning("Could not keep {}: {}", file, failed.message());
}

std::optional<std::string> IdVerifyHelper::Read(const char* file) const {
    try {
        // A file that makes this throw counts as absent: it is logged, and DoInit goes on without
        // it.
        return platform::ReadPlainFile(dir + "/" + file, kMostFileBytes);
    } catch (const std::runtime_error& error) {
        LogWarning("Could not read {}: {}", file, error.what());
        return std::nullopt;
    }
}
