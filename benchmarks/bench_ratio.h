#pragma once
// A console reporter that also keeps each benchmark's CPU time per iteration (the median when
// the benchmark repeats; wall time swings with the load of a shared machine) so that main can
// print the ratio of a subject to its reference measured in the same binary.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // "BM_Name" or "BM_Name/arg" (the repetitions and aggregate left out).
            const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const double perIteration = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = perIteration;
            } else if (!medians_.count(name)) {
                singles_[name] = perIteration;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) return it->second;
        if (auto it = singles_.find(name); it != singles_.end()) return it->second;
        return 0;
    }
    // Prints "subject / reference = ratio (goal …)" for each pair whose both sides ran.
    void printRatios(const std::vector<std::pair<std::string, std::string>>& pairs, double goal) const {
        std::printf("\nRatios (median CPU time per iteration, same binary; goal at most %.1f):\n", goal);
        for (const auto& [subject, reference] : pairs) {
            const double s = time(subject), r = time(reference);
            if (s <= 0 || r <= 0) continue;
            std::printf("  %-28s / %-28s = %6.2f  %s\n", subject.c_str(), reference.c_str(), s / r,
                        s / r <= goal ? "ok" : "ABOVE GOAL");
        }
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};

}  // namespace bench
