/*
 * Converts the fixed 592-byte diary record to and from bytes by placing each field at a fixed
 * offset through the Field helpers, and reads or writes record n of a file through RecordFile.
 * EncodeDiary and DecodeDiary visit the same offsets and widths in the same order, so a field
 * added to one must be added to the other at the same place. The empty-record test,
 * IsEmptyDiaryRecord, looks at the decoded team texts, and CapitalisedTeam prepares a typed team
 * name for storage.
 */
#include "diary/diaryrecord.h"

#include "store/ansi.h"
#include "store/fields.h"
#include "store/recordfile.h"

namespace {

// Field offsets of the record table.
constexpr int kKindAt = 0;
constexpr int kResultAt = 2;
constexpr int kHomeTeamAt = 4;
constexpr int kAwayTeamAt = 16;
// The two spare bytes sit between the away team (16 to 28) and the home score (30 to 32), so the
// offsets have no gap.
constexpr int kSpareAt = 28;
constexpr int kHomeScoreAt = 30;
constexpr int kAwayScoreAt = 32;
constexpr int kDateAt = 34;
constexpr int kAtmosphereAt = 44;
constexpr int kPitchAt = 46;
constexpr int kWeatherAt = 48;
constexpr int kCommentsAt = 50;
// Each roster array holds 20 fields: names take 12 bytes each (150 to 390), goals 2 each (390 to
// 430), and each 16-bit flag array 40 bytes; own goals at 590 end the record at 592.
constexpr int kPlayerNameAt = 150;
constexpr int kPlayerGoalsAt = 390;
constexpr int kPlayedAt = 430;
constexpr int kYellowAt = 470;
constexpr int kRedAt = 510;
constexpr int kInjuredAt = 550;
constexpr int kOwnGoalsAt = 590;
// The empty-record test looks at the 6th character of each team name.
constexpr int kEmptyTestIndex = 5;

} // namespace

using namespace Field;

QByteArray EncodeDiary(const DiaryRecord& r)
{
    // The buffer starts as 592 zero bytes, and every field below is written over its own range.
    QByteArray buf(kDiaryRecordSize, '\0');
    Put16(buf, kKindAt, r.MatchKind);
    Put16(buf, kResultAt, r.MatchResult);
    PutText(buf, kHomeTeamAt, kDiaryTeamWidth, r.HomeTeam);
    PutText(buf, kAwayTeamAt, kDiaryTeamWidth, r.AwayTeam);
    // Spare is copied byte for byte, padded with zeros or cut to two bytes, so bytes the code
    // never interprets survive a read and a write.
    buf.replace(kSpareAt, 2, r.Spare.leftJustified(2, '\0', true));
    PutText(buf, kHomeScoreAt, kDiaryScoreWidth, r.HomeScore);
    PutText(buf, kAwayScoreAt, kDiaryScoreWidth, r.AwayScore);
    PutText(buf, kDateAt, kDiaryDateWidth, r.DateOfMatch);
    Put16(buf, kAtmosphereAt, r.Atmosphere);
    Put16(buf, kPitchAt, r.Pitch);
    Put16(buf, kWeatherAt, r.Weather);
    PutText(buf, kCommentsAt, kDiaryCommentWidth, r.Comments);
    for (int i = 0; i < kRosterSize; ++i) {
        PutText(buf, kPlayerNameAt + kDiaryPlayerWidth * i, kDiaryPlayerWidth, r.PlayerName[i]);
        PutText(buf, kPlayerGoalsAt + kDiaryScoreWidth * i, kDiaryScoreWidth, r.PlayerGoals[i]);
        Put16(buf, kPlayedAt + 2 * i, r.PlayerPlayed[i]);
        Put16(buf, kYellowAt + 2 * i, r.YellowCard[i]);
        Put16(buf, kRedAt + 2 * i, r.RedCard[i]);
        Put16(buf, kInjuredAt + 2 * i, r.Injured[i]);
    }
    PutText(buf, kOwnGoalsAt, kDiaryScoreWidth, r.OwnGoals);
    return buf;
}

