/*
 * Builds inputs for the core tests: bytes from hex text, league and day records filled slot by
 * slot, and league and day files. The files are written through RecordFile with the program's
 * encoders and record sizes. MakeLeague and MakeDay give the records that WriteLeagueFile and
 * WriteDayFile store.
 */
#include "support/corefixtures.h"

#include "store/recordfile.h"

#include <QFile>

#include <cctype>

QByteArray Hex(const char* text)
{
    QByteArray clean;
    // Every non-hex character is dropped, so "4C 41\n" gives the two bytes 0x4C and 0x41.
    for (const char* p = text; *p; ++p)
        if (std::isxdigit(static_cast<unsigned char>(*p)))
            clean.append(*p);
    return QByteArray::fromHex(clean);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, just as an empty file does.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

LeagueRecord MakeLeague(const QStringList& teams, int win, int draw, int loss, int relegated)
{
    LeagueRecord r;
    // All 18 name slots are set; twelve teams leave slots 13 to 18 as empty texts.
    for (int k = 1; k <= 18; ++k)
        r.Names(k) = k <= teams.size() ? teams.at(k - 1) : QString();
    r.WinPoints = qint16(win);
    r.DrawPoints = qint16(draw);
    r.LossPoints = qint16(loss);
    r.Title = QStringLiteral("Coupe d'essai");
    r.Category = QStringLiteral("Senior");
    r.Division = QStringLiteral("Honneur");
    r.TeamCount = qint16(teams.size());
    r.RelegatedCount = qint16(relegated);
    return r;
}

QStringList TwelveTeams()
{
    return {QStringLiteral("Vaillante"),   QStringLiteral("Alouettes"), QStringLiteral("Étoile"),
            QStringLiteral("Zèbres"),      QStringLiteral("Castors"),   QStringLiteral("Bruyères"),
            QStringLiteral("Saint-Denis"), QStringLiteral("Olympic"),   QStringLiteral("Lions"),
            QStringLiteral("Hirondelles"), QStringLiteral("Mouettes"),  QStringLiteral("Dragons")};
}

QStringList TeamsOf(int count)
{
    QStringList teams;
    // Names run 'A' + i: Equipe A, Equipe B and so on.
    for (int i = 0; i < count; ++i)
        teams << QStringLiteral("Equipe %1").arg(QChar('A' + i));
    return teams;
}

void WriteLeagueFile(const QString& path, const LeagueRecord& record)
{
    // The league file holds its one record at place 1. An ASSERT in a void helper ends only this
    // function, so callers go on after a failed write unless they check for a fatal failure.
    ASSERT_TRUE(RecordFile::Write(path, kLeagueRecordSize, 1, EncodeLeague(record)));
}

void WriteDayFile(const QString& path, int day, const DayRecord& record)
{
    // `day` is the record's place in the file, so day 3 writes the third record.
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, day, EncodeDay(record)));
}

DayRecord MakeDay(const QString& date, const QList<int>& teams, const QStringList& scores)
{
    DayRecord r;
    r.Date = date;
    for (int k = 1; k <= 18; ++k) {
        if (k <= teams.size()) {
            r.Teams(k) = qint16(teams.at(k - 1));
            // A team slot with no matching entry in `scores` gets an empty score text.
            r.Scores(k) = k <= scores.size() ? scores.at(k - 1) : QString();
        } else {
            r.Teams(k) = 0;
            // Unused slots get two NUL characters rather than an empty text.
            r.Scores(k) = QString(2, QChar(0));
        }
    }
    return r;
}
