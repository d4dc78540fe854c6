// Runs the benchmarks, then sets each place's frames against the cost of one full-screen fill measured in the same
// run: on a busy machine the times swell together, and the ratios hold.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "aged_game.h"

namespace {

/// Shows each run as the console does, and keeps what the ratios are made of.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    /// In colour on a terminal only, as the bench's own reporter is.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            const size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            const std::string kind = name.substr(0, slash), place = name.substr(slash + 1);
            const auto counter = [&](const char* key) {
                const auto found = run.counters.find(key);
                return found == run.counters.end() ? 0.0 : double(found->second);
            };
            const Frames frames{counter("median_ms"), counter("p90_ms"), counter("work_ms")};
            if (kind == "fill") {
                // The fill just before a run of frames is the one they are set against.
                lastFill_ = frames;
            } else if (kind == "frame" && place != "fill") {
                rows_[place].fresh = {frames, lastFill_};
                rows_[place].layers = counter("layers");
            } else if (kind == "aged") {
                rows_[place].aged = {frames, lastFill_};
            } else if (kind == "night") {
                rows_[place].night = {frames, lastFill_};
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (rows_.empty()) return;
        fmt::print(
            "\nFrames in full-screen fills, each against a fill run just before it (work: all threads' time):\n");
        fmt::print("{:<16} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>7}\n", "place", "median", "p90", "work", "aged",
                   "aged90", "work", "layers", "night90");
        for (const auto& [place, row] : rows_) {
            const std::string layers = row.layers ? fmt::format("{:6.2f}", *row.layers) : std::string("     -");
            fmt::print("{:<16} {} {} {} {} {} {} {} {}\n", place, row.fresh.Ratio(&Frames::median),
                       row.fresh.Ratio(&Frames::p90), row.fresh.Ratio(&Frames::work), row.aged.Ratio(&Frames::median),
                       row.aged.Ratio(&Frames::p90), row.aged.Ratio(&Frames::work), layers,
                       row.night.Ratio(&Frames::p90));
        }
    }

private:
    struct Frames {
        double median = 0, p90 = 0, work = 0;
    };
    /// Frames of a place, and the fill they are set against.
    struct Against {
        Frames frames, fill;

        std::string Ratio(double Frames::*figure) const {
            // The p90 of a place is held to the middle fill: one layer of pixels, as it costs most of the time.
            const double of = figure == &Frames::p90 ? fill.median : fill.*figure;
            return frames.*figure > 0 && of > 0 ? fmt::format("{:6.2f}", frames.*figure / of) : std::string("     -");
        }
    };
    struct Row {
        Against fresh, aged, night;
        /// Those of the `frame/` run, when there was one.
        std::optional<double> layers;
    };

    Frames lastFill_;
    std::map<std::string, Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
    RegisterAgedRuns();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    EndAgedGame();
    benchmark::Shutdown();
}
