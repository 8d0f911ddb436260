#pragma once
// Fixtures of the core tests: byte helpers, league and day records, files
// written as the program writes them. No window, no QApplication.
#include "store/dayfile.h"
#include "store/records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures: texts print as themselves.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Bytes from hex text; blanks and line breaks are ignored.
QByteArray Hex(const char* text);
// `n` blank bytes: the padding of a fixed text field.
inline QByteArray Blanks(int n)
{
    return QByteArray(n, ' ');
}
// Bytes of a file, empty when missing.
QByteArray FileBytes(const QString& path);

// A league record with `teams` as names 1.. and the given rules.
LeagueRecord MakeLeague(const QStringList& teams, int win = 3, int draw = 1, int loss = 0, int relegated = 2);
// Twelve team names, the user's club first.
QStringList TwelveTeams();
QStringList TeamsOf(int count);

void WriteLeagueFile(const QString& path, const LeagueRecord& record);
void WriteDayFile(const QString& path, int day, const DayRecord& record);
// A day record as the program writes it: every slot of 1..teamCount holds a
// team index and a score of two characters, slots beyond hold zeros.
DayRecord MakeDay(const QString& date, const QList<int>& teams, const QStringList& scores);
