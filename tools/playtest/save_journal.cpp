#include "playtest/save_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/record/save_read_info.h"
#include "engine/base/time.h"
#include "playtest/player.h"

namespace {

using Json = nlohmann::ordered_json;

/// Each member of the record, written as compact JSON.
std::map<std::string, std::string> Members(const std::string& recordJson) {
    std::map<std::string, std::string> members;
    const Json record = Json::parse(recordJson);
    for (const auto& [name, value] : record.items()) members[name] = value.dump();
    return members;
}

double Seconds(int frames) {
    return double(frames) / Time::kFramesPerSecond;
}

/// The record in the folder's store, as its text; an empty record where there is none.
std::string StoredRecord(const std::string& dataFolder) {
    std::ifstream file(dataFolder + "/settings.json");
    const Json store = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}), nullptr, false);
    if (!store.is_object()) return "{}";
    const auto record = store.find("data");
    return record == store.end() || !record->is_string() ? "{}" : record->get<std::string>();
}

}  // namespace

SaveJournal::SaveJournal(const std::string& file)
    : file_(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600)) {
    if (file_ < 0) throw PlayError("cannot write the journal " + file);
}

SaveJournal::~SaveJournal() {
    close(file_);
}

void SaveJournal::Note() {
    std::string lines;
    // Between a restart and the title's first look at it, the game has no record.
    if (const Ref<SaveReadInfo> keeper = SaveReadInfo::Existing()) {
        std::string record = keeper->DataInfo().ToJson();
        if (record != lastRecord_) {
            for (auto& [member, value] : Members(record)) {
                std::string& noted = members_[member];
                if (value != noted) lines += fmt::format("{} {} {}\n", frame_, member, noted = std::move(value));
            }
            lastRecord_ = std::move(record);
        }
    }
    // One write for the frame: once it returns, the kernel has it, and a kill cannot take it back.
    lines += fmt::format("{}\n", frame_++);
    if (write(file_, lines.data(), lines.size()) != ssize_t(lines.size())) throw PlayError("the journal is full");
}

SaveLoss LostSince(const std::string& journal, const std::string& dataFolder) {
    // A game killed before it began its journal had done nothing yet.
    std::ifstream lines(journal);
    struct Version {
        int frame;
        std::string value;
    };
    std::map<std::string, std::vector<Version>> history;
    int killedIn = 0;
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        const size_t space = line.find(' ');
        const int frame = std::stoi(line.substr(0, space));
        if (space == line.npos) {
            killedIn = frame;
            continue;
        }
        const size_t second = line.find(' ', space + 1);
        history[line.substr(space + 1, second - space - 1)].push_back({frame, line.substr(second + 1)});
    }

    SaveLoss worst{.killedAt = Seconds(killedIn)};
    const std::map<std::string, std::string> kept = Members(StoredRecord(dataFolder));
    for (const auto& [member, versions] : history) {
        const auto found = kept.find(member);
        const std::string value = found == kept.end() ? "" : found->second;
        // The same value may come back later on: the last time that it was made is the one that counts.
        const auto last = std::ranges::find(versions.rbegin(), versions.rend(), value, &Version::value);
        if (last == versions.rbegin()) continue;
        const Version& firstLost = last == versions.rend() ? versions.front() : *std::prev(last);
        const double lost = Seconds(killedIn - firstLost.frame);
        if (lost > worst.seconds) {
            worst = {.seconds = lost, .member = member, .doneAt = Seconds(firstLost.frame), .killedAt = worst.killedAt};
        }
    }
    return worst;
}
