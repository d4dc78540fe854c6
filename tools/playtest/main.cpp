/*
 * Reads the command line and runs one job: measuring what a killed game lost, checking content,
 * drawing a preview, or playing a script of commands. The web server, when asked for, is started
 * and written into the settings before any job gets them.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "platform/command_line.h"
#include "playtest/content_check.h"
#include "playtest/preview.h"
#include "playtest/save_journal.h"
#include "playtest/script.h"
#include "support/test_server.h"

namespace {

/// Points every service of the build at the server, but those that the command line set.
void ServeEveryService(platform::BuildSettings& settings, TestServer& server) {
    // The lists of our other games, which no route of the server answers by itself.
    for (const char* path : {"/bcp/getUnityInfo/", "/appinfo/getUnityInfo/"}) server.SetReply(path, "promo_lists.json");
    // Pointers, so that the loop writes to the settings themselves.
    for (std::string* host : {&settings.promotionHost, &settings.pollHost, &settings.identityHost,
                              &settings.appInfoHost, &settings.crossPromoHost}) {
        if (host->empty()) *host = server.Host();
    }
}

/// Answers in one line of JSON, which fails when more than the store's promise was lost.
bool ReportLost(const std::string& journal, const std::string& dataFolder) {
    if (dataFolder.empty()) throw std::invalid_argument("--lost needs the --data-dir of the game that was killed");
    const SaveLoss loss = LostSince(journal, dataFolder);
    const bool kept = loss.seconds <= platform::SettingsStore::kLongestUnsavedSeconds;
    // The doubled brace prints a single one. The object stays open here, because the member is
    // added only if there is one, and is closed after that: {"ok": true, "lost": 0.500, "killed
    // at": 93.200}.
    std::cout << fmt::format(R"({{"ok": {}, "lost": {:.3f}, "killed at": {:.3f})", kept, loss.seconds, loss.killedAt);
    if (!loss.member.empty())
        std::cout << fmt::format(R"(, "member": "{}", "done at": {:.3f})", loss.member, loss.doneAt);
    std::cout << "}\n";
    return kept;
}

}  // namespace

// Exits with 0 when the job succeeds, 1 when it ran but found faults or failed, and 2 when an
// exception ends it. The handler belongs to the whole function, so it also catches what is thrown
// while the options are set up.
int main(int argc, char** argv) try {
    platform::HostOptions options;
    std::string file;
    std::string journal;
    std::vector<std::string> preview;
    bool checkContent = false, serve = false;
    PreviewMarks marks;

    platform::CommandLine line("playtest", "Plays Marigold Hospital without a window.\n\n" + ScriptHelp(), options);
    line.AddRepeatableRunOptions();
    line.AddOption("FILE", file, "Commands, one a line; - for the standard input");
    line.AddFlag("--serve", serve,
                 "Play against a web server of its own on 127.0.0.1, answering every service from the test fixtures");
    line.AddOption("--lost", journal,
                   "JOURNAL: how long before the kill, in seconds of play, the oldest change lay that the data "
                   "folder lacks of the journal of a game killed on it");
    line.AddFlag("--check-content", checkContent, "Load all content, and report every fault");
    line.AddPair("--preview", preview, "TEMPLATE|SHEET FILE.png: draw one template or sheet");
    line.AddFlag("--colliders", marks.colliders, "Outline the colliders in the preview");
    line.AddFlag("--pivots", marks.pivots, "Mark the pivots in the preview");
    // False means that there is nothing left to run, which is not a failure.
    if (!line.Parse(argc, argv)) return 0;
    // Declared out here so that the server lives until the job has returned. Without `--serve` it
    // stays empty.
    std::optional<TestServer> server;
    // Has to follow the parsing, since only then is it known which hosts the command line has set.
    if (serve) ServeEveryService(options.settings, server.emplace());

    // The first job that was asked for wins: `--lost` goes before `--check-content`, that before
    // `--preview`, and a file of commands comes last.
    if (!journal.empty()) return ReportLost(journal, options.dataFolder) ? 0 : 1;
    if (checkContent) return CheckContent(options) ? 0 : 1;
    if (!preview.empty()) return Preview(preview[0], preview[1], marks, options) ? 0 : 1;
    if (file.empty()) throw std::invalid_argument("name a file of commands, or see --help");
    if (file == "-") return RunScript(std::cin, std::cout, options) ? 0 : 1;
    std::ifstream commands(file);
    // Checked here so that an unreadable file ends with an error rather than passing as an empty
    // script.
    if (!commands) throw std::invalid_argument("cannot read " + file);
    return RunScript(commands, std::cout, options) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 2;
}
