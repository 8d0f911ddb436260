/*
 * Converts the league file's single record between its 445-byte stored form and LeagueRecord, and
 * checks whether a decoded league is one the program can open. EncodeLeague and DecodeLeague use
 * the same fixed offsets, so moving a field in one means moving it in the other.
 */
#include "store/records.h"

#include "store/fields.h"

using namespace Field;

QByteArray EncodeLeague(const LeagueRecord& r)
{
    // Bytes start as zeros; the 18 names of 20 bytes fill offsets 0 to 359, so team k starts at 20
    // × (k - 1), e.g. team 3 at 40.
    QByteArray buf(kLeagueRecordSize, '\0');
    for (int k = 1; k <= kMaxTeams; ++k)
        PutText(buf, kNameFieldWidth * (k - 1), kNameFieldWidth, r.Names(k));
    // Two-byte values sit at 360, 362 and 364; the three 25-byte texts follow at 366, 391 and 416,
    // then the counts at 441 and 443, ending at 445.
    Put16(buf, 360, r.WinPoints);
    Put16(buf, 362, r.DrawPoints);
    Put16(buf, 364, r.LossPoints);
    PutText(buf, 366, kTextFieldWidth, r.Title);
    PutText(buf, 391, kTextFieldWidth, r.Category);
    PutText(buf, 416, kTextFieldWidth, r.Division);
    Put16(buf, 441, r.TeamCount);
    Put16(buf, 443, r.RelegatedCount);
    return buf;
}

LeagueRecord DecodeLeague(const QByteArray& bytes)
{
    // Every field below is read from this sized copy, never from `bytes` itself.
    const QByteArray buf = Sized(bytes, kLeagueRecordSize);
    LeagueRecord r;
    for (int k = 1; k <= kMaxTeams; ++k)
        r.Names(k) = GetText(buf, kNameFieldWidth * (k - 1), kNameFieldWidth);
    r.WinPoints = Get16(buf, 360);
    r.DrawPoints = Get16(buf, 362);
    r.LossPoints = Get16(buf, 364);
    r.Title = GetText(buf, 366, kTextFieldWidth);
    r.Category = GetText(buf, 391, kTextFieldWidth);
    r.Division = GetText(buf, 416, kTextFieldWidth);
    r.TeamCount = Get16(buf, 441);
    r.RelegatedCount = Get16(buf, 443);
    return r;
}

bool IsValidLeague(const LeagueRecord& r)
{
    // An odd count such as 11 fails even though it lies between 10 and 18.
    const bool teamsOk = r.TeamCount >= kMinTeams && r.TeamCount <= kMaxTeams && r.TeamCount % 2 == 0;
    const bool relegatedOk = r.RelegatedCount >= 1 && r.RelegatedCount <= kMaxRelegated;
    auto pointsOk = [](int p) { return p >= 0 && p <= kMaxPointsPerResult; };
    return teamsOk && relegatedOk && pointsOk(r.WinPoints) && pointsOk(r.DrawPoints) && pointsOk(r.LossPoints);
}
