// Writes the sample league EXEMPLE (10 teams, the first six match days
// played) and the diary of its first team into the folder given on the
// command line. A league already there is left as it is.
#include "diary/diarymatch.h"
#include "store/ansi.h"
#include "store/collation.h"
#include "store/dayfile.h"
#include "store/recordfile.h"
#include "store/records.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <utility>

int main(int argc, char* argv[])
{
    // Exactly one argument, the target folder, is accepted. Anything else prints the usage and
    // exits with 2, which keeps it apart from the 1 returned on write failures.
    if (argc != 2) {
        std::fprintf(stderr, "usage : zorvane-sample DOSSIER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString leagueFile = folder.filePath(QStringLiteral("EXEMPLE.zrv"));
    const QString dayFile = folder.filePath(QStringLiteral("EXEMPLE.zrj"));
    const QString diaryFile = folder.filePath(QStringLiteral("EXEMPLE.zrd"));
    // If any one of the three files is already present, the run ends with success and writes
    // nothing, so two samples are never mixed.
    if (QFileInfo::exists(leagueFile) || QFileInfo::exists(dayFile) || QFileInfo::exists(diaryFile))
        return 0;

    const QStringList teams = {
        QStringLiteral("Olympic Nord"),  QStringLiteral("AS Bellevue"), QStringLiteral("Étoile Sud"),
        QStringLiteral("FC Rivière"),    QStringLiteral("US Les Pins"), QStringLiteral("Stade Vallon"),
        QStringLiteral("SC Colline"),    QStringLiteral("Racing Port"), QStringLiteral("AJ Moulins"),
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

    // Day records name a team by its index in `sorted`, which holds the upper-cased names in
    // SortedClubList order. Each name is therefore upper-cased the same way before sorting and
    // before the index lookup in the pairings loop.
    QStringList upper;
    for (const QString& t : teams)
        upper << UpperAnsi(t);
    const QStringList sorted = SortedClubList(upper);

    // Round robin by the circle method: team 0 stays, the others turn.
    const int n = int(teams.size());
    const int playedDays = 6;
    // A fixed seed makes every run write the same scores. goals(most) steps a linear congruential
    // generator and keeps bits 16 and up modulo most + 1, so goals(4) gives 0 to 4.
    quint32 state = 20260906;
    auto goals = [&state](int most) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(most + 1));
    };
    // The first team's diary: its league matches as they were played, with
    // the players of its roster. Its name fits the diary's 12 characters, so
    // the balance sheets find it in the matches.
    const QStringList roster = {QStringLiteral("MOI"),      QStringLiteral("DURAND"), QStringLiteral("LEROY"),
                                QStringLiteral("MOREAU"),   QStringLiteral("SIMON"),  QStringLiteral("LAURENT"),
                                QStringLiteral("MICHEL"),   QStringLiteral("GARCIA"), QStringLiteral("DAVID"),
                                QStringLiteral("BERTRAND"), QStringLiteral("ROUX"),   QStringLiteral("VINCENT"),
                                QStringLiteral("FOURNIER"), QStringLiteral("MOREL")};
    // Counts the diary records written. After the increment it is the 1-based record number;
    // before it, it varies each match's details.
    int diaryMatches = 0;
    auto writeDiaryMatch = [&](const QString& date, int kind, const QString& home, const QString& away, int homeGoals,
                               int awayGoals, bool ownAtHome) {
        MatchShown m;
        for (int i = 0; i < roster.size(); ++i)
            m.names[size_t(i)] = roster.at(i);
        m.kind = kind;
        m.home = home;
        m.away = away;
        m.homeScore = QString::number(homeGoals);
        m.awayScore = QString::number(awayGoals);
        m.date = date;
        const int own = ownAtHome ? homeGoals : awayGoals;
        const int other = ownAtHome ? awayGoals : homeGoals;
        m.result = own > other ? 0 : own == other ? 1 : 2;
        m.atmosphere = (diaryMatches % 3) + 1;
        m.pitch = diaryMatches % 2 == 0 ? 0 : 2;
        m.weather = diaryMatches % 4 == 1 ? 1 : 0;
        // Eleven players of the fourteen, the scorers among the forwards.
        for (int i = 0; i < 11; ++i)
            m.played[size_t((i + diaryMatches) % roster.size())] = true;
        std::array<int, kRosterSize> scored{};
        for (int g = 0; g < own; ++g)
            ++scored[size_t(1 + (g * 3 + diaryMatches) % 6)];
        for (int i = 0; i < roster.size(); ++i) {
            if (scored[size_t(i)] > 0) {
                m.played[size_t(i)] = true;
                m.goals[size_t(i)] = QString::number(qMin(9, scored[size_t(i)]));
            }
        }
        if (diaryMatches % 2 == 1)
            m.yellow[size_t(3 + diaryMatches % 5)] = true;
        if (diaryMatches == 4)
            m.injured[2] = true;
        if (diaryMatches == 2)
            m.ownGoals = QStringLiteral("1"); // an opponent's goal against his own side
        ++diaryMatches;
        return WriteDiaryRecord(diaryFile, diaryMatches, RecordFromShown(m, DiaryRecord()));
    };

    for (int day = 1; day <= playedDays; ++day) {
        // Team 0 stays first while the other nine move one place a day: day 1 orders 0,1,...,9 and
        // day 2 orders 0,2,...,9,1.
        QList<int> order = {0};
        for (int i = 0; i < n - 1; ++i)
            order << 1 + (i + day - 1) % (n - 1);
        DayRecord record;
        record.Date = QStringLiteral("%1/09/2026").arg(6 + 7 * (day - 1), 2, 10, QLatin1Char('0'));
        if (day > 3)
            record.Date = QStringLiteral("%1/10/2026").arg(7 * (day - 4) + 4, 2, 10, QLatin1Char('0'));
        // Every slot is cleared first. Slots past the tenth keep team 0 and a score of two NUL
        // characters.
        for (int k = 1; k <= kMaxTeams; ++k) {
            record.Teams(k) = 0;
            record.Scores(k) = QString(2, QChar(0));
        }
        // Match m pairs order[m] with order[n-1-m], the opposite places on the circle. Ten teams
        // give five matches, written to slots 2m+1 (home) and 2m+2 (away).
        for (int m = 0; m < n / 2; ++m) {
            int home = order.at(m);
            int away = order.at(n - 1 - m);
            if ((day + m) % 2 == 0)
                std::swap(home, away); // nobody plays at home every time
            record.Teams(2 * m + 1) = qint16(sorted.indexOf(upper.at(home)));
            record.Teams(2 * m + 2) = qint16(sorted.indexOf(upper.at(away)));
            const int homeGoals = goals(4);
            const int awayGoals = goals(3);
            record.Scores(2 * m + 1) = QString::number(homeGoals);
            record.Scores(2 * m + 2) = QString::number(awayGoals);
            // Only the first team's matches go to the diary, as kind 1. ownAtHome tells it which
            // score is its own.
            if ((home == 0 || away == 0) &&
                !writeDiaryMatch(record.Date, 1, teams.at(home), teams.at(away), homeGoals, awayGoals, home == 0))
                return 1;
        }
        // Slot 4 is the away side of match 1, never the first team's match because team 0 is
        // always order[0]. The diary therefore keeps its numbers.
        if (day == 5)
            record.Scores(4) = QStringLiteral("F");
        if (!DayFile::WriteDay(dayFile, day, record))
            return 1;
    }
    // A cup match and a friendly between the league's days.
    if (!writeDiaryMatch(QStringLiteral("18/10/2026"), 2, teams.at(0), QStringLiteral("AS Montagne"), 2, 1, true) ||
        !writeDiaryMatch(QStringLiteral("25/10/2026"), 0, QStringLiteral("FC Amis"), teams.at(0), 3, 3, false))
        return 1;
    return 0;
}
