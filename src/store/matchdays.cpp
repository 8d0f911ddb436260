#include "store/matchdays.h"

#include "store/recordfile.h"
#include "store/texts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file beside a league file that ends its name with `last` instead of
// "v". Leagues copied from other systems may carry their extensions in
// capitals (ETE.ZRV, ETE.ZRJ): an existing file is found whatever the case of
// its extension, and a new one takes the lower-case name.
QString SiblingFile(const QString& leagueFileName, QChar last)
{
    const QString extension = QStringLiteral(".zrv");
    if (!leagueFileName.endsWith(extension, Qt::CaseInsensitive))
        return leagueFileName.left(leagueFileName.size() - 1) + last;
    const QString lower = leagueFileName.left(leagueFileName.size() - extension.size()) + QStringLiteral(".zr") + last;
    if (QFileInfo::exists(lower))
        return lower;
    const QFileInfo wanted(lower);
    const QDir folder = wanted.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return lower.left(lower.size() - wanted.fileName().size()) + name;
    return lower;
}

} // namespace

QString DayFileNameOf(const QString& leagueFileName)
{
    return SiblingFile(leagueFileName, QLatin1Char('j'));
}

QString DiaryFileNameOf(const QString& leagueFileName)
{
    return SiblingFile(leagueFileName, QLatin1Char('d'));
}

void ClearNeverWrittenSlots(DayRecord& record, int teamCount)
{
    for (int k = 1; k <= qMin(teamCount, kMaxTeams); ++k) {
        if (record.Teams(k) == 0 && record.Scores(k).startsWith(QChar(0))) {
            record.Teams(k) = -1;
            record.Scores(k) = QString(QChar(0)) + QLatin1Char(' ');
        }
    }
}

SeasonDay SlotsOf(const DayRecord& record, int teamCount)
{
    DayRecord r = record;
    ClearNeverWrittenSlots(r, teamCount);
    SeasonDay day(teamCount);
    for (int k = 1; k <= teamCount; ++k) {
        const int index = r.Teams(k);
        day[k - 1].team = index >= 0 && index < teamCount ? index : -1;
        day[k - 1].score = ControlText(r.Scores(k));
    }
    return day;
}

std::vector<SeasonDay> ReadSeason(const QString& dayFile, int teamCount)
{
    // One read for the whole season, and no more than it uses: at most 34
    // records of 86 bytes, whatever the size of the file.
    return DecodeSeason(RecordFile::ReadPrefix(dayFile, qint64(qMax(0, LastDay(teamCount))) * kDayRecordSize),
                        teamCount);
}

std::vector<SeasonDay> DecodeSeason(const QByteArray& bytes, int teamCount)
{
    const int last = qMax(0, LastDay(teamCount));
    std::vector<SeasonDay> days;
    days.reserve(last);
    for (int d = 1; d <= last; ++d)
        days.push_back(SlotsOf(DecodeDay(bytes.mid(qsizetype(d - 1) * kDayRecordSize, kDayRecordSize)), teamCount));
    return days;
}
