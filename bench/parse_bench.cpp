// Time and heap allocations of one parse of a vesk command line: rebuilding the definition,
// matching the words and extracting the record (or rendering the failure), as every caller pays
// it. Allocations are counted by this binary's own global allocation functions and reported as
// counters beside the times: `allocs` and `bytes` per call, and `alloc_budget`, the most a call
// may make by the goal (one per buffer the result owns, plus one).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_counter.hpp"
#include "bench_lines.hpp"
#include "record_buffers.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/records/record_set.hpp"

namespace vesk::bench {
namespace {

using Words = std::vector<std::string_view>;

struct AllocationReport {
  AllocationCount count;
  std::size_t budget = 0;
};

// One parse with its allocations, the result dropped as a caller would drop it.
AllocationReport parse_allocations(const Words& words) {
  std::size_t budget = 0;
  const AllocationCount count = allocations_of([&] {
    const cli::ParseResult result = cli::parse_command_line(words);
    budget = allocation_budget(result);
  });
  return {count, budget};
}

void report_allocations(benchmark::State& state, const AllocationReport& report, double lines = 1) {
  state.counters["allocs"] = static_cast<double>(report.count.calls) / lines;
  state.counters["bytes"] = static_cast<double>(report.count.bytes) / lines;
  state.counters["alloc_budget"] = static_cast<double>(report.budget) / lines;
}

// Figures of a line that does not parse as intended would measure the wrong path.
bool parses_as_intended(benchmark::State& state, const Words& words, bool parses) {
  const cli::ParseResult result = cli::parse_command_line(words);
  if (static_cast<bool>(result) != parses) {
    state.SkipWithError(parses ? "the line failed to parse" : "the line parsed");
    return false;
  }
  if (!result && !result.error().is_rendered()) {
    state.SkipWithError("the failure came back unrendered");
    return false;
  }
  return true;
}

void parse_line(benchmark::State& state, const Words& words, bool parses) {
  if (!parses_as_intended(state, words, parses)) {
    return;
  }
  for (auto _ : state) {
    cli::ParseResult result = cli::parse_command_line(words);
    benchmark::DoNotOptimize(result);
  }
  report_allocations(state, parse_allocations(words));
}

void parse_batch(benchmark::State& state, const std::vector<Words>& lines,
                 const std::vector<bool>& parses) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!parses_as_intended(state, lines[i], parses[i])) {
      return;
    }
  }
  for (auto _ : state) {
    for (const Words& words : lines) {
      cli::ParseResult result = cli::parse_command_line(words);
      benchmark::DoNotOptimize(result);
    }
  }
  AllocationReport total;
  for (const Words& words : lines) {
    const AllocationReport line = parse_allocations(words);
    total.count.calls += line.count.calls;
    total.count.bytes += line.count.bytes;
    total.budget += line.budget;
  }
  const auto count = static_cast<double>(lines.size());
  report_allocations(state, total, count);
  state.counters["per_line"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void build_definition() {
  cmdline::ArenaStorage<records::detail::storage_bytes<cli::Commands>()> storage;
  cmdline::Definition definition("vesk", storage.bytes);
  cli::declare_top_level(definition.root());
  benchmark::DoNotOptimize(definition.root().first_subcommand());
  benchmark::ClobberMemory();
}

void definition_build(benchmark::State& state) {
  for (auto _ : state) {
    build_definition();
  }
  const AllocationCount count = allocations_of(build_definition);
  report_allocations(state, {count, 0});
}

void trailing_list(benchmark::State& state) {
  const auto extra = static_cast<std::size_t>(state.range(0));
  parse_line(state, trailing_list_words(extra), true);
  if (extra > 0) {
    state.counters["per_word"] = benchmark::Counter(
        static_cast<double>(extra),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

void register_benchmarks() {
  for (const NamedLine& line : headline_lines) {
    benchmark::RegisterBenchmark(("parse/" + std::string(line.name)).c_str(), parse_line,
                                 split_words(line.text), line.parses);
  }

  std::vector<Words> check_words;
  std::vector<bool> check_parses;
  for (const NamedLine& line : check_lines) {
    check_words.push_back(split_words(line.text));
    check_parses.push_back(line.parses);
  }
  benchmark::RegisterBenchmark("parse_checks/all_43", parse_batch, check_words, check_parses);
  for (const NamedLine& line : check_lines) {
    benchmark::RegisterBenchmark(("parse_check/" + std::string(line.name)).c_str(), parse_line,
                                 split_words(line.text), line.parses)
        ->MinTime(0.1);
  }

  benchmark::RegisterBenchmark("definition/build", definition_build);

  // With no extra word the figure is the fixed cost; at 100,000 words `per_word` is the cost of
  // one more word to within a hundredth of a nanosecond.
  benchmark::RegisterBenchmark("trailing_list", trailing_list)
      ->Arg(0)
      ->Arg(10)
      ->Arg(1'000)
      ->Arg(100'000);
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
  vesk::bench::register_benchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
