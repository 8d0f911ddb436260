// Writes the sample league EXEMPLE (10 teams, the first six match days
// played) into the folder given on the command line. A league already there
// is left as it is.
#include "store/ansi.h"
#include "store/collation.h"
#include "store/recordfile.h"
#include "store/records.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <utility>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage : zorvane-sample DOSSIER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString leagueFile = folder.filePath(QStringLiteral("EXEMPLE.zrv"));
    const QString dayFile = folder.filePath(QStringLiteral("EXEMPLE.zrj"));
    if (QFileInfo::exists(leagueFile) || QFileInfo::exists(dayFile))
        return 0;

    const QStringList teams = {
        QStringLiteral("Olympique Nord"), QStringLiteral("AS Bellevue"), QStringLiteral("Étoile Sud"),
        QStringLiteral("FC Rivière"),     QStringLiteral("US Les Pins"), QStringLiteral("Stade Vallon"),
        QStringLiteral("SC Colline"),     QStringLiteral("Racing Port"), QStringLiteral("AJ Moulins"),
        QStringLiteral("Entente Ouest"),
    };
    LeagueRecord league;
    for (int k = 1; k <= kMaxTeams; ++k)
        league.Names(k) = k <= teams.size() ? teams.at(k - 1) : QString();
    league.WinPoints = 3;
    league.DrawPoints = 1;
    league.LossPoints = 0;
    league.Title = QStringLiteral("Championnat d'exemple");
    league.Category = QStringLiteral("Senior");
    league.Division = QStringLiteral("Promotion");
    league.TeamCount = 10;
    league.RelegatedCount = 2;
    if (!RecordFile::Write(leagueFile, kLeagueRecordSize, 1, EncodeLeague(league)))
        return 1;

    QStringList upper;
    for (const QString& t : teams)
        upper << UpperAnsi(t);
    const QStringList sorted = SortedClubList(upper);

    // Round robin by the circle method: team 0 stays, the others turn.
    const int n = int(teams.size());
    const int playedDays = 6;
    quint32 state = 20260906;
    auto goals = [&state](int most) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(most + 1));
    };
    for (int day = 1; day <= playedDays; ++day) {
        QList<int> order = {0};
        for (int i = 0; i < n - 1; ++i)
            order << 1 + (i + day - 1) % (n - 1);
        DayRecord record;
        record.Date = QStringLiteral("%1/09/2026").arg(6 + 7 * (day - 1), 2, 10, QLatin1Char('0'));
        if (day > 3)
            record.Date = QStringLiteral("%1/10/2026").arg(7 * (day - 4) + 4, 2, 10, QLatin1Char('0'));
        for (int k = 1; k <= kMaxTeams; ++k) {
            record.Teams(k) = 0;
            record.Scores(k) = QString(2, QChar(0));
        }
        for (int m = 0; m < n / 2; ++m) {
            int home = order.at(m);
            int away = order.at(n - 1 - m);
            if ((day + m) % 2 == 0)
                std::swap(home, away); // nobody plays at home every time
            record.Teams(2 * m + 1) = qint16(sorted.indexOf(upper.at(home)));
            record.Teams(2 * m + 2) = qint16(sorted.indexOf(upper.at(away)));
            record.Scores(2 * m + 1) = QString::number(goals(4));
            record.Scores(2 * m + 2) = QString::number(goals(3));
        }
        if (day == 5)
            record.Scores(4) = QStringLiteral("F");
        if (!RecordFile::Write(dayFile, kDayRecordSize, day, EncodeDay(record)))
            return 1;
    }
    return 0;
}
