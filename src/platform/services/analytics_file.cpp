#include "platform/services/analytics_file.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/device.h"

namespace platform {
namespace {

constexpr const char* kFile = "/analytics.jsonl";
constexpr const char* kOldFile = "/analytics.old.jsonl";

}  // namespace

void AnalyticsFile::Start(Reply started) {
    std::error_code ignored;  // Opening the file reports whatever is wrong with its folder.
    std::filesystem::create_directories(device_.dataFolder, ignored);
    Open();
    replies_.Post(std::move(started), file_ ? Failure() : "cannot write " + device_.dataFolder + kFile);
}

void AnalyticsFile::Open() {
    file_ = std::ofstream(device_.dataFolder + kFile, std::ios::app | std::ios::ate);
}

void AnalyticsFile::LogEvent(const std::string& name, const std::string& parameter, float value) {
    if (observer) observer(name);

    nlohmann::ordered_json line{{"at", FormatLocalTime(device_.Now())}, {"event", name}};
    if (!parameter.empty()) line[parameter] = value;
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;

    if (file_.tellp() >= kMostBytes) {
        file_.close();
        std::error_code error;
        std::filesystem::rename(device_.dataFolder + kFile, device_.dataFolder + kOldFile, error);
        if (!error) Open();
    }
}

void AnalyticsFile::Fetch(std::function<void(const ConfigurationFetch&)> done) {
    const ConfigurationFetch fetch{.completed = true, .succeeded = true, .time = FormatLocalTime(device_.Now())};
    replies_.Post([done = std::move(done), fetch] { done(fetch); });
}

}  // namespace platform