DiaryRecord DecodeDiary(const QByteArray& bytes)
{
    // Sized brings the input to exactly 592 bytes, so every Get below stays in range even for a
    // short or missing record.
    const QByteArray buf = Sized(bytes, kDiaryRecordSize);
    DiaryRecord r;
    r.MatchKind = Get16(buf, kKindAt);
    r.MatchResult = Get16(buf, kResultAt);
    r.HomeTeam = GetText(buf, kHomeTeamAt, kDiaryTeamWidth);
    r.AwayTeam = GetText(buf, kAwayTeamAt, kDiaryTeamWidth);
    r.Spare = buf.mid(kSpareAt, 2);
    r.HomeScore = GetText(buf, kHomeScoreAt, kDiaryScoreWidth);
    r.AwayScore = GetText(buf, kAwayScoreAt, kDiaryScoreWidth);
    r.DateOfMatch = GetText(buf, kDateAt, kDiaryDateWidth);
    r.Atmosphere = Get16(buf, kAtmosphereAt);
    r.Pitch = Get16(buf, kPitchAt);
    r.Weather = Get16(buf, kWeatherAt);
    r.Comments = GetText(buf, kCommentsAt, kDiaryCommentWidth);
    for (int i = 0; i < kRosterSize; ++i) {
        r.PlayerName[i] = GetText(buf, kPlayerNameAt + kDiaryPlayerWidth * i, kDiaryPlayerWidth);
        r.PlayerGoals[i] = GetText(buf, kPlayerGoalsAt + kDiaryScoreWidth * i, kDiaryScoreWidth);
        r.PlayerPlayed[i] = Get16(buf, kPlayedAt + 2 * i);
        r.YellowCard[i] = Get16(buf, kYellowAt + 2 * i);
        r.RedCard[i] = Get16(buf, kRedAt + 2 * i);
        r.Injured[i] = Get16(buf, kInjuredAt + 2 * i);
    }
    r.OwnGoals = GetText(buf, kOwnGoalsAt, kDiaryScoreWidth);
    return r;
}

bool IsNeverWrittenDiaryTeam(const QString& name)
{
    // A written name is padded, so "Lyon" is stored as "Lyon" plus eight blanks and has a blank at
    // index 5. A never-written record decodes to zero characters, so index 5 is code 0. A text
    // shorter than six characters also counts as never written.
    return name.size() <= kEmptyTestIndex || name.at(kEmptyTestIndex) == QChar(0);
}

bool IsEmptyDiaryRecord(const DiaryRecord& r)
{
    // Only when both names are never written; one written name makes the record non-empty.
    return IsNeverWrittenDiaryTeam(r.HomeTeam) && IsNeverWrittenDiaryTeam(r.AwayTeam);
}

QString CapitalisedTeam(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    QString rest;
    // Each character after the first is lowered only when FitsAnsi accepts its small form;
    // otherwise it is kept as typed, so the stored name stays encodable.
    for (QChar c : t.mid(1)) {
        const QString small = QString(c).toLower();
        rest += FitsAnsi(small) ? small : QString(c);
    }
    // "  paris SG" trims to "paris SG", giving "P" from UpperAnsi plus "aris sg".
    return UpperAnsi(t.left(1)) + rest;
}

ReadResult<DiaryRecord> ReadDiaryRecord(const QString& path, int n, MissingDiary missing)
{
    // Readability is taken before Read, which may create the missing file when `missing` is
    // Created.
    const bool readable = RecordFile::Readable(path);
    // An n of 0 or below reads record 1.
    return {DecodeDiary(RecordFile::Read(path, kDiaryRecordSize, qMax(1, n), missing == MissingDiary::Created)),
            readable};
}

bool WriteDiaryRecord(const QString& path, int n, const DiaryRecord& record)
{
    // As for reads, an n of 0 or below writes record 1.
    return RecordFile::Write(path, kDiaryRecordSize, qMax(1, n), EncodeDiary(record));
}
