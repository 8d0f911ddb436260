#pragma once
#include "store/dayfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The season's matches as an iCalendar file (RFC 5545) that a phone's
// calendar imports: one all-day event per match on its day's date. Nothing
// in it depends on the time or on the folder of the league, so the same
// season always gives the same bytes and an import of a newer file updates
// the events it imported before instead of adding them twice.

// What names the league in the file: the league file's name without its
// folder, its title and division as the league file holds them.
struct IcsLeague {
    QString fileName;
    QString title;
    QString division;
};

struct SeasonIcs {
    QByteArray bytes;
    // Days that hold a match but whose date does not read as one
    // (ReadDayDate): left out of the file.
    QList<int> undated;
};

// The calendar of the matches of `season` (a match: a slot pair holding two
// teams), or of team `team`'s matches only (an index into `clubs`, the
// league's club list). Each event:
//   UID          from the league's file name and title, the day and the
//                two teams: the same match keeps it from one run to the next
//   DTSTAMP      the latest date of a day played (else the first date of
//                the calendar), so that a file with new scores is newer
//   DTSTART/END  the day's date, all day
//   SUMMARY      "HOME - AWAY", or "HOME 2 - 1 AWAY" once both scores are in
//   DESCRIPTION  the league's title and division, the day's number, the score
// Lines end with CR LF and are folded at 75 octets; texts are escaped.
SeasonIcs FixturesIcs(const DaySeason& season, const QStringList& clubs, const IcsLeague& league,
                      std::optional<int> team = std::nullopt);

// One content line "NAME:value" (or "NAME;PARAM=x:value") folded at 75
// octets, never inside a UTF-8 sequence, ended by CR LF.
QByteArray IcsLine(const QString& line);

// A TEXT value escaped: backslash, semicolon, comma, and line breaks as \n.
QString IcsText(const QString& text);

// What a phone shows for one match: "HOME - AWAY" or "HOME 2 - 1 AWAY".
QString MatchSummary(const QString& home, const QString& away, const QString& homeScore, const QString& awayScore);
