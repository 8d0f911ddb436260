#pragma once
// The calendar tests' own idea of a good season, written from the rules
// alone and never from the search: every team receives every other once and
// visits it once, every team plays once on every day, and no team plays a
// third time running at the same end where a day the calendar filled is
// among the three.
#include "sheet/calendar.h"
#include "store/dayfile.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

using SeasonPairings = std::vector<std::vector<Pairing>>;

// The pairings each day of a match-day file holds (slot pairs 1-2, 3-4, ...;
// a pair with a slot without a team is left out, so the check sees it).
inline SeasonPairings PairingsOf(const DaySeason& season)
{
    SeasonPairings days;
    const int n = season.TeamCount();
    for (int d = 1; d <= season.DayCount(); ++d) {
        const DayRecord r = season.Day(d);
        std::vector<Pairing> day;
        for (int m = 1; m <= n / 2; ++m)
            if (r.Teams(2 * m - 1) >= 0 && r.Teams(2 * m) >= 0)
                day.push_back({r.Teams(2 * m - 1), r.Teams(2 * m)});
        days.push_back(day);
    }
    return days;
}

// Each team's end on each day: 'H', 'A', or '.' when it does not play.
inline std::vector<QString> EndsOf(int teamCount, const SeasonPairings& days)
{
    std::vector<QString> ends(size_t(teamCount), QString(int(days.size()), QLatin1Char('.')));
    for (size_t d = 0; d < days.size(); ++d)
        for (const Pairing& p : days[d])
            if (p.first >= 0 && p.first < teamCount && p.second >= 0 && p.second < teamCount) {
                ends[size_t(p.first)][int(d)] = QLatin1Char('H');
                ends[size_t(p.second)][int(d)] = QLatin1Char('A');
            }
    return ends;
}

// How many runs of three at one end team t plays with a day not in `kept`
// (1-based) among the three.
inline int RunsCounted(const QString& ends, const std::set<int>& kept)
{
    int runs = 0;
    for (int d = 2; d < ends.size(); ++d)
        if (ends[d] != QLatin1Char('.') && ends[d] == ends[d - 1] && ends[d] == ends[d - 2] &&
            !(kept.count(d - 1) && kept.count(d) && kept.count(d + 1)))
            ++runs;
    return runs;
}

// What is wrong with a whole season of `teamCount` teams whose days `kept`
// were typed by the user; `runsAllowed` gives, team by team, how many runs
// of three the kept days force (none when empty). Empty when all is well.
inline QStringList SeasonFaults(int teamCount, const SeasonPairings& days, const std::set<int>& kept,
                                const std::vector<int>& runsAllowed = {})
{
    QStringList faults;
    const int n = teamCount;
    if (int(days.size()) != 2 * n - 2)
        faults << QStringLiteral("%1 days instead of %2").arg(days.size()).arg(2 * n - 2);
    std::map<Pairing, std::vector<int>> played;
    for (size_t d = 0; d < days.size(); ++d) {
        std::vector<int> matches(size_t(n), 0);
        for (const Pairing& p : days[d]) {
            if (p.first < 0 || p.first >= n || p.second < 0 || p.second >= n || p.first == p.second) {
                faults << QStringLiteral("day %1: pairing %2 v %3").arg(d + 1).arg(p.first).arg(p.second);
                continue;
            }
            ++matches[size_t(p.first)];
            ++matches[size_t(p.second)];
            played[p].push_back(int(d + 1));
        }
        for (int t = 0; t < n; ++t)
            if (matches[size_t(t)] != 1)
                faults << QStringLiteral("day %1: team %2 plays %3 times").arg(d + 1).arg(t).arg(matches[size_t(t)]);
    }
    for (int h = 0; h < n; ++h)
        for (int a = 0; a < n; ++a)
            if (h != a && played[{h, a}].size() != 1)
                faults << QStringLiteral("%1 receives %2 %3 times").arg(h).arg(a).arg(played[{h, a}].size());
    const std::vector<QString> ends = EndsOf(n, days);
    for (int t = 0; t < n; ++t) {
        const int allowed = runsAllowed.empty() ? 0 : runsAllowed[size_t(t)];
        const int runs = RunsCounted(ends[size_t(t)], kept);
        if (runs != allowed)
            faults << QStringLiteral("team %1: %2 runs of three at one end, %3 expected: %4")
                          .arg(t)
                          .arg(runs)
                          .arg(allowed)
                          .arg(ends[size_t(t)]);
    }
    return faults;
}

