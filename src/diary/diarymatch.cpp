#include "diary/diarymatch.h"

#include "store/ansi.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "store/texts.h"

namespace {

// A stored text as a box of `length` characters shows it.
QString BoxText(const QString& stored, int length)
{
    return ControlText(stored).left(length);
}

int Selection(int stored, const QStringList& list)
{
    return stored >= 0 && stored < list.size() ? stored : -1;
}

qint16 Flag(bool ticked)
{
    return ticked ? 1 : 0;
}

// Comments keep their line breaks as the two bytes CR LF.
QString StoredComment(const QString& shown)
{
    QString t = shown;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

} // namespace

MatchShown ClearedMatch(const MatchShown& shown)
{
    MatchShown cleared;
    cleared.names = shown.names;
    return cleared;
}

DiaryRecord RecordFromShown(const MatchShown& shown, const DiaryRecord& buffer)
{
    DiaryRecord r = buffer;
    r.MatchKind = qint16(shown.kind);
    r.MatchResult = qint16(shown.result);
    const QString home = CapitalisedTeam(shown.home);
    if (!home.isEmpty())
        r.HomeTeam = home;
    const QString away = CapitalisedTeam(shown.away);
    if (!away.isEmpty())
        r.AwayTeam = away;
    r.HomeScore = shown.homeScore;
    r.AwayScore = shown.awayScore;
    r.DateOfMatch = shown.date;
    r.Atmosphere = qint16(shown.atmosphere);
    r.Pitch = qint16(shown.pitch);
    r.Weather = qint16(shown.weather);
    r.Comments = StoredComment(shown.comments);
    r.OwnGoals = shown.ownGoals;
    for (int i = 0; i < kRosterSize; ++i) {
        r.PlayerName[i] = shown.names[i];
        r.PlayerGoals[i] = shown.goals[i];
        r.PlayerPlayed[i] = Flag(shown.played[i]);
        r.YellowCard[i] = Flag(shown.yellow[i]);
        r.RedCard[i] = Flag(shown.red[i]);
        r.Injured[i] = Flag(shown.injured[i]);
    }
    // Every text is fitted to its field when encoded; the stored record is
    // what a read gives back.
    return DecodeDiary(EncodeDiary(r));
}

MatchShown ShownAfterRead(const MatchShown& before, const DiaryRecord& r, int n)
{
    MatchShown shown = before;
    const bool empty = IsEmptyDiaryRecord(r);
    if (n == 1 && (!empty || HoldsRoster(r)))
        for (int i = 0; i < kRosterSize; ++i)
            shown.names[i] = RosterCaption(r.PlayerName[i]);
    if (empty)
        return shown;
    shown.home = BoxText(r.HomeTeam, kTeamBoxLength);
    shown.away = BoxText(r.AwayTeam, kTeamBoxLength);
    shown.kind = Selection(r.MatchKind, DiaryLists::Kinds);
    shown.result = Selection(r.MatchResult, DiaryLists::Results);
    shown.homeScore = BoxText(r.HomeScore, kScoreBoxLength);
    shown.awayScore = BoxText(r.AwayScore, kScoreBoxLength);
    shown.date = BoxText(r.DateOfMatch, kDateBoxLength);
    shown.atmosphere = Selection(r.Atmosphere, DiaryLists::Atmospheres);
    shown.pitch = Selection(r.Pitch, DiaryLists::Pitches);
    shown.weather = Selection(r.Weather, DiaryLists::Weathers);
    // The comment without the blanks that pad its field: they would fill
    // the box and block typing at its end. Written back, it is padded again.
    QString comments = ControlText(r.Comments);
    while (comments.endsWith(QLatin1Char(' ')))
        comments.chop(1);
    comments.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.comments = comments.left(kCommentBoxLength);
    shown.ownGoals = BoxText(r.OwnGoals, kOwnGoalsBoxLength);
    for (int i = 0; i < kRosterSize; ++i) {
        // A slot without a player keeps its row as it was (and disabled).
        if (shown.names[i].isEmpty())
            continue;
        shown.goals[i] = BoxText(r.PlayerGoals[i], kGoalsBoxLength);
        shown.played[i] = r.PlayerPlayed[i] != 0;
        shown.injured[i] = r.Injured[i] != 0;
        shown.yellow[i] = r.YellowCard[i] != 0;
        shown.red[i] = r.RedCard[i] != 0;
    }
    return shown;
}

bool NextInReachAfterRead(const DiaryRecord& r, bool before)
{
    const bool homeZero = IsNeverWrittenDiaryTeam(r.HomeTeam);
    return homeZero == IsNeverWrittenDiaryTeam(r.AwayTeam) ? !homeZero : before;
}

QString RosterCaption(const QString& stored)
{
    return UpperAnsi(ControlText(stored).left(kDiaryPlayerWidth)).trimmed();
}

QString RosterName(const QString& typed)
{
    return UpperAnsi(typed).trimmed();
}

bool HoldsRoster(const DiaryRecord& record)
{
    for (const QString& name : record.PlayerName)
        if (!RosterCaption(name).isEmpty())
            return true;
    return false;
}

DiaryRecord WithRoster(DiaryRecord record, const std::array<QString, kRosterSize>& names)
{
    record.PlayerName = names;
    return record;
}

namespace {

// What a box shows of a stored text: the text up to its first zero byte.
// A view, not a copy: the reports ask it of every field of every match.
QStringView ShownPart(const QString& stored)
{
    const qsizetype nul = stored.indexOf(QChar(0));
    return nul < 0 ? QStringView(stored) : QStringView(stored).left(nul);
}

} // namespace

int PlayerGoalsValue(const QString& stored)
{
    // The digits the box shows, as ScoreValue reads a score: a zero byte
    // ends them as any other character that is not a digit.
    int value = 0;
    for (QChar c : QStringView(stored).left(kGoalsBoxLength)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool IsErasedMatch(const DiaryRecord& record)
{
    return !IsEmptyDiaryRecord(record) && ShownPart(record.HomeTeam).trimmed().isEmpty() &&
           ShownPart(record.AwayTeam).trimmed().isEmpty();
}

QString CurrentDiaryPath()
{
    return DiaryFileNameOf(League().LeagueFileName);
}
