#include "store/dayfile.h"

#include "store/fields.h"
#include "store/recordfile.h"

#include <QFile>

#include <cstring>

using namespace Field;

QByteArray EncodeDay(const DayRecord& r)
{
    using B = DayRecordBytes;
    QByteArray buf(kDayRecordSize, '\0');
    PutText(buf, B::kDate, kDateFieldWidth, r.Date);
    for (int k = 1; k <= kMaxTeams; ++k) {
        Put16(buf, B::kTeams + 2 * (k - 1), r.Teams(k));
        PutText(buf, B::kScores + kScoreFieldWidth * (k - 1), kScoreFieldWidth, r.Scores(k));
    }
    qToLittleEndian<qint32>(r.Reserved, buf.data() + B::kReserved);
    return buf;
}

DayRecord DecodeDay(const QByteArray& bytes)
{
    using B = DayRecordBytes;
    const QByteArray buf = Sized(bytes, kDayRecordSize);
    DayRecord r;
    r.Date = GetText(buf, B::kDate, kDateFieldWidth);
    for (int k = 1; k <= kMaxTeams; ++k) {
        r.Teams(k) = Get16(buf, B::kTeams + 2 * (k - 1));
        r.Scores(k) = GetText(buf, B::kScores + kScoreFieldWidth * (k - 1), kScoreFieldWidth);
    }
    r.Reserved = qFromLittleEndian<qint32>(buf.constData() + B::kReserved);
    return r;
}

void ClearNeverWrittenSlots(DayRecord& record, int teamCount)
{
    for (int k = 1; k <= qMin(teamCount, kMaxTeams); ++k) {
        const QString& score = record.Scores(k);
        if (IsNeverWrittenSlot(record.Teams(k), score.isEmpty() ? ' ' : score.at(0).unicode())) {
            record.Teams(k) = -1;
            record.Scores(k) = QString(QChar(0)) + QLatin1Char(' ');
        }
    }
}

DaySeason::DaySeason(const QByteArray& fileBytes, int teamCount)
    : bytes_(qsizetype(qMax(0, LastDay(qBound(0, teamCount, kMaxTeams)))) * kDayRecordSize, '\0'),
      teamCount_(qBound(0, teamCount, kMaxTeams))
{
    const qsizetype have = qMin(fileBytes.size(), bytes_.size());
    if (have > 0)
        std::memcpy(bytes_.data(), fileBytes.constData(), size_t(have));
}

DayRecord DaySeason::Day(int day) const
{
    DayRecord r = Stored(day);
    ClearNeverWrittenSlots(r, teamCount_);
    for (int k = 1; k <= teamCount_; ++k)
        r.Teams(k) = qint16(TeamOfLeague(r.Teams(k), teamCount_));
    return r;
}

DayRecord DaySeason::Stored(int day) const
{
    return DecodeDay(bytes_.mid(qsizetype(day - 1) * kDayRecordSize, kDayRecordSize));
}

std::vector<DayRecord> DaySeason::Days() const
{
    std::vector<DayRecord> days;
    days.reserve(size_t(DayCount()));
    for (int d = 1; d <= DayCount(); ++d)
        days.push_back(Day(d));
    return days;
}

namespace DayFile {

namespace {

// The whole file as it is now, for a save that keeps the days it does not
// replace: false when it is no file of ours, too large to be one, or could
// not be read to its end. A read that stops early (an error midway, a file
// cut while it is read) must not pass for the file: saved, it would cut it.
bool ReadWhole(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    switch (RecordFile::KindOf(path)) {
    case RecordFile::Kind::Missing: return true;
    case RecordFile::Kind::NotRegular: return false;
    case RecordFile::Kind::Regular: break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > RecordFile::kMaxRewrite)
        return false;
    bytes = file.read(size + 1); // one byte more: a file that grew is seen too
    return file.error() == QFileDevice::NoError && bytes.size() == size;
}

} // namespace

ReadResult<DaySeason> ReadSeason(const QString& path, int teamCount, int lastDay)
{
    const int n = qBound(0, teamCount, kMaxTeams);
    const int days = qBound(0, lastDay, qMax(0, LastDay(n)));
    bool readable = true;
    const QByteArray bytes = RecordFile::ReadPrefix(path, qint64(days) * kDayRecordSize, &readable);
    return {DaySeason(bytes, n), readable};
}

ReadResult<DayRecord> ReadDay(const QString& path, int day)
{
    const bool readable = RecordFile::Readable(path);
    return {DecodeDay(RecordFile::Read(path, kDayRecordSize, day, true)), readable};
}

bool WriteDay(const QString& path, int day, const DayRecord& record)
{
    return RecordFile::Write(path, kDayRecordSize, day, EncodeDay(record));
}

bool Prepare(const QString& path)
{
    return RecordFile::Prepare(path);
}

bool WriteDays(const QString& path, const std::map<int, DayRecord>& days)
{
    QByteArray bytes;
    if (!ReadWhole(path, bytes))
        return false;
    // The empty-file rule, as a save of one day applies it.
    if (bytes.isEmpty())
        bytes = QByteArray(1, ' ');
    for (const auto& [day, record] : days) {
        if (day < 1 || day > kMaxDays)
            return false;
        // A record of any other size would move every day after it.
        const QByteArray encoded = EncodeDay(record);
        if (encoded.size() != kDayRecordSize)
            return false;
        const qsizetype at = qsizetype(day - 1) * kDayRecordSize;
        if (bytes.size() < at + kDayRecordSize)
            bytes.resize(at + kDayRecordSize, '\0');
        bytes.replace(at, kDayRecordSize, encoded);
    }
    return RecordFile::ReplaceWhole(path, bytes);
}

} // namespace DayFile