// Team by team, the fewest runs of three its own counts force around the
// kept days of `keptDays` (a day not kept holds no pairing): every way of
// putting its matches left at home or away on the other days, tried one by
// one. For a few days left only.
inline std::vector<int> FewestRuns(int teamCount, const SeasonPairings& keptDays, const std::set<int>& kept)
{
    std::vector<int> fewest;
    const std::vector<QString> ends = EndsOf(teamCount, keptDays);
    for (int t = 0; t < teamCount; ++t) {
        const QString& e = ends[size_t(t)];
        std::vector<int> open;
        for (int d = 0; d < e.size(); ++d)
            if (e[d] == QLatin1Char('.'))
                open.push_back(d);
        const int homes = teamCount - 1 - int(e.count(QLatin1Char('H')));
        int best = 1 << 20;
        for (quint32 pattern = 0; pattern < (1u << open.size()); ++pattern) {
            if (std::popcount(pattern) != homes)
                continue;
            QString tried = e;
            for (size_t k = 0; k < open.size(); ++k)
                tried[open[k]] = pattern >> k & 1u ? QLatin1Char('H') : QLatin1Char('A');
            best = std::min(best, RunsCounted(tried, kept));
        }
        fewest.push_back(best);
    }
    return fewest;
}

// A valid season that is not the circle calendar: the teams in other places
// and the days in reverse order (which keeps every team's ends free of runs
// of three).
inline SeasonPairings ShuffledCalendar(int teamCount)
{
    SeasonPairings days = RoundRobin(teamCount, 11u);
    std::reverse(days.begin(), days.end());
    return days;
}

// Perfect matchings of `teamCount` teams, `dayCount` of them, that use
// every pairing of `pairings` exactly once: the plain search a test needs
// to type a set of days around a chosen remainder. Empty when there is none.
inline SeasonPairings DaysCovering(int teamCount, std::set<Pairing> pairings, int dayCount)
{
    SeasonPairings days(static_cast<size_t>(dayCount));
    std::vector<bool> busy(static_cast<size_t>(teamCount));
    // Day d, the lowest team still free plays one of its pairings left.
    struct Step {
        static bool Next(int n, std::set<Pairing>& left, SeasonPairings& days, std::vector<bool>& busy, size_t d)
        {
            if (d == days.size())
                return left.empty();
            int t = 0;
            while (t < n && busy[size_t(t)])
                ++t;
            if (t == n) {
                std::fill(busy.begin(), busy.end(), false);
                if (Next(n, left, days, busy, d + 1))
                    return true;
                for (const Pairing& p : days[d])
                    busy[size_t(p.first)] = busy[size_t(p.second)] = true;
                return false;
            }
            for (int u = t + 1; u < n; ++u) {
                if (busy[size_t(u)])
                    continue;
                for (const Pairing& p : {Pairing{t, u}, Pairing{u, t}}) {
                    if (!left.count(p))
                        continue;
                    left.erase(p);
                    days[d].push_back(p);
                    busy[size_t(t)] = busy[size_t(u)] = true;
                    if (Next(n, left, days, busy, d))
                        return true;
                    busy[size_t(t)] = busy[size_t(u)] = false;
                    days[d].pop_back();
                    left.insert(p);
                }
            }
            return false;
        }
    };
    if (!Step::Next(teamCount, pairings, days, busy, 0))
        return {};
    return days;
}

// Every home/away pairing of `teamCount` teams but those of `left`.
inline std::set<Pairing> AllPairingsBut(int teamCount, const std::set<Pairing>& left)
{
    std::set<Pairing> all;
    for (int h = 0; h < teamCount; ++h)
        for (int a = 0; a < teamCount; ++a)
            if (h != a && !left.count({h, a}))
                all.insert({h, a});
    return all;
}

// A list of faults as one text, a line each, for readable failures.
inline std::string Lines(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}
