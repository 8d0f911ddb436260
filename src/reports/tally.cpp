#include "reports/tally.h"

#include "store/ansi.h"
#include "store/global.h"
#include "store/texts.h"

#include <algorithm>
#include <array>

namespace {

// A name as the bytes it is compared by: its Windows-1252 codes, trailing
// blanks dropped.
QByteArray TrimmedAnsi(const QString& name)
{
    QByteArray x = ToAnsi(name);
    while (x.endsWith(' '))
        x.chop(1);
    return x;
}

// Names compared by their Windows-1252 character codes: ZEBRES comes before
// ÉTOILE.
int CompareNames(const QByteArray& x, const QByteArray& y)
{
    const int n = int(qMin(x.size(), y.size()));
    for (int i = 0; i < n; ++i) {
        const auto cx = static_cast<unsigned char>(x[i]);
        const auto cy = static_cast<unsigned char>(y[i]);
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

void Count(TeamTally& t, bool home, int goalsFor, int goalsAgainst, int result, int flags[3])
{
    // result: 0 win, 1 draw, 2 defeat
    t.GoalsFor += goalsFor;
    t.GoalsAgainst += goalsAgainst;
    (home ? t.HomeGoalsFor : t.AwayGoalsFor) += goalsFor;
    (home ? t.HomeGoalsAgainst : t.AwayGoalsAgainst) += goalsAgainst;
    switch (result) {
    case 0:
        ++t.Won;
        ++(home ? t.HomeWon : t.AwayWon);
        break;
    case 1:
        ++t.Drawn;
        ++(home ? t.HomeDrawn : t.AwayDrawn);
        break;
    case 2:
        ++t.Lost;
        ++(home ? t.HomeLost : t.AwayLost);
        break;
    default: return;
    }
    flags[result] = 1;
}

// What the tally needs of one slot, worked out once.
struct SlotFacts {
    int team = -1;
    bool blank = true;
    bool mark = false;
    int value = 0;
};

SlotFacts FactsOf(const DaySlot& slot)
{
    return {slot.team, ScoreIsBlank(slot.score), ScoreIsMark(slot.score), ScoreValue(slot.score)};
}

// The result for a side that played: 0 win, 1 draw, 2 defeat, -1 none
// (the side is marked and the other is not).
int ResultOf(const SlotFacts& own, const SlotFacts& other)
{
    if (other.mark)
        return 0;
    if (own.mark)
        return -1;
    return own.value > other.value ? 0 : (own.value < other.value ? 2 : 1);
}

// Counts one day, its slots already worked out: the counters of each team
// that played, and the day's points of every team.
void CountDay(std::vector<TeamTally>& t, const SlotFacts* facts, int slotCount, int d, const PointsScheme& scheme,
              DayPointsTable& dayPoints)
{
    const int n = int(t.size());
    int flags[kMaxTeams][3] = {};
    for (int k = 0; k < slotCount; ++k)
        if (facts[k].team >= 0 && facts[k].team < n && !facts[k].blank)
            ++t[facts[k].team].Played;
    for (int h = 0; h + 1 < slotCount; h += 2) {
        const SlotFacts& home = facts[h];
        const SlotFacts& away = facts[h + 1];
        if (home.team >= 0 && home.team < n && !home.blank)
            Count(t[home.team], true, home.value, away.value, ResultOf(home, away), flags[home.team]);
        if (away.team >= 0 && away.team < n && !away.blank)
            Count(t[away.team], false, away.value, home.value, ResultOf(away, home), flags[away.team]);
    }
    for (int j = 0; j < n && j < int(dayPoints.size()); ++j)
        if (d < int(dayPoints[0].size()))
            dayPoints[j][d] = qint16(scheme.win * flags[j][0] + scheme.draw * flags[j][1] + scheme.loss * flags[j][2]);
}

// What a score's byte is worth to the tally, for the 256 Windows-1252 bytes.
struct ByteFacts {
    bool space = false; // a blank once decoded (blank, tab, no-break space...)
    bool mark = false;  // F, f, T or t
    int digit = -1;     // 0..9, or -1
};

const std::array<ByteFacts, 256>& ByteTable()
{
    static const auto table = [] {
        std::array<ByteFacts, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QString c = FromAnsi(QByteArray(1, char(b)));
            t[b].space = c.at(0).isSpace();
            t[b].mark = b == 'F' || b == 'f' || b == 'T' || b == 't';
            t[b].digit = b >= '0' && b <= '9' ? b - '0' : -1;
        }
        return t;
    }();
    return table;
}

// A slot straight from the bytes of its record, exactly as SlotsOf and the
// score functions see it: the day file's slot rules decide the team; the
// score ends at its first zero byte.
SlotFacts FactsOfBytes(const DayRecordBytes& record, int slot, int teamCount)
{
    SlotFacts f;
    if (record.NeverWritten(slot))
        return f;
    f.team = record.Team(slot, teamCount);
    const unsigned char s0 = record.ScoreByte(slot, 0);
    const unsigned char s1 = record.ScoreByte(slot, 1);
    const auto& table = ByteTable();
    const int length = s0 == 0 ? 0 : (s1 == 0 ? 1 : 2);
    if (length == 0)
        return f;
    const ByteFacts& a = table[s0];
    if (length == 1) {
        f.blank = a.space;
        f.mark = a.mark;
        f.value = a.digit < 0 ? 0 : a.digit;
        return f;
    }
    const ByteFacts& b = table[s1];
    f.blank = a.space && b.space;
    f.mark = (a.mark && b.space) || (a.space && b.mark);
    f.value = a.digit < 0 ? 0 : (b.digit < 0 ? a.digit : a.digit * 10 + b.digit);
    return f;
}

// Points, attack and defence ranks and positions, once every day is counted.
void Rank(std::vector<TeamTally>& t, const PointsScheme& scheme, const QStringList& clubs);

} // namespace

std::vector<TeamTally> TallySeason(const std::vector<SeasonDay>& days, const PointsScheme& scheme,
                                   const QStringList& clubs, DayPointsTable& dayPoints)
{
    const int n = int(clubs.size());
    std::vector<TeamTally> t(n);
    std::vector<SlotFacts> facts;
    for (size_t di = 0; di < days.size(); ++di) {
        const SeasonDay& day = days[di];
        const int slotCount = int(qMin<size_t>(day.size(), size_t(n)));
        facts.clear();
        for (int k = 0; k < slotCount; ++k)
            facts.push_back(FactsOf(day[k]));
        CountDay(t, facts.data(), slotCount, int(di) + 1, scheme, dayPoints);
    }
    Rank(t, scheme, clubs);
    return t;
}

std::vector<TeamTally> TallyDayFile(const DaySeason& days, const PointsScheme& scheme, const QStringList& clubs,
                                    DayPointsTable& dayPoints)
{
    const int n = int(qMin(clubs.size(), qsizetype(kMaxTeams)));
    std::vector<TeamTally> t(n);
    SlotFacts facts[kMaxTeams];
    // Days the season does not hold (read for fewer teams) are never written.
    static const char never[kDayRecordSize] = {};
    for (int d = 1; d <= LastDay(n); ++d) {
        const DayRecordBytes record = d <= days.DayCount() ? days.Raw(d) : DayRecordBytes(never);
        for (int k = 0; k < n; ++k)
            facts[k] = FactsOfBytes(record, k + 1, n);
        CountDay(t, facts, n, d, scheme, dayPoints);
    }
    Rank(t, scheme, clubs);
    return t;
}

namespace {

void Rank(std::vector<TeamTally>& t, const PointsScheme& scheme, const QStringList& clubs)
{
    const int n = int(t.size());
    for (TeamTally& x : t)
        x.Points = scheme.win * x.Won + scheme.draw * x.Drawn + scheme.loss * x.Lost;
    for (int j = 0; j < n; ++j) {
        int attack = 1;
        int defence = 1;
        for (int k = 0; k < n; ++k) {
            attack += t[k].GoalsFor > t[j].GoalsFor;
            defence += t[k].GoalsAgainst < t[j].GoalsAgainst;
        }
        t[j].AttackRank = attack;
        t[j].DefenceRank = defence;
    }
    std::vector<QByteArray> names;
    names.reserve(n);
    for (int j = 0; j < n; ++j)
        names.push_back(TrimmedAnsi(clubs.at(j)));
    // j comes before k on equal points by difference, goals scored, name.
    auto before = [&](int j, int k) {
        const int dj = t[j].GoalsFor - t[j].GoalsAgainst;
        const int dk = t[k].GoalsFor - t[k].GoalsAgainst;
        if (dj != dk)
            return dj > dk;
        if (t[j].GoalsFor != t[k].GoalsFor)
            return t[j].GoalsFor > t[k].GoalsFor;
        if (int c = CompareNames(names[j], names[k]))
            return c < 0;
        // Equal names (a damaged file) still get a position each.
        return j < k;
    };
    for (int j = 0; j < n; ++j) {
        int position = 0;
        for (int k = 0; k < n; ++k) {
            if (t[k].Points >= t[j].Points)
                ++position;
            if (t[k].Points == t[j].Points && k != j && before(j, k))
                --position;
        }
        t[j].Position = position;
    }
}

} // namespace

std::vector<int> StandingsOrder(const std::vector<TeamTally>& tally)
{
    std::vector<int> order(tally.size());
    for (size_t j = 0; j < tally.size(); ++j)
        order[j] = int(j);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tally[a].Position < tally[b].Position; });
    return order;
}
