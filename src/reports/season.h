#pragma once
#include "reports/tally.h"
#include "store/dayfile.h"
#include "store/readresult.h"
#include "store/records.h"

#include <QString>
#include <QStringList>

#include <vector>

// Everything the reports show of a season, computed once from the league
// record and its match-day file. The standings window and zorvane-cli start
// from this value; they only lay out what it holds.
struct Season {
    QStringList clubs;            // club list entries: entry j names team j
    std::vector<TeamTally> tally; // per team index
    std::vector<int> order;       // team indexes in standings order
    DayPointsTable dayPoints{};   // points of each team on each match day
    QString title;                // "TITRE - CATÉGORIE", trimmed, upper case
    QString division;             // trimmed
    int relegated = 0;            // relegated count, within 0..team count

    int TeamCount() const { return int(clubs.size()); }
};

// The points of every team after each match day, as the evolution chart
// shows them: cumulative[j][d - 1] for team j after day d; a day on which no
// team earned points is not yet played.
struct Evolution {
    std::vector<std::vector<int>> cumulative;
    std::vector<bool> unplayed; // index d - 1
};
Evolution EvolutionOf(const Season& season);
// A chart point's label: the club entry, two blanks, "(", the points with
// their sign position, " Pts)": "LIONS  ( 12 Pts)".
QString EvolutionLabel(const QString& club, int points);

// The statistics window's text for a team's ranks: " 1ère attaque  et  3ème
// défense".
QString RankText(int attackRank, int defenceRank);

// The standings' first title line: "TITRE - CATÉGORIE", trimmed, upper case.
QString SeasonTitle(const LeagueRecord& league);

// The season of `league` from its match-day file `dayFile`, teams numbered
// by `clubs` (the sheet's club lists). The file is only read; a missing file
// is a season with nothing played, one that cannot be read (a folder, a FIFO,
// no permission) is not readable.
ReadResult<Season> ComputeSeason(const LeagueRecord& league, const QStringList& clubs, const QString& dayFile);
// The same with the club list built from the league's names.
ReadResult<Season> ComputeSeason(const LeagueRecord& league, const QString& dayFile);
// The season as it stood after match day `lastDay` (days beyond not counted).
ReadResult<Season> ComputeSeasonUpTo(const LeagueRecord& league, const QString& dayFile, int lastDay);
// The season of days already read (what ComputeSeason does once the file is
// read).
Season SeasonOf(const LeagueRecord& league, const QStringList& clubs, const std::vector<SeasonDay>& days);
// The season with nothing played, every day still to come: what the report
// windows show of a match-day file they cannot read.
Season UnplayedSeason(const LeagueRecord& league, const QStringList& clubs);
// The season of the match days read for the teams of `clubs`, tallied from
// their bytes without decoding each slot into texts; the same result as
// SeasonOf(SeasonDaysOf(days)).
Season SeasonOf(const LeagueRecord& league, const QStringList& clubs, const DaySeason& days);
