// The calendar around days already typed: the search on seasons typed up to
// a day, and on one it cannot keep free of runs, which runs to its bound and
// so tells the longest a user waits.
#include "sheet/calendar.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<DayToComplete> TypedUpTo(int teamCount, int lastTyped)
{
    const auto calendar = RoundRobin(teamCount, 11u);
    std::vector<DayToComplete> days(calendar.size());
    for (int d = 0; d < lastTyped; ++d)
        days[size_t(d)] = calendar[size_t(d)];
    return days;
}

void Complete(benchmark::State& state, const std::vector<DayToComplete>& days, int teamCount)
{
    long long steps = 0;
    for (auto _ : state) {
        const SeasonCompletion c = CompleteSeason(teamCount, days, 0);
        benchmark::DoNotOptimize(c.days.data());
        steps = c.steps;
        if (c.outcome != CompletionOutcome::Found)
            state.SkipWithError("no season found");
    }
    state.counters["steps"] = double(steps);
}

void BM_TypedUpTo(benchmark::State& state)
{
    const int teams = int(state.range(0));
    Complete(state, TypedUpTo(teams, int(state.range(1))), teams);
}
BENCHMARK(BM_TypedUpTo)
    ->Args({10, 6})
    ->Args({18, 1})
    ->Args({18, 9})
    ->Args({18, 17})
    ->Args({18, 25})
    ->Unit(benchmark::kMillisecond);

// Every other day typed, 18 teams: the search spends its whole bound before
// it settles for a season with runs of three.
void BM_EveryOtherDayTyped(benchmark::State& state)
{
    const auto calendar = RoundRobin(18, std::nullopt);
    std::vector<DayToComplete> days(calendar.size());
    for (size_t d = 1; d < calendar.size(); d += 2)
        days[d] = calendar[d];
    Complete(state, days, 18);
}
BENCHMARK(BM_EveryOtherDayTyped)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
