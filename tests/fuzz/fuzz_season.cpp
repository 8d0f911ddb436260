// Fuzz target: a match-day file NAME.zrj and the season tally over it. The
// first byte picks the team count (10, 12, 14, 16 or 18), the second the
// points scheme; the rest is the file.
#include "reports/season.h"
#include "reports/seasonreports.h"
#include "store/global.h"
#include "store/records.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int teamCount = kMinTeams + 2 * (data[0] % 5);
    const QByteArray file(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    // Each record read and written again keeps its bytes.
    for (qsizetype at = 0; at + kDayRecordSize <= file.size() && at < kMaxDays * kDayRecordSize; at += kDayRecordSize) {
        const QByteArray record = file.mid(at, kDayRecordSize);
        if (EncodeDay(DecodeDay(record)) != record)
            std::abort();
    }

    QStringList names;
    for (int k = 0; k < teamCount; ++k)
        names << QStringLiteral("Equipe %1").arg(k);
    LeagueRecord league;
    for (int k = 1; k <= teamCount; ++k)
        league.Names(k) = names.at(k - 1);
    league.TeamCount = qint16(teamCount);
    league.RelegatedCount = qint16(1 + data[1] % kMaxRelegated);
    league.WinPoints = qint16(data[1] % (kMaxPointsPerResult + 1));
    league.DrawPoints = qint16((data[1] / 11) % (kMaxPointsPerResult + 1));
    league.LossPoints = 0;
    const QStringList clubs = ClubListOf(league);
    const Season season = SeasonOf(league, clubs, DecodeSeason(file, teamCount));
    // The tally straight from the bytes agrees with the one over decoded days.
    const Season fast = SeasonOf(league, clubs, DaySeason(file, teamCount));
    if (fast.tally != season.tally || fast.order != season.order)
        std::abort();
    for (int j = 0; j < teamCount; ++j)
        for (int d = 1; d <= LastDay(teamCount); ++d)
            if (fast.dayPoints[j][d] != season.dayPoints[j][d])
                std::abort();

    // Positions are a permutation of 1..N, and the standings order follows them.
    std::vector<int> positions;
    for (const TeamTally& t : season.tally)
        positions.push_back(t.Position);
    std::sort(positions.begin(), positions.end());
    for (int r = 1; r <= teamCount; ++r)
        if (positions[r - 1] != r || season.tally[season.order[r - 1]].Position != r)
            std::abort();
    if (TextTable(StandingsReport(season)).isEmpty() || CsvTable(StandingsReport(season)).isEmpty())
        std::abort();
    return 0;
}
