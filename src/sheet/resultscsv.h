#pragma once
#include "store/dayfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// A season's results as CSV, out and back in. One line per match of every
// day ever written, in match order, empty matches included, so that a day
// comes back with each pairing in its place:
//
//   journee,date,domicile,exterieur,score_domicile,score_exterieur
//
// Teams are written as the club lists name them and read back as every
// command matches a typed team name; scores are written as stored (the marks
// "F" and "T" kept), the padding blanks of the fields left out. The reserved
// field of a day is not part of the results.
//
// A control character that a file holds (an old file may: the boxes refuse
// them) is written "?", as in every other output; an import of the same
// file that finds a match, or a date, exactly as the export wrote it keeps
// the bytes the day holds. An export imported again thus gives the same
// match-day file, byte for byte, whatever it held.

// The heading line's columns.
QStringList ResultsCsvColumns();

// The CSV text (heading line first, each line ended by a line feed).
// `clubs` is the league's club list (entry j names team index j).
QString ResultsCsv(const DaySeason& season, const QStringList& clubs);

// A day ever written: any of its slots 1..N was (the sheet writes them all
// when it saves a day). The date alone tells nothing: a new league's file
// is one blank byte.
bool DayWasWritten(const DaySeason& season, int day);

// One match of a day as the plain-text listing shows it.
struct ListedMatch {
    QString home;
    QString away;
    QString homeScore;
    QString awayScore;
};
struct ListedDay {
    int day = 0;
    QString date;
    QList<ListedMatch> matches; // the matches holding a team or a score
};
// The days ever written, as the listing shows them.
QList<ListedDay> ListedDays(const DaySeason& season, const QStringList& clubs);

// What an import would write, or why it cannot: each fault with the number
// of its line (from 1) and a French text.
struct ImportFault {
    int line = 0;
    QString text;
};
struct ImportPlan {
    std::map<int, DayRecord> records; // day number -> the day to write
    QList<ImportFault> faults;        // the first 20 faults, in the file's order
    int moreFaultyLines = 0;          // the other lines with a fault, only counted
};

// The text of a CSV file's bytes: UTF-8 when they are, else what a
// spreadsheet saves on Windows, read as the league files' own texts are.
QString ResultsCsvText(const QByteArray& bytes);

// Reads `csv` (the columns above; the heading line may be left out, blank
// lines are passed over, a semicolon-separated file is read too, as the
// spreadsheet's form: the apostrophe it puts before a formula-like text is
// taken off) against the league whose days are `season` and whose club
// list is `clubs`. Records are RFC 4180 ones: a quoted field may hold a
// line break, and a fault names the line where its record starts. A date
// or a team name holding a character the sheet's boxes refuse (outside
// Windows-1252, or a control character) is a fault. Every day named is
// written whole: its matches in the order of its lines, the matches it does
// not name empty; the slots beyond the team count and the reserved field
// keep what the file holds. A plan with faults writes nothing.
ImportPlan PlanImport(const QString& csv, const DaySeason& season, const QStringList& clubs);

// The text of a fault: "Ligne 4 : ...".
QString FaultText(const ImportFault& fault);
// The lines that tell a plan's faults: one per fault told, then "… et N
// autres lignes fautives" when there were more.
QStringList FaultLines(const ImportPlan& plan);
