// Runs the benchmarks, then sets each place's frames against the cost of one full-screen fill measured in the same
// run: on a busy machine the times swell together, and the ratios hold.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "aged_game.h"

namespace {

/// Shows each run as the console does, and keeps what the ratios are made of.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            const auto counter = [&](const char* key) {
                const auto found = run.counters.find(key);
                return found == run.counters.end() ? 0.0 : double(found->second);
            };
            if (name == "frame/fill") {
                fills_.push_back({counter("median_ms"), counter("p90_ms"), counter("work_ms")});
            } else if (const auto slash = name.find('/'); slash != std::string::npos) {
                const std::string kind = name.substr(0, slash);
                if (kind == "frame" || kind == "aged") {
                    Row& row = rows_[name.substr(slash + 1)];
                    (kind == "frame" ? row.fresh : row.aged) = {counter("median_ms"), counter("p90_ms"),
                                                                counter("work_ms")};
                    row.layers = counter("layers");
                }
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (fills_.empty() || rows_.empty()) return;
        std::ranges::sort(fills_, {}, &Frames::median);
        const Frames fill = fills_[fills_.size() / 2];
        const auto ratio = [](double ms, double of) {
            return ms > 0 ? fmt::format("{:6.2f}", ms / of) : std::string("     -");
        };
        fmt::print(
            "\nFrames in full-screen fills ({:.2f} ms, {:.2f} ms of work; the middle of {} runs of frame/fill):\n",
            fill.median, fill.work, fills_.size());
        fmt::print("{:<16} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}\n", "place", "median", "p90", "work", "aged",
                   "aged90", "work", "layers");
        for (const auto& [place, row] : rows_) {
            fmt::print("{:<16} {} {} {} {} {} {} {:6.2f}\n", place, ratio(row.fresh.median, fill.median),
                       ratio(row.fresh.p90, fill.median), ratio(row.fresh.work, fill.work),
                       ratio(row.aged.median, fill.median), ratio(row.aged.p90, fill.median),
                       ratio(row.aged.work, fill.work), row.layers);
        }
    }

private:
    struct Frames {
        double median = 0, p90 = 0, work = 0;
    };
    struct Row {
        Frames fresh, aged;
        double layers = 0;
    };

    std::vector<Frames> fills_;
    std::map<std::string, Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    EndAgedGame();
    benchmark::Shutdown();
}
