// The season tally of a full 18-team season (34 match days) read from disk,
// as the standings command runs it.
#include "fullseason.h"
#include "reports/season.h"
#include "reports/tally.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_TallyFullSeasonFromDisk(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = WriteFullSeason(dir.path(), false);
    QStringList clubs;
    for (int i = 0; i < 18; ++i)
        clubs << QStringLiteral("CLUB %1").arg(i, 2, 10, QLatin1Char('0'));
    DayPointsTable points{};
    for (auto _ : state) {
        auto tally = TallySeason(ReadSeason(file, 18).value, PointsScheme{3, 1, 0}, clubs, points);
        benchmark::DoNotOptimize(tally);
    }
}
BENCHMARK(BM_TallyFullSeasonFromDisk)->Unit(benchmark::kMicrosecond);

// The same season as the standings window computes it: one read of the file,
// tallied from its bytes without a text per slot.
void BM_SeasonFromDiskBytes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = WriteFullSeason(dir.path(), false);
    LeagueRecord league;
    league.WinPoints = 3;
    league.DrawPoints = 1;
    QStringList clubs;
    for (int i = 0; i < 18; ++i)
        clubs << QStringLiteral("CLUB %1").arg(i, 2, 10, QLatin1Char('0'));
    for (auto _ : state) {
        auto season = ComputeSeason(league, clubs, file).value;
        benchmark::DoNotOptimize(season);
    }
}
BENCHMARK(BM_SeasonFromDiskBytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
