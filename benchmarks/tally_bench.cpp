// The season tally of a full 18-team season (34 match days) read from disk,
// as the standings command runs it.
#include "reports/tally.h"
#include "store/recordfile.h"
#include "store/records.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString WriteFullSeason(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("BENCH.zrj"));
    const int n = 18;
    for (int day = 1; day <= 2 * n - 2; ++day) {
        DayRecord r;
        r.Date = QStringLiteral("01/01/2026");
        for (int m = 0; m < n / 2; ++m) {
            // Circle method: team 0 stays, the others turn.
            const int a = m == 0 ? 0 : 1 + (m + day) % (n - 1);
            const int b = 1 + (n - 1 - m + day) % (n - 1);
            r.Teams(2 * m + 1) = qint16(a);
            r.Teams(2 * m + 2) = qint16(b);
            r.Scores(2 * m + 1) = QString::number((day + m) % 5);
            r.Scores(2 * m + 2) = (day * m) % 17 == 3 ? QStringLiteral("F") : QString::number((day + 2 * m) % 4);
        }
        RecordFile::Write(file, kDayRecordSize, day, EncodeDay(r));
    }
    return file;
}

void BM_TallyFullSeasonFromDisk(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = WriteFullSeason(dir);
    QStringList clubs;
    for (int i = 0; i < 18; ++i)
        clubs << QStringLiteral("CLUB %1").arg(i, 2, 10, QLatin1Char('0'));
    DayPointsTable points{};
    for (auto _ : state) {
        auto tally = TallySeason(ReadSeason(file, 18), PointsScheme{3, 1, 0}, clubs, points);
        benchmark::DoNotOptimize(tally);
    }
}
BENCHMARK(BM_TallyFullSeasonFromDisk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
