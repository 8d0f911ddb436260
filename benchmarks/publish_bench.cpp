// `zorvane-cli publier` on a full 18-team season with a 100-match diary,
// beside its yardstick: copying the same pages from a prepared copy of the
// site, file by file, as `cp -r` does (and the same copy syncing each file,
// as publishing does). Goal: publishing within 3 times the copy.
#include "app/cli.h"
#include "app/site.h"
#include "diary/diarymatch.h"
#include "diary/diaryrecord.h"
#include "diary/diarywalk.h"
#include "fullseason.h"
#include "store/global.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

struct Prepared {
    QTemporaryDir dir;
    QString league;
    QString site; // a copy of the site, the yardstick's source
};

Prepared& Setup()
{
    static Prepared p = [] {
        Prepared made;
        WriteFullSeason(made.dir.path(), true);
        made.league = made.dir.filePath(QStringLiteral("BENCH.zrv"));
        const QString diary = made.dir.filePath(QStringLiteral("BENCH.zrd"));
        for (int n = 1; n <= 100; ++n) {
            MatchShown m;
            for (int i = 0; i < 16; ++i)
                m.names[size_t(i)] = QStringLiteral("JOUEUR %1").arg(i + 1);
            m.kind = 1 + n % 3;
            m.home = n % 2 ? QStringLiteral("CLUB A") : QStringLiteral("ADVERSE %1").arg(n % 7);
            m.away = n % 2 ? QStringLiteral("ADVERSE %1").arg(n % 7) : QStringLiteral("CLUB A");
            m.homeScore = QString::number(n % 4);
            m.awayScore = QString::number(n % 3);
            m.date = QStringLiteral("%1/02/2026").arg(n % 28 + 1, 2, 10, QLatin1Char('0'));
            m.result = n % 3;
            for (int i = 0; i < 11; ++i)
                m.played[size_t((i + n) % 16)] = true;
            m.goals[size_t(n % 6)] = QStringLiteral("1");
            WriteDiaryRecord(diary, n, RecordFromShown(m, DiaryRecord()));
        }
        made.site = made.dir.filePath(QStringLiteral("prepare"));
        RunCli({QStringLiteral("publier"), made.league, made.site});
        return made;
    }();
    return p;
}

void BM_Publish(benchmark::State& state)
{
    Prepared& p = Setup();
    const QString out = p.dir.filePath(QStringLiteral("publie"));
    for (auto _ : state) {
        const int code = RunCli({QStringLiteral("publier"), p.league, out});
        if (code != 0)
            state.SkipWithError("publier a échoué");
    }
}
BENCHMARK(BM_Publish)->Unit(benchmark::kMillisecond);

// The pages alone, built in memory from the files read once: what
// publishing costs beside reading and writing.
void BM_BuildPages(benchmark::State& state)
{
    Prepared& p = Setup();
    LeagueRecord league;
    ReadLeagueFile(p.league, league);
    SiteSources sources;
    sources.league = BoxedNames(league);
    sources.season = ComputeSeason(sources.league, DayFileNameOf(p.league)).value;
    sources.days = DayFile::ReadSeason(DayFileNameOf(p.league), sources.season.TeamCount()).value.Days();
    sources.diary = ReadDiaryHead(DiaryFileNameOf(p.league)).value;
    qint64 bytes = 0;
    for (auto _ : state) {
        const std::vector<SitePage> pages = SitePages(sources);
        bytes = 0;
        for (const SitePage& page : pages)
            bytes += page.bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["octets"] = double(bytes);
}
BENCHMARK(BM_BuildPages)->Unit(benchmark::kMillisecond);

void BM_CopyPreparedSite(benchmark::State& state)
{
    Prepared& p = Setup();
    const QString out = p.dir.filePath(QStringLiteral("copie"));
    QDir().mkpath(out);
    const QStringList names = QDir(p.site).entryList(QDir::Files);
    for (auto _ : state) {
        for (const QString& name : names) {
            QFile from(p.site + QLatin1Char('/') + name);
            QFile to(out + QLatin1Char('/') + name);
            if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
                state.SkipWithError("copie impossible");
            to.write(from.readAll());
        }
    }
    state.counters["pages"] = double(names.size());
}
BENCHMARK(BM_CopyPreparedSite)->Unit(benchmark::kMillisecond);

// The same copy with each file synced to disk before it is closed, as
// publishing does: what the disk itself costs on this machine.
void BM_CopyPreparedSiteSynced(benchmark::State& state)
{
    Prepared& p = Setup();
    const QString out = p.dir.filePath(QStringLiteral("copie-sync"));
    QDir().mkpath(out);
    const QStringList names = QDir(p.site).entryList(QDir::Files);
    for (auto _ : state) {
        for (const QString& name : names) {
            QFile from(p.site + QLatin1Char('/') + name);
            QFile to(out + QLatin1Char('/') + name);
            if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
                state.SkipWithError("copie impossible");
            to.write(from.readAll());
            to.flush();
            ::fsync(to.handle());
        }
    }
}
BENCHMARK(BM_CopyPreparedSiteSynced)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
