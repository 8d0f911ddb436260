#include "diary/diarywalk.h"

#include "diary/diarymatch.h"
#include "store/ansi.h"
#include "store/recordfile.h"
#include "store/texts.h"

namespace {

// A zero byte of a damaged record shows as a blank in a list line.
QString Printable(const QString& field)
{
    QString t = field;
    t.replace(QChar(0), QLatin1Char(' '));
    return t;
}

// The counting walks stop at a match whose home team begins with a blank or
// a zero byte: an erased match, or an empty record.
bool EndsCountingWalk(const DiaryRecord& r)
{
    return r.HomeTeam.isEmpty() || r.HomeTeam.at(0) == QLatin1Char(' ') || r.HomeTeam.at(0) == QChar(0);
}

// The player lists' walk stops at an erased match or an empty record.
bool EndsPlayerWalk(const DiaryRecord& r)
{
    return IsEmptyDiaryRecord(r) || (r.HomeTeam.trimmed().isEmpty() && r.AwayTeam.trimmed().isEmpty());
}

WalkEnd StoppedAt(int n)
{
    return WalkEnd{n, n};
}

WalkEnd WentThrough(int records)
{
    return WalkEnd{records + 1, qMax(1, records)};
}

// What slot i's check box or goals box is worth in the kind's list, once the
// window shows the record.
int SlotValue(const DiaryRecord& r, int i, PlayerListKind kind)
{
    switch (kind) {
    case PlayerListKind::Appearances: return r.PlayerPlayed[i] != 0 ? 1 : 0;
    case PlayerListKind::Goals: return ScoreValue(ControlText(r.PlayerGoals[i]).left(kGoalsBoxLength));
    case PlayerListKind::YellowCards: return r.YellowCard[i] != 0 ? 1 : 0;
    case PlayerListKind::RedCards: return r.RedCard[i] != 0 ? 1 : 0;
    case PlayerListKind::Injuries: return r.Injured[i] != 0 ? 1 : 0;
    }
    return 0;
}

} // namespace

std::vector<DiaryRecord> ReadDiaryHead(const QString& path, bool* readable)
{
    const QByteArray bytes = RecordFile::ReadPrefix(path, qint64(kDiaryWalkLimit) * kDiaryRecordSize, readable);
    std::vector<DiaryRecord> head;
    head.reserve(kDiaryWalkLimit);
    for (int n = 0; n < kDiaryWalkLimit; ++n)
        head.push_back(DecodeDiary(bytes.mid(qsizetype(n) * kDiaryRecordSize, kDiaryRecordSize)));
    return head;
}

Roster RosterOfWalk(const Roster& shown, const std::vector<DiaryRecord>& head)
{
    if (head.empty())
        return shown;
    MatchShown before;
    before.names = shown;
    return ShownAfterRead(before, head.front(), 1).names;
}

Roster StoredRoster(const std::vector<DiaryRecord>& head)
{
    return RosterOfWalk(Roster{}, head);
}

QString MatchLine(const DiaryRecord& r, int n, MatchLineLayout layout)
{
    const QString number = FitText(QLatin1Char(' ') + QString::number(n), 5);
    const QString date = FitText(Printable(r.DateOfMatch), 12);
    const QString home = FitText(UpperAnsi(Printable(r.HomeTeam)), 14);
    const QString away = FitText(UpperAnsi(Printable(r.AwayTeam)), 14);
    const QString homeScore = FitText(Printable(r.HomeScore), 5);
    const QString awayScore = FitText(Printable(r.AwayScore), 5);
    const bool known = r.MatchResult >= 0 && r.MatchResult < DiaryLists::Results.size();
    const QString result = FitText(known ? DiaryLists::Results.at(r.MatchResult) : QString(), 2);
    if (layout == MatchLineLayout::ScoresBesideTeams)
        return number + date + home + homeScore + away + awayScore + result;
    return number + date + home + away + homeScore + awayScore + result;
}

MatchListing ListMatches(const std::vector<DiaryRecord>& head, MatchLineLayout layout)
{
    MatchListing listing;
    for (int n = 1; n <= int(head.size()); ++n) {
        const DiaryRecord& r = head[size_t(n - 1)];
        if (IsEmptyDiaryRecord(r)) {
            listing.end = StoppedAt(n);
            return listing;
        }
        listing.lines << MatchLine(r, n, layout);
        listing.numbers << n;
    }
    listing.end = WentThrough(int(head.size()));
    return listing;
}

PlayerCounts CountPlayers(const std::vector<DiaryRecord>& head, const Roster& names, PlayerListKind kind)
{
    PlayerCounts counts;
    for (int n = 1; n <= int(head.size()); ++n) {
        const DiaryRecord& r = head[size_t(n - 1)];
        if (EndsCountingWalk(r)) {
            counts.end = StoppedAt(n);
            return counts;
        }
        for (int i = 0; i < kRosterSize; ++i)
            if (!names[i].trimmed().isEmpty())
                counts.count[i] += SlotValue(r, i, kind);
    }
    counts.end = WentThrough(int(head.size()));
    return counts;
}

std::array<int, kRosterSize> RankPlayers(const std::array<int, kRosterSize>& count, const Roster& names)
{
    std::array<QByteArray, kRosterSize> codes;
    for (int i = 0; i < kRosterSize; ++i)
        codes[i] = ToAnsi(names[i]);
    std::array<int, kRosterSize> rank{};
    for (int i = 0; i < kRosterSize; ++i) {
        for (int j = 0; j < kRosterSize; ++j) {
            if (count[j] >= count[i])
                ++rank[i];
            if (count[j] == count[i] && codes[i] > codes[j])
                --rank[i];
        }
    }
    return rank;
}

QList<RankedPlayer> RankedList(const std::array<int, kRosterSize>& count, const Roster& names)
{
    const std::array<int, kRosterSize> rank = RankPlayers(count, names);
    QList<RankedPlayer> rows(kRosterSize);
    int shown = 0;
    for (int i = 0; i < kRosterSize; ++i) {
        if (count[i] == 0 || names[i].trimmed().isEmpty())
            continue;
        rows[rank[i] - 1] = RankedPlayer{names[i], count[i], i};
        shown = qMax(shown, rank[i]);
    }
    rows.resize(shown);
    return rows;
}

MatchListing PlayerMatches(const std::vector<DiaryRecord>& head, const Roster& names, const QString& name,
                           PlayerListKind kind)
{
    MatchListing listing;
    for (int n = 1; n <= int(head.size()); ++n) {
        const DiaryRecord& r = head[size_t(n - 1)];
        if (EndsPlayerWalk(r)) {
            listing.end = StoppedAt(n);
            return listing;
        }
        for (int i = 0; i < kRosterSize; ++i) {
            if (names[i] != name || SlotValue(r, i, kind) == 0)
                continue;
            listing.lines << MatchLine(r, n, MatchLineLayout::ScoresAfterTeams);
            listing.numbers << n;
        }
    }
    listing.end = WentThrough(int(head.size()));
    return listing;
}
