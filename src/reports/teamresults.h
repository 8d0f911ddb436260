#pragma once
#include "store/dayfile.h"
#include "store/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The matches of one team over the season, as the team results list shows
// them: one line a match, in the order of the match days.

enum class ResultFilter { All, Wins, Draws, Defeats };
// Compact: the seven columns side by side, 57 characters. Spaced: blanks
// between some columns, home and away matches spaced differently.
enum class ResultLayout { Compact, Spaced };

struct TeamMatch {
    int day = 0;
    bool home = false;
    QString date;     // the date as the sheet shows it
    QString homeClub; // club list entries, as the lists hold them
    QString awayClub;
    QString homeScore; // the score fields as the sheet shows them
    QString awayScore;
    QString result; // "G", "N", "P" seen from the chosen team, or empty
};

// The matches of `team` over `days` (DaySeason::Days) (compared with the club entries trimmed and in
// capitals) that pass `filter`, home matches of a day before away ones.
std::vector<TeamMatch> TeamMatches(const std::vector<DayRecord>& days, const QStringList& clubs, const QString& team,
                                   ResultFilter filter);

// The characters of the seven columns of a line (day, date, home club, home
// score, visiting club, visiting score, result): the window's line and the
// report's text table both cut or pad to them.
inline constexpr int kResultWidths[7] = {5, 12, 14, 5, 14, 5, 2};

// One line of the list, every column cut or padded to its width.
QString ResultLineText(const TeamMatch& match, ResultLayout layout);
// Where each of the seven columns of that line starts (day, date, home club,
// home score, visiting club, visiting score, result), in characters.
QList<int> ResultColumnStarts(const TeamMatch& match, ResultLayout layout);

// The last match day on which a pairing has both its scores (0 when none).
int LastPlayedDay(const std::vector<DayRecord>& days, int teamCount);
