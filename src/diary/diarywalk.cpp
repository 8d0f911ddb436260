#include "diary/diarywalk.h"

#include "diary/diarymatch.h"
#include "store/ansi.h"
#include "store/recordfile.h"

#include <array>
#include <numeric>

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

namespace {

// The bytes last read by ReadDiaryHeadKept and their records, which it hands
// out as SharedDiaryHead.
struct KeptHead {
    QByteArray bytes;
    std::shared_ptr<std::vector<DiaryRecord>> records;
};

KeptHead& Kept()
{
    static KeptHead kept;
    return kept;
}

} // namespace

ReadResult<SharedDiaryHead> ReadDiaryHeadKept(const QString& path)
{
    // What the file holds now; its room is that of the bytes read the time
    // before last, handed back below.
    static QByteArray bytes;
    bool readable = true;
    RecordFile::ReadPrefixInto(path, RecordFile::kMaxRewrite, bytes, &readable);
    KeptHead& kept = Kept();
    if (kept.records && bytes == kept.bytes)
        return {kept.records, readable};
    const qsizetype count = (bytes.size() + kDiaryRecordSize - 1) / kDiaryRecordSize;
    const qsizetype keptCount = kept.records ? qsizetype(kept.records->size()) : 0;
    const QByteArrayView before(kept.bytes);
    const QByteArrayView now(bytes);
    // A record decodes from its bytes alone: the same bytes at the same
    // place, the same record, whatever file or save they come from.
    auto same = [&](qsizetype n) {
        const qsizetype at = n * kDiaryRecordSize;
        return n < keptCount && at < before.size() &&
               before.sliced(at, qMin<qsizetype>(kDiaryRecordSize, before.size() - at)) ==
                   now.sliced(at, qMin<qsizetype>(kDiaryRecordSize, now.size() - at));
    };
    auto decoded = [&](qsizetype n) {
        const qsizetype at = n * kDiaryRecordSize;
        return DecodeDiary(now.sliced(at, qMin<qsizetype>(kDiaryRecordSize, now.size() - at)).toByteArray());
    };
    std::shared_ptr<std::vector<DiaryRecord>> records;
    if (kept.records && kept.records.use_count() == 1) {
        // Nobody holds the records of the last read any more but us: they
        // go over to this read as they are (a record is some fifty texts,
        // and a diary thousands of records), and only the records whose
        // bytes differ are decoded again. The new read is a new head, never
        // taken for the one before.
        records = std::make_shared<std::vector<DiaryRecord>>(std::move(*kept.records));
        records->resize(size_t(qMin(keptCount, count)));
        for (qsizetype n = 0; n < count; ++n) {
            if (n >= keptCount)
                records->push_back(decoded(n));
            else if (!same(n))
                (*records)[size_t(n)] = decoded(n);
        }
    } else {
        // A report still holds them: they stay as they were handed out.
        records = std::make_shared<std::vector<DiaryRecord>>();
        records->reserve(size_t(count));
        for (qsizetype n = 0; n < count; ++n)
            records->push_back(same(n) ? (*kept.records)[size_t(n)] : decoded(n));
    }
    kept.records = std::move(records);
    kept.bytes.swap(bytes);
    return {kept.records, readable};
}

const DiaryRecord& RecordAt(const std::vector<DiaryRecord>& head, int n)
{
    return n >= 1 && n <= int(head.size()) ? head[size_t(n - 1)] : ZeroRecord();
}

