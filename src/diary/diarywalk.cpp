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

WalkEnd StoppedAt(int n)
{
    return WalkEnd{n, n};
}

const DiaryRecord& ZeroRecord()
{
    static const DiaryRecord zero = DecodeDiary(QByteArray());
    return zero;
}

// What slot i's check box or goals box is worth in the kind's list, once the
// window shows the record.
int SlotValue(const DiaryRecord& r, int i, PlayerListKind kind)
{
    switch (kind) {
    case PlayerListKind::Appearances: return r.PlayerPlayed[i] != 0 ? 1 : 0;
    case PlayerListKind::Goals: return PlayerGoalsValue(r.PlayerGoals[i]);
    case PlayerListKind::YellowCards: return r.YellowCard[i] != 0 ? 1 : 0;
    case PlayerListKind::RedCards: return r.RedCard[i] != 0 ? 1 : 0;
    case PlayerListKind::Injuries: return r.Injured[i] != 0 ? 1 : 0;
    }
    return 0;
}

} // namespace

ReadResult<std::vector<DiaryRecord>> ReadDiaryHead(const QString& path)
{
    bool readable = true;
    const QByteArray bytes = RecordFile::ReadPrefix(path, RecordFile::kMaxRewrite, &readable);
    const qsizetype records = (bytes.size() + kDiaryRecordSize - 1) / kDiaryRecordSize;
    std::vector<DiaryRecord> head;
    head.reserve(size_t(records));
    for (qsizetype n = 0; n < records; ++n)
        head.push_back(DecodeDiary(bytes.mid(n * kDiaryRecordSize, kDiaryRecordSize)));
    return {std::move(head), readable};
}

const DiaryRecord& RecordAt(const std::vector<DiaryRecord>& head, int n)
{
    return n >= 1 && n <= int(head.size()) ? head[size_t(n - 1)] : ZeroRecord();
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

QString ResultText(const DiaryRecord& r)
{
    const bool known = r.MatchResult >= 0 && r.MatchResult < DiaryLists::Results.size();
    return known ? DiaryLists::Results.at(r.MatchResult) : QString();
}

QList<Column> MatchColumns(MatchLineLayout layout)
{
    auto column = [](const char* key, const char* heading, int width, bool headed = true) {
        Column c;
        c.key = QString::fromLatin1(key);
        c.heading = QString::fromUtf8(heading);
        c.width = width;
        c.align = Align::Left;
        c.headed = headed;
        c.blanksKept = true;
        return c;
    };
    const Column number = column("numero", "Journée", 5);
    const Column date = column("date", "Date", 12);
    const Column home = column("domicile", "Club Recevant", 14);
    const Column away = column("exterieur", "Club se déplaçant", 14);
    const Column homeScore = column("score_domicile", "Score", 5, false);
    const Column awayScore = column("score_exterieur", "Score", 5, false);
    const Column result = column("resultat", "Résultat", 2);
    if (layout == MatchLineLayout::ScoresBesideTeams)
        return {number, date, home, homeScore, away, awayScore, result};
    return {number, date, home, away, homeScore, awayScore, result};
}

QStringList MatchCells(const DiaryRecord& r, int n, MatchLineLayout layout)
{
    const QString number = QLatin1Char(' ') + QString::number(n);
    const QString date = Printable(r.DateOfMatch);
    const QString home = UpperAnsi(Printable(r.HomeTeam));
    const QString away = UpperAnsi(Printable(r.AwayTeam));
    const QString homeScore = Printable(r.HomeScore);
    const QString awayScore = Printable(r.AwayScore);
    const QString result = ResultText(r);
    if (layout == MatchLineLayout::ScoresBesideTeams)
        return {number, date, home, homeScore, away, awayScore, result};
    return {number, date, home, away, homeScore, awayScore, result};
}

QString MatchLine(const DiaryRecord& r, int n, MatchLineLayout layout)
{
    const QList<Column> columns = MatchColumns(layout);
    const QStringList cells = MatchCells(r, n, layout);
    QString line;
    for (qsizetype c = 0; c < columns.size(); ++c)
        line += FitText(cells.at(c), columns.at(c).width);
    return line;
}

MatchListing ListMatches(const std::vector<DiaryRecord>& head, MatchLineLayout layout)
{
    MatchListing listing;
    listing.layout = layout;
    int n = 1;
    for (; !IsEmptyDiaryRecord(RecordAt(head, n)); ++n) {
        listing.lines << MatchLine(RecordAt(head, n), n, layout);
        listing.numbers << n;
    }
    listing.end = StoppedAt(n);
    return listing;
}

PlayerCounts CountPlayers(const std::vector<DiaryRecord>& head, const Roster& names, PlayerListKind kind)
{
    PlayerCounts counts;
    int n = 1;
    for (; !IsEmptyDiaryRecord(RecordAt(head, n)); ++n) {
        const DiaryRecord& r = RecordAt(head, n);
        if (IsErasedMatch(r))
            continue;
        for (int i = 0; i < kRosterSize; ++i)
            if (!names[i].trimmed().isEmpty())
                counts.count[i] += SlotValue(r, i, kind);
    }
    counts.end = StoppedAt(n);
    return counts;
}

std::array<int, kRosterSize> RankPlayers(const std::array<int, kRosterSize>& count, const Roster& names)
{
    std::array<QByteArray, kRosterSize> codes;
    for (int i = 0; i < kRosterSize; ++i)
        codes[i] = ToAnsi(names[i]);
    std::array<int, kRosterSize> rank{};
    for (int i = 0; i < kRosterSize; ++i) {
        const bool named = !names[i].trimmed().isEmpty();
        for (int j = 0; j < kRosterSize; ++j) {
            if (count[j] >= count[i])
                ++rank[i];
            if (count[j] == count[i] && codes[i] > codes[j])
                --rank[i];
            // A file may hold one name twice: the later slot comes after
            // the earlier one instead of sharing its row.
            if (named && j > i && count[j] == count[i] && codes[i] == codes[j])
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

namespace {

// The matches up to the first empty record, erased ones passed over, in
// which one of the slots marked in `chosen` has a value in the kind's list;
// each match once.
MatchListing MatchesOfSlots(const std::vector<DiaryRecord>& head, const std::array<bool, kRosterSize>& chosen,
                            PlayerListKind kind)
{
    MatchListing listing;
    int n = 1;
    for (; !IsEmptyDiaryRecord(RecordAt(head, n)); ++n) {
        const DiaryRecord& r = RecordAt(head, n);
        if (IsErasedMatch(r))
            continue;
        for (int i = 0; i < kRosterSize; ++i) {
            if (!chosen[size_t(i)] || SlotValue(r, i, kind) == 0)
                continue;
            listing.lines << MatchLine(r, n, MatchLineLayout::ScoresAfterTeams);
            listing.numbers << n;
            break;
        }
    }
    listing.end = StoppedAt(n);
    return listing;
}

} // namespace

MatchListing PlayerMatches(const std::vector<DiaryRecord>& head, const Roster& names, const QString& name,
                           PlayerListKind kind)
{
    std::array<bool, kRosterSize> chosen{};
    for (int i = 0; i < kRosterSize; ++i)
        chosen[size_t(i)] = names[size_t(i)] == name;
    return MatchesOfSlots(head, chosen, kind);
}

MatchListing PlayerMatches(const std::vector<DiaryRecord>& head, int slot, PlayerListKind kind)
{
    std::array<bool, kRosterSize> chosen{};
    if (slot >= 0 && slot < kRosterSize)
        chosen[size_t(slot)] = true;
    return MatchesOfSlots(head, chosen, kind);
}
