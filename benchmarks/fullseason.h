#pragma once
// A full 18-team season (34 match days, every pairing played, a few
// forfeits) written to a folder, for the benchmarks.
#include "store/matchdays.h"
#include "store/recordfile.h"
#include "store/records.h"

#include <QString>

// Writes BENCH.zrj (the 34 days) and, with `withLeague`, BENCH.zrv into
// `folder`; returns the match-day file's path.
inline QString WriteFullSeason(const QString& folder, bool withLeague)
{
    const int n = kMaxTeams;
    if (withLeague) {
        LeagueRecord league;
        for (int k = 1; k <= n; ++k)
            league.Names(k) = QStringLiteral("Club %1 d'Été-%2").arg(QChar('A' + k - 1)).arg(k);
        league.WinPoints = 3;
        league.DrawPoints = 1;
        league.LossPoints = 0;
        league.Title = QStringLiteral("Championnat de mesure");
        league.Category = QStringLiteral("Senior");
        league.Division = QStringLiteral("Honneur");
        league.TeamCount = qint16(n);
        league.RelegatedCount = 3;
        RecordFile::Write(folder + QStringLiteral("/BENCH.zrv"), kLeagueRecordSize, 1, EncodeLeague(league));
    }
    const QString dayFile = folder + QStringLiteral("/BENCH.zrj");
    for (int day = 1; day <= LastDay(n); ++day) {
        DayRecord r;
        r.Date = QStringLiteral("%1/01/2026").arg(day % 28 + 1, 2, 10, QLatin1Char('0'));
        for (int m = 0; m < n / 2; ++m) {
            // Circle method: team 0 stays, the others turn.
            const int a = m == 0 ? 0 : 1 + (m + day) % (n - 1);
            const int b = 1 + (n - 1 - m + day) % (n - 1);
            r.Teams(2 * m + 1) = qint16(a);
            r.Teams(2 * m + 2) = qint16(b);
            r.Scores(2 * m + 1) = QString::number((day + m) % 5);
            r.Scores(2 * m + 2) = (day * m) % 17 == 3 ? QStringLiteral("F") : QString::number((day + 2 * m) % 4);
        }
        RecordFile::Write(dayFile, kDayRecordSize, day, EncodeDay(r));
    }
    return dayFile;
}
