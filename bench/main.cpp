// The benchmark program: Google Benchmark with medians of several interleaved runs by default,
// then the goals with our figures and SDL's side by side.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTables.h"

namespace {

// Prints as usual and keeps each benchmark's median (or its only run) for the tables.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  vortago::BenchTimes times;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (!median && r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.run_name.function_name;
      if (!median && times.real.count(name) && r.repetitions > 1) continue;
      const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      times.real[name] = r.GetAdjustedRealTime() * toNs;
      times.cpu[name] = r.GetAdjustedCPUTime() * toNs;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Defaults first, so that flags on the command line win.
  std::vector<char*> args{argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                            "--benchmark_enable_random_interleaving=true"};
  for (std::string& d : defaults) args.push_back(d.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int n = int(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  vortago::RegisterBlitBenchmarks();
  vortago::RegisterPresentBenchmarks();
  vortago::RegisterMusicBenchmarks();
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  vortago::PrintGoalTables(reporter.times);
  return 0;
}
