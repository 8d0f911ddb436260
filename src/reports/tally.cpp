#include "reports/tally.h"

#include "store/ansi.h"
#include "store/global.h"
#include "store/recordfile.h"
#include "store/texts.h"

#include <algorithm>

namespace {

// Names compared by their Windows-1252 character codes, trailing blanks
// ignored: ZEBRES comes before ÉTOILE.
int CompareNames(const QString& a, const QString& b)
{
    QByteArray x = ToAnsi(a);
    QByteArray y = ToAnsi(b);
    while (x.endsWith(' '))
        x.chop(1);
    while (y.endsWith(' '))
        y.chop(1);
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

} // namespace

std::vector<TeamTally> TallySeason(const std::vector<SeasonDay>& days, const PointsScheme& scheme,
                                   const QStringList& clubs, DayPointsTable& dayPoints)
{
    const int n = int(clubs.size());
    std::vector<TeamTally> t(n);
    std::vector<SlotFacts> facts;
    for (size_t di = 0; di < days.size(); ++di) {
        const SeasonDay& day = days[di];
        const int d = int(di) + 1;
        const int slotCount = int(qMin<size_t>(day.size(), size_t(n)));
        facts.clear();
        for (int k = 0; k < slotCount; ++k)
            facts.push_back(FactsOf(day[k]));
        for (const SlotFacts& f : facts)
            if (f.team >= 0 && f.team < n && !f.blank)
                ++t[f.team].Played;
        for (int j = 0; j < n; ++j) {
            int flags[3] = {0, 0, 0};
            for (int h = 0; h + 1 < slotCount; h += 2) {
                const SlotFacts& home = facts[h];
                const SlotFacts& away = facts[h + 1];
                if (home.team == j && !home.blank)
                    Count(t[j], true, home.value, away.value, ResultOf(home, away), flags);
                if (away.team == j && !away.blank)
                    Count(t[j], false, away.value, home.value, ResultOf(away, home), flags);
            }
            if (j < int(dayPoints.size()) && d < int(dayPoints[0].size()))
                dayPoints[j][d] = qint16(scheme.win * flags[0] + scheme.draw * flags[1] + scheme.loss * flags[2]);
        }
    }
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
    // j comes before k on equal points by difference, goals scored, name.
    auto before = [&](int j, int k) {
        const int dj = t[j].GoalsFor - t[j].GoalsAgainst;
        const int dk = t[k].GoalsFor - t[k].GoalsAgainst;
        if (dj != dk)
            return dj > dk;
        if (t[j].GoalsFor != t[k].GoalsFor)
            return t[j].GoalsFor > t[k].GoalsFor;
        if (int c = CompareNames(clubs.at(j), clubs.at(k)))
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
    return t;
}

std::vector<int> StandingsOrder(const std::vector<TeamTally>& tally)
{
    std::vector<int> order(tally.size());
    for (size_t j = 0; j < tally.size(); ++j)
        order[j] = int(j);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tally[a].Position < tally[b].Position; });
    return order;
}