WalkShown ShownAfterWalk(const MatchShown& before, bool next, const std::vector<DiaryRecord>& head, int last)
{
    WalkShown walk{before, next};
    if (last < 1)
        return walk;
    // Record 1 brings the roster; after it the names stay, and each record
    // holding a match replaces every field the names let it fill, while an
    // empty record changes nothing.
    walk.shown = ShownAfterRead(walk.shown, RecordAt(head, 1), 1);
    for (int n = last; n >= 2; --n) {
        if (!IsEmptyDiaryRecord(RecordAt(head, n))) {
            walk.shown = ShownAfterRead(walk.shown, RecordAt(head, n), n);
            break;
        }
    }
    // The command follows the last record whose two names are both there
    // or both missing.
    for (int n = last; n >= 1; --n) {
        const DiaryRecord& r = RecordAt(head, n);
        if (IsNeverWrittenDiaryTeam(r.HomeTeam) == IsNeverWrittenDiaryTeam(r.AwayTeam)) {
            walk.next = NextInReachAfterRead(r, walk.next);
            break;
        }
    }
    return walk;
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

namespace {

constexpr int kMatchColumnCount = 7;

// The widths of a layout's columns, read once from its columns: a list of a
// thousand matches asks for them a thousand times.
const std::array<int, kMatchColumnCount>& MatchWidths(MatchLineLayout layout)
{
    static const auto widths = [] {
        std::array<std::array<int, kMatchColumnCount>, 2> w{};
        for (int l = 0; l < 2; ++l) {
            const QList<Column> columns =
                MatchColumns(l == 0 ? MatchLineLayout::ScoresBesideTeams : MatchLineLayout::ScoresAfterTeams);
            Q_ASSERT(columns.size() == kMatchColumnCount);
            for (int c = 0; c < kMatchColumnCount; ++c)
                w[size_t(l)][size_t(c)] = columns.at(c).width;
        }
        return w;
    }();
    return widths[layout == MatchLineLayout::ScoresBesideTeams ? 0 : 1];
}

} // namespace

QString MatchLine(const DiaryRecord& r, int n, MatchLineLayout layout)
{
    const auto& widths = MatchWidths(layout);
    const QStringList cells = MatchCells(r, n, layout);
    QString line;
    line.reserve(std::accumulate(widths.begin(), widths.end(), 0));
    for (int c = 0; c < kMatchColumnCount; ++c) {
        // Each cell cut or padded with blanks to its column.
        const int width = widths[size_t(c)];
        const QStringView cell = QStringView(cells.at(c)).left(width);
        line += cell;
        line.resize(line.size() + width - cell.size(), QLatin1Char(' '));
    }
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

namespace {

// The fields a match's line is made of (with its number): two records equal
// in them have the same line, whatever else differs (goals, cards, comment).
struct LineFields {
    QString date, home, away, homeScore, awayScore;
    int result = -1;
    bool operator==(const LineFields&) const = default;
};

LineFields FieldsOfLine(const DiaryRecord& r)
{
    return {r.DateOfMatch, r.HomeTeam, r.AwayTeam, r.HomeScore, r.AwayScore, r.MatchResult};
}

bool SameFields(const LineFields& f, const DiaryRecord& r)
{
    return f.date == r.DateOfMatch && f.home == r.HomeTeam && f.away == r.AwayTeam && f.homeScore == r.HomeScore &&
           f.awayScore == r.AwayScore && f.result == r.MatchResult;
}

} // namespace

MatchListing ListMatchesKept(const SharedDiaryHead& head, MatchLineLayout layout)
{
    // The listing of the records last listed in each layout, and the fields
    // each line was made of. The records themselves are not held (the next
    // read may move them on): a head no longer there never equals a live
    // one, even one at the same address.
    struct Kept {
        std::weak_ptr<const std::vector<DiaryRecord>> head;
        MatchListing listing;
        QList<LineFields> fields;
    };
    static std::array<Kept, 2> kept;
    if (!head)
        return ListMatches({}, layout);
    Kept& k = kept[layout == MatchLineLayout::ScoresBesideTeams ? 0 : 1];
    if (k.head.lock() == head)
        return k.listing;
    // Another diary, or this one changed: a line depends only on its fields
    // and its number, so a record with the fields listed before at the same
    // number has that line again. The lines and fields kept are worked over
    // in place: only the lines whose fields differ are made again.
    int count = 0;
    while (!IsEmptyDiaryRecord(RecordAt(*head, count + 1)))
        ++count;
    QStringList lines = std::move(k.listing.lines);
    QList<LineFields> fields = std::move(k.fields);
    const qsizetype before = qMin(lines.size(), fields.size());
    lines.resize(qMin<qsizetype>(before, count));
    fields.resize(qMin<qsizetype>(before, count));
    for (int n = 1; n <= count; ++n) {
        const DiaryRecord& r = RecordAt(*head, n);
        if (n <= before && SameFields(fields.at(n - 1), r))
            continue;
        if (n <= before) {
            lines[n - 1] = MatchLine(r, n, layout);
            fields[n - 1] = FieldsOfLine(r);
        } else {
            lines << MatchLine(r, n, layout);
            fields << FieldsOfLine(r);
        }
    }
    MatchListing listing;
    listing.layout = layout;
    listing.lines = std::move(lines);
    listing.numbers.reserve(count);
    for (int n = 1; n <= count; ++n)
        listing.numbers << n;
    listing.end = StoppedAt(count + 1);
    k = Kept{head, listing, std::move(fields)};
    return listing;
}

PlayerCounts CountPlayers(const std::vector<DiaryRecord>& head, const Roster& names, PlayerListKind kind)
{
    PlayerCounts counts;
    std::array<bool, kRosterSize> named{};
    for (int i = 0; i < kRosterSize; ++i)
        named[size_t(i)] = !names[size_t(i)].trimmed().isEmpty();
    int n = 1;
    for (; !IsEmptyDiaryRecord(RecordAt(head, n)); ++n) {
        const DiaryRecord& r = RecordAt(head, n);
        if (IsErasedMatch(r))
            continue;
        for (int i = 0; i < kRosterSize; ++i)
            if (named[size_t(i)])
                counts.count[i] += SlotValue(r, i, kind);
    }
    counts.end = StoppedAt(n);
    return counts;
}

PlayerCounts CountPlayersKept(const SharedDiaryHead& head, const Roster& names, PlayerListKind kind)
{
    // The names are compared as they are, not as the counts read them: a
    // name changed in any way counts again.
    static KeptByHead<Roster, PlayerCounts, 5> kept;
    return kept.Get(head, size_t(kind), names,
                    [&](const std::vector<DiaryRecord>& records) { return CountPlayers(records, names, kind); });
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
