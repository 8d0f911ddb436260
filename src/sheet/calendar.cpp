#include "sheet/calendar.h"

#include "sheet/dayrules.h"
#include "store/matchdays.h"
#include "store/records.h"
#include "store/texts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>

namespace {

// The teams' places: place p holds team places[p]. The shuffle is written
// out (Fisher-Yates over the raw 32-bit draws of mt19937) rather than left
// to std::shuffle, whose draws differ between standard libraries: a seed
// must give the same calendar everywhere.
std::vector<int> Places(int teamCount, std::optional<quint32> seed)
{
    std::vector<int> places(static_cast<size_t>(teamCount));
    for (int p = 0; p < teamCount; ++p)
        places[size_t(p)] = p;
    if (!seed)
        return places;
    std::mt19937 draw(*seed);
    for (int i = teamCount - 1; i > 0; --i)
        std::swap(places[size_t(i)], places[size_t(draw() % quint32(i + 1))]);
    return places;
}

} // namespace

std::vector<std::vector<Pairing>> RoundRobin(int teamCount, std::optional<quint32> seed)
{
    const int n = teamCount;
    const int rounds = n - 1;
    if (n < 2 || n % 2 != 0)
        return {};
    const std::vector<int> team = Places(n, seed);
    // The circle: place n - 1 stays, the others turn by one each round.
    // Pair 0 (the fixed place against the turning one) changes ends every
    // round; pair k keeps the end its parity gives it. Each team then
    // alternates home and away with at most one break in the first half.
    std::vector<std::vector<Pairing>> first(static_cast<size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> at(static_cast<size_t>(n));
        for (int i = 0; i < rounds; ++i)
            at[size_t(i)] = (i + r) % rounds;
        at[size_t(rounds)] = rounds;
        for (int k = 0; k < n / 2; ++k) {
            const int a = team[size_t(at[size_t(k)])];
            const int b = team[size_t(at[size_t(n - 1 - k)])];
            const bool aAtHome = k == 0 ? r % 2 == 0 : k % 2 == 1;
            first[size_t(r)].push_back(aAtHome ? Pairing{a, b} : Pairing{b, a});
        }
    }
    // The return legs start with the second day's return, the first day's
    // coming last: mirrored in the same order, a team ending the first half
    // on a break would play three matches in a row at the same end.
    std::vector<std::vector<Pairing>> season = first;
    for (int j = 0; j < rounds; ++j) {
        std::vector<Pairing> back;
        for (const Pairing& p : first[size_t((j + 1) % rounds)])
            back.push_back({p.second, p.first});
        season.push_back(back);
    }
    return season;
}

namespace {

// A team's end on a day: not known yet, at home, away.
enum End : std::int8_t { kNoEnd = 0, kHome = 1, kAway = 2 };

constexpr int kNoLimit = 1 << 20;

// Luby's sequence (1, 1, 2, 1, 1, 2, 4, ...): how many times the base number
// of steps each new start of the search may take. Short runs in many orders
// find a completion a bad first choice would have hidden, and the long ones
// still let a search run to its end and prove there is none.
long long Luby(long long i)
{
    long long size = 1;
    int power = 0;
    while (size < i + 1) {
        size = 2 * size + 1;
        ++power;
    }
    long long k = i;
    while (size - 1 != k) {
        size = (size - 1) / 2;
        --power;
        k %= size;
    }
    return 1LL << power;
}

// One search for a completion: the kept days fixed, the others filled day
// by day in order, each as a matching of the teams.
class Completer {
public:
    Completer(int teamCount, const std::vector<DayToComplete>& days) : n_(teamCount), dayCount_(int(days.size()))
    {
        all_ = (1u << n_) - 1;
        fillable_.assign(size_t(dayCount_), false);
        end_.assign(size_t(dayCount_), std::array<std::int8_t, kMaxTeams>{});
        partner_.assign(size_t(dayCount_), std::array<std::int8_t, kMaxTeams>{});
        for (int t = 0; t < n_; ++t)
            homeLeft_[size_t(t)] = all_ & ~(1u << t);
        for (int d = 0; d < dayCount_; ++d) {
            if (!days[size_t(d)]) {
                fillable_[size_t(d)] = true;
                toFill_.push_back(d);
                continue;
            }
            for (const Pairing& p : *days[size_t(d)])
                Place(d, p.first, p.second);
        }
        for (int t = 0; t < n_; ++t)
            awayLeft_[size_t(t)] = 0;
        for (int t = 0; t < n_; ++t)
            for (int u = 0; u < n_; ++u)
                if (homeLeft_[size_t(t)] >> u & 1u)
                    awayLeft_[size_t(u)] |= 1u << t;
        allowed_.fill(0);
        runsSoFar_.assign(toFill_.size(), std::array<int, kMaxTeams>{});
        lastFit_.assign(toFill_.size(), {});
        BuildEndsAhead();
    }

    // The fewest runs of three the kept days force on team t, whatever the
    // days filled hold.
    int ForcedRuns(int t) const
    {
        const int homes = std::popcount(homeLeft_[size_t(t)]);
        for (int r = 0; r < levels_; ++r)
            if (Reachable(t, 0, 0, r) >> homes & 1u)
                return r;
        return kNoLimit;
    }
    void AllowRuns(int t, int runs) { allowed_[size_t(t)] = runs; }

    // The odd groups of teams that have nothing left to play but among
    // themselves: none of them can be completed.
    std::vector<int> OddGroup() const
    {
        quint32 seen = 0;
        for (int t = 0; t < n_; ++t) {
            if ((seen >> t & 1u) || !(homeLeft_[size_t(t)] | awayLeft_[size_t(t)]))
                continue;
            quint32 group = 1u << t;
            quint32 grow = group;
            while (grow) {
                quint32 next = 0;
                for (int u = 0; u < n_; ++u)
                    if (grow >> u & 1u)
                        next |= homeLeft_[size_t(u)] | awayLeft_[size_t(u)];
                grow = next & ~group;
                group |= next;
            }
            seen |= group;
            if (std::popcount(group) % 2 == 1) {
                std::vector<int> teams;
                for (int u = 0; u < n_; ++u)
                    if (group >> u & 1u)
                        teams.push_back(u);
                return teams;
            }
        }
        return {};
    }

    // Searches in a new order for at most `steps` steps: true when found.
    // Exhausted() then tells whether the whole search ran without finding.
    bool Run(std::mt19937& draw, long long steps, bool urgentFirst)
    {
        urgentFirst_ = urgentFirst;
        for (int t = 0; t < n_; ++t)
            rank_[size_t(t)] = t;
        for (int i = n_ - 1; i > 0; --i)
            std::swap(rank_[size_t(i)], rank_[size_t(draw() % quint32(i + 1))]);
        steps_ = 0;
        bound_ = steps;
        cut_ = false;
        return Solve(0);
    }
    bool Exhausted() const { return !cut_; }
    long long Steps() const { return steps_; }

    std::vector<std::vector<Pairing>> Days() const
    {
        std::vector<std::vector<Pairing>> days(static_cast<size_t>(dayCount_));
        for (int d = 0; d < dayCount_; ++d)
            for (int t = 0; t < n_; ++t)
                if (end_[size_t(d)][size_t(t)] == kHome)
                    days[size_t(d)].push_back({t, partner_[size_t(d)][size_t(t)]});
        return days;
    }

private:
    void Place(int d, int home, int away)
    {
        end_[size_t(d)][size_t(home)] = kHome;
        end_[size_t(d)][size_t(away)] = kAway;
        partner_[size_t(d)][size_t(home)] = std::int8_t(away);
        partner_[size_t(d)][size_t(away)] = std::int8_t(home);
        homeLeft_[size_t(home)] &= ~(1u << away);
        awayLeft_[size_t(away)] &= ~(1u << home);
    }
    void Unplace(int d, int home, int away)
    {
        end_[size_t(d)][size_t(home)] = kNoEnd;
        end_[size_t(d)][size_t(away)] = kNoEnd;
        homeLeft_[size_t(home)] |= 1u << away;
        awayLeft_[size_t(away)] |= 1u << home;
    }
    std::int8_t EndAt(int d, int t) const
    {
        return d >= 0 && d < dayCount_ ? end_[size_t(d)][size_t(t)] : std::int8_t(kNoEnd);
    }
    // A run of three ending on day d counts when a filled day is among the
    // three (the user's own days are the user's).
    bool RunCounts(int d) const
    {
        for (int e = qMax(0, d - 2); e <= d; ++e)
            if (fillable_[size_t(e)])
                return true;
        return false;
    }
    bool RunEndsAt(int d, int t) const
    {
        return d >= 2 && RunCounts(d) && EndAt(d, t) != kNoEnd && EndAt(d, t) == EndAt(d - 1, t) &&
               EndAt(d, t) == EndAt(d - 2, t);
    }

    // For each team, day, ends of the two days before it and number of runs
    // r: the counts of home matches the days to fill from that day on can
    // hold with at most r runs from there (a bit mask). The days still to
    // fill are always the last of those days, so this never changes while
    // the search goes on: a day filled is checked against it at once.
    quint64 Reachable(int t, int day, int state, int runs) const
    {
        return ahead_[size_t(((t * (dayCount_ + 1) + day) * 9 + state) * levels_ + qMin(runs, levels_ - 1))];
    }
    void BuildEndsAhead()
    {
        levels_ = dayCount_ + 1;
        ahead_.assign(size_t(n_ * (dayCount_ + 1) * 9 * levels_), 0);
        const auto at = [&](int t, int day, int state, int runs) -> quint64& {
            return ahead_[size_t(((t * (dayCount_ + 1) + day) * 9 + state) * levels_ + runs)];
        };
        for (int t = 0; t < n_; ++t) {
            for (int state = 0; state < 9; ++state)
                for (int r = 0; r < levels_; ++r)
                    at(t, dayCount_, state, r) = 1;
            for (int d = dayCount_ - 1; d >= 0; --d) {
                const std::int8_t fixed = end_[size_t(d)][size_t(t)];
                const bool counts = RunCounts(d);
                for (int state = 0; state < 9; ++state) {
                    const int before = state / 3;
                    const int last = state % 3;
                    for (int e = kHome; e <= kAway; ++e) {
                        if (fixed != kNoEnd && e != fixed)
                            continue;
                        const int run = before != kNoEnd && before == last && last == e && counts ? 1 : 0;
                        for (int r = run; r < levels_; ++r) {
                            quint64 homes = at(t, d + 1, last * 3 + e, r - run);
                            if (fixed == kNoEnd && e == kHome)
                                homes <<= 1;
                            at(t, d, state, r) |= homes;
                        }
                    }
                }
            }
        }
    }

    // Who may be at home, and who away, on day d without a fourth run, for
    // the teams allowed none: the ends around the day are known or kept.
    // The ends each team may take on day d without a run: a rule for the
    // teams allowed none, a preference for the others.
    void EndsAllowed(int d)
    {
        EndsAllowed(d, canHome_, canAway_);
        EndsAllowed(d, likeHome_, likeAway_, true);
    }
    void EndsAllowed(int d, quint32& canHome, quint32& canAway, bool everyTeam = false) const
    {
        canHome = all_;
        canAway = all_;
        for (int t = 0; t < n_; ++t) {
            if (allowed_[size_t(t)] != 0 && !everyTeam)
                continue;
            for (int e = kHome; e <= kAway; ++e) {
                const auto same = [&](int day) { return EndAt(day, t) == e; };
                if ((same(d - 2) && same(d - 1)) || (same(d - 1) && same(d + 1)) || (same(d + 1) && same(d + 2)))
                    (e == kHome ? canHome : canAway) &= ~(1u << t);
            }
        }
    }

    int Choices(int t, quint32 free) const
    {
        int c = 0;
        if (canHome_ >> t & 1u)
            c += std::popcount(homeLeft_[size_t(t)] & free & canAway_);
        if (canAway_ >> t & 1u)
            c += std::popcount(awayLeft_[size_t(t)] & free & canHome_);
        return c;
    }

    bool Solve(size_t i)
    {
        if (i == toFill_.size())
            return true;
        if (!Deadlines(i))
            return false;
        EndsAllowed(toFill_[i]);
        return FillDay(i, all_);
    }

    // Each pairing left can only go to the days still to fill where its
    // home team may be at home and its visitor away (with the ends known
    // now). Fails when a pairing fits no day, or a team has more pairings
    // due by some day, or more that cannot come before it, than days to play
    // them. Keeps the last day each pairing fits: the search plays the most
    // urgent first.
    bool Deadlines(size_t i)
    {
        const int left = int(toFill_.size() - i);
        std::array<quint32, kMaxDays> canHome{};
        std::array<quint32, kMaxDays> canAway{};
        for (int k = 0; k < left; ++k) {
            EndsAllowed(toFill_[i + size_t(k)], canHome[size_t(k)], canAway[size_t(k)]);
            if (std::popcount(all_ & ~canAway[size_t(k)]) > n_ / 2 ||
                std::popcount(all_ & ~canHome[size_t(k)]) > n_ / 2)
                return false;
        }
        std::array<std::array<std::int8_t, kMaxDays + 1>, kMaxTeams> dueBy{};
        std::array<std::array<std::int8_t, kMaxDays + 1>, kMaxTeams> notBefore{};
        auto& last = lastFit_[i];
        for (int h = 0; h < n_; ++h)
            for (int a = 0; a < n_; ++a) {
                if (!(homeLeft_[size_t(h)] >> a & 1u))
                    continue;
                int first = -1;
                int end = -1;
                for (int k = 0; k < left; ++k)
                    if ((canHome[size_t(k)] >> h & 1u) && (canAway[size_t(k)] >> a & 1u)) {
                        if (first < 0)
                            first = k;
                        end = k;
                    }
                if (end < 0)
                    return false;
                last[size_t(h * n_ + a)] = std::int8_t(end);
                ++dueBy[size_t(h)][size_t(end)];
                ++dueBy[size_t(a)][size_t(end)];
                ++notBefore[size_t(h)][size_t(first)];
                ++notBefore[size_t(a)][size_t(first)];
            }
        for (int t = 0; t < n_; ++t) {
            int due = 0;
            int late = 0;
            for (int k = 0; k < left; ++k) {
                due += dueBy[size_t(t)][size_t(k)];
                late += notBefore[size_t(t)][size_t(left - 1 - k)];
                if (due > k + 1 || late > k + 1)
                    return false;
            }
        }
        return true;
    }

    // The checks once day i is whole: every team can still keep to its
    // allowance of runs, and no odd group is left to play among itself.
    bool DayHolds(size_t i)
    {
        const int d = toFill_[i];
        const int from = i == 0 ? 0 : toFill_[i - 1] + 1;
        for (int t = 0; t < n_; ++t) {
            int runs = i == 0 ? 0 : runsSoFar_[i - 1][size_t(t)];
            for (int e = from; e <= d; ++e)
                runs += RunEndsAt(e, t) ? 1 : 0;
            runsSoFar_[i][size_t(t)] = runs;
            const int allowed = allowed_[size_t(t)];
            if (allowed >= kNoLimit)
                continue;
            if (runs > allowed)
                return false;
            const int state = EndAt(d - 1, t) * 3 + EndAt(d, t);
            if (!(Reachable(t, d + 1, state, allowed - runs) >> std::popcount(homeLeft_[size_t(t)]) & 1u))
                return false;
        }
        return OddGroup().empty();
    }

    bool FillDay(size_t i, quint32 free)
    {
        const int d = toFill_[i];
        if (!free) {
            if (!DayHolds(i))
                return false;
            if (Solve(i + 1))
                return true;
            EndsAllowed(d); // the later days changed them
            return false;
        }
        if (++steps_ > bound_) {
            cut_ = true;
            return false;
        }
        // The team with the fewest opponents left today.
        int team = -1;
        int fewest = kNoLimit;
        for (int t = 0; t < n_; ++t) {
            if (!(free >> t & 1u))
                continue;
            const int c = Choices(t, free);
            if (c == 0)
                return false;
            if (c < fewest || (c == fewest && rank_[size_t(t)] < rank_[size_t(team)])) {
                fewest = c;
                team = t;
            }
        }
        const quint32 rest = free & ~(1u << team);
        struct Option {
            int other;
            bool home;
            bool run; // makes a run of three
            int lastFit;
            int choices;
        };
        const auto& last = lastFit_[i];
        std::array<Option, 2 * kMaxTeams> options;
        int count = 0;
        for (int u = 0; u < n_; ++u) {
            if (!(rest >> u & 1u))
                continue;
            const int left = Choices(u, rest & ~(1u << u));
            if ((canHome_ >> team & 1u) && (canAway_ >> u & 1u) && (homeLeft_[size_t(team)] >> u & 1u))
                options[size_t(count++)] = {u, true, !((likeHome_ >> team & 1u) && (likeAway_ >> u & 1u)),
                                            last[size_t(team * n_ + u)], left};
            if ((canAway_ >> team & 1u) && (canHome_ >> u & 1u) && (awayLeft_[size_t(team)] >> u & 1u))
                options[size_t(count++)] = {u, false, !((likeHome_ >> u & 1u) && (likeAway_ >> team & 1u)),
                                            last[size_t(u * n_ + team)], left};
        }
        // A pairing that makes no run first; then the one with the fewest
        // days left to play it and the opponent with the fewest other
        // choices (the one a later pairing would strand), in one order or
        // the other: each start of the search takes the other order, as
        // neither finds every season quickly.
        std::sort(options.begin(), options.begin() + count, [&](const Option& a, const Option& b) {
            if (a.run != b.run)
                return b.run;
            if (urgentFirst_ && a.lastFit != b.lastFit)
                return a.lastFit < b.lastFit;
            if (a.choices != b.choices)
                return a.choices < b.choices;
            if (a.lastFit != b.lastFit)
                return a.lastFit < b.lastFit;
            if (a.other != b.other)
                return rank_[size_t(a.other)] < rank_[size_t(b.other)];
            return a.home > b.home;
        });
        for (int k = 0; k < count; ++k) {
            const Option& o = options[size_t(k)];
            const int home = o.home ? team : o.other;
            const int away = o.home ? o.other : team;
            Place(d, home, away);
            if (FillDay(i, rest & ~(1u << o.other)))
                return true;
            Unplace(d, home, away);
            if (cut_)
                return false;
        }
        return false;
    }

    int n_;
    int dayCount_;
    quint32 all_ = 0;
    std::vector<bool> fillable_;
    std::vector<int> toFill_;
    std::vector<std::array<std::int8_t, kMaxTeams>> end_;
    std::vector<std::array<std::int8_t, kMaxTeams>> partner_;
    std::array<quint32, kMaxTeams> homeLeft_{}; // u in homeLeft_[t]: t has still to receive u
    std::array<quint32, kMaxTeams> awayLeft_{}; // u in awayLeft_[t]: t has still to visit u
    std::array<int, kMaxTeams> allowed_{};
    std::array<int, kMaxTeams> rank_{};
    quint32 canHome_ = 0;
    quint32 canAway_ = 0;
    bool urgentFirst_ = true;
    quint32 likeHome_ = 0;
    quint32 likeAway_ = 0;
    int levels_ = 1;
    std::vector<quint64> ahead_;                        // see Reachable
    std::vector<std::array<int, kMaxTeams>> runsSoFar_; // runs up to each day filled
    // For each day filled, the last of the days to fill each pairing left
    // (home * teams + away) fits, counted from it.
    std::vector<std::array<std::int8_t, kMaxTeams * kMaxTeams>> lastFit_;
    long long steps_ = 0;
    long long bound_ = 0;
    bool cut_ = false;
};

// The runs of three or more at one end with a filled day among them.
std::vector<SameEndRun> RunsOf(int teamCount, const std::vector<std::vector<Pairing>>& days,
                               const std::vector<DayToComplete>& kept)
{
    std::vector<SameEndRun> runs;
    const int dayCount = int(days.size());
    for (int t = 0; t < teamCount; ++t) {
        std::vector<int> ends(size_t(dayCount), kNoEnd);
        for (int d = 0; d < dayCount; ++d)
            for (const Pairing& p : days[size_t(d)])
                if (p.first == t || p.second == t)
                    ends[size_t(d)] = p.first == t ? kHome : kAway;
        int from = 0;
        while (from < dayCount) {
            int to = from;
            while (to + 1 < dayCount && ends[size_t(to + 1)] == ends[size_t(from)])
                ++to;
            bool filled = false;
            for (int d = from; d <= to; ++d)
                filled = filled || !kept[size_t(d)];
            if (to - from >= 2 && filled && ends[size_t(from)] != kNoEnd)
                runs.push_back({t, from + 1, to + 1, ends[size_t(from)] == kHome});
            from = to + 1;
        }
    }
    return runs;
}

// A try of the search: whether it found, ran to its end, or was cut.
enum class Attempt { Found, Exhausted, Cut };

// Starts the search again and again, each time in another order, until it
// finds, runs to its end, or has taken `steps` steps (added to `used`).
Attempt Search(Completer& completer, std::mt19937& draw, long long steps, long long& used)
{
    constexpr long long kBaseSteps = 2000;
    const long long end = used + steps;
    for (long long start = 0; used < end; ++start) {
        const bool found = completer.Run(draw, qMin(end - used, kBaseSteps * Luby(start)), start % 2 == 0);
        used += qMin(completer.Steps(), end - used);
        if (found)
            return Attempt::Found;
        if (completer.Exhausted())
            return Attempt::Exhausted;
    }
    return Attempt::Cut;
}

} // namespace

SeasonCompletion CompleteSeason(int teamCount, const std::vector<DayToComplete>& days, quint32 seed,
                                long long stepBound)
{
    SeasonCompletion result;
    Completer completer(teamCount, days);
    result.oddGroup = completer.OddGroup();
    if (!result.oddGroup.empty()) {
        result.outcome = CompletionOutcome::Impossible;
        return result;
    }
    std::mt19937 draw(seed);
    // Most of the steps for a season keeping to the rule, as far as the kept
    // days let it; then a run more for each team, then two, then the rule
    // dropped: a season with a few runs rather than none at all.
    std::array<int, kMaxTeams> forced{};
    for (int t = 0; t < teamCount; ++t)
        forced[size_t(t)] = completer.ForcedRuns(t);
    Attempt attempt = Attempt::Cut;
    const int slack[] = {0, 1, 2, kNoLimit};
    const long long share[] = {stepBound / 2, stepBound / 8, stepBound / 8, stepBound};
    for (size_t k = 0; k < std::size(slack) && attempt != Attempt::Found; ++k) {
        for (int t = 0; t < teamCount; ++t)
            completer.AllowRuns(t, slack[k] == kNoLimit ? kNoLimit : forced[size_t(t)] + slack[k]);
        attempt = Search(completer, draw, qMin(share[k], stepBound - result.steps), result.steps);
        if (attempt != Attempt::Found)
            result.runsForced = false;
    }
    if (attempt == Attempt::Found) {
        result.outcome = CompletionOutcome::Found;
        result.days = completer.Days();
        result.runs = RunsOf(teamCount, result.days, days);
        if (result.runs.empty())
            result.runsForced = true;
    } else {
        result.outcome = attempt == Attempt::Exhausted ? CompletionOutcome::Impossible : CompletionOutcome::GaveUp;
    }
    return result;
}

namespace {

QString TeamName(const QStringList& clubs, int team)
{
    if (team >= 0 && team < clubs.size() && !clubs.at(team).trimmed().isEmpty())
        return PrintableText(clubs.at(team).trimmed());
    return QStringLiteral("l'équipe n° %1").arg(team + 1);
}

QString TeamNames(const QStringList& clubs, const std::vector<int>& teams)
{
    QStringList names;
    for (int t : teams)
        names << TeamName(clubs, t);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

// "journée 4" or "journées 1, 2, 5"; with the article, "la journée 4" or
// "les journées 1, 2, 5".
QString DaysNamed(const QList<int>& days, bool article = false)
{
    if (days.size() == 1)
        return (article ? QStringLiteral("la journée ") : QStringLiteral("journée ")) + DayList(days);
    return (article ? QStringLiteral("les journées ") : QStringLiteral("journées ")) + DayList(days);
}

QString RunText(const QStringList& clubs, const SameEndRun& run)
{
    return QStringLiteral("%1 : journées %2 à %3 %4")
        .arg(TeamName(clubs, run.team))
        .arg(run.firstDay)
        .arg(run.lastDay)
        .arg(run.home ? QStringLiteral("à domicile") : QStringLiteral("à l'extérieur"));
}

// Why the kept days, each on its own, leave no season: a team twice in a
// day, a day without all its pairings, a home/away pairing typed twice.
// Fills `pairings` with the kept days' pairings otherwise.
QStringList KeptDayFaults(const DaySeason& season, const QList<int>& kept, const QStringList& clubs,
                          std::vector<DayToComplete>& days)
{
    const int n = season.TeamCount();
    QStringList faults;
    std::map<Pairing, int> typed;
    for (int d : kept) {
        const SeasonDay shown = SlotsOf(season.Day(d), n);
        std::vector<int> seen(size_t(n), 0);
        for (const DaySlot& slot : shown)
            if (slot.team >= 0)
                ++seen[size_t(slot.team)];
        bool twice = false;
        for (int t = 0; t < n; ++t)
            if (seen[size_t(t)] > 1) {
                faults << QStringLiteral("journée %1 : %2 y joue deux fois").arg(d).arg(TeamName(clubs, t));
                twice = true;
            }
        std::vector<Pairing> pairings;
        for (int m = 0; m < n / 2; ++m) {
            const int home = shown[size_t(2 * m)].team;
            const int away = shown[size_t(2 * m + 1)].team;
            if (home >= 0 && away >= 0)
                pairings.push_back({home, away});
        }
        if (!twice && int(pairings.size()) < n / 2)
            faults << QStringLiteral("journée %1 : %2 rencontre%3 sur %4, alors que chaque équipe joue à chaque "
                                     "journée")
                          .arg(d)
                          .arg(pairings.size())
                          .arg(pairings.size() > 1 ? QStringLiteral("s") : QString())
                          .arg(n / 2);
        for (const Pairing& p : pairings) {
            if (p.first == p.second)
                continue;
            const auto [at, added] = typed.insert({p, d});
            if (!added)
                faults << QStringLiteral("journées %1 et %2 : %3 reçoit %4 les deux fois")
                              .arg(at->second)
                              .arg(d)
                              .arg(TeamName(clubs, p.first), TeamName(clubs, p.second));
        }
        days[size_t(d - 1)] = pairings;
    }
    return faults;
}

// As the sheet saves a day it shows (what the boxes show, padded), with the
// pairings of the calendar.
DayRecord FilledDay(DayRecord record, int teamCount, const std::vector<Pairing>& pairings)
{
    const QString date = ControlText(record.Date);
    record.Date = FitText(date.trimmed().isEmpty() ? QString() : date, kDateFieldWidth);
    for (int k = 1; k <= teamCount; ++k)
        record.Scores(k) = FitText(ControlText(record.Scores(k)), kScoreFieldWidth);
    for (int m = 1; m <= teamCount / 2; ++m) {
        record.Teams(2 * m - 1) = qint16(pairings[size_t(m - 1)].first);
        record.Teams(2 * m) = qint16(pairings[size_t(m - 1)].second);
    }
    return record;
}

} // namespace

CalendarFill FillCalendar(const DaySeason& season, std::optional<quint32> seed, const QStringList& clubs)
{
    CalendarFill fill;
    const int n = season.TeamCount();
    if (n < 2 || n % 2 != 0)
        return fill;
    for (int d = 1; d <= season.DayCount(); ++d) {
        // A score without its teams (the teams erased, say) is kept as it is:
        // pairings put beside it would make it a result.
        if (DayHoldsSomething(SlotsOf(season.Day(d), n)))
            fill.kept << d;
        else
            fill.filled << d;
    }
    if (fill.filled.isEmpty())
        return fill;
    std::vector<std::vector<Pairing>> pairings;
    if (fill.kept.isEmpty()) {
        pairings = RoundRobin(n, seed);
    } else {
        std::vector<DayToComplete> days(size_t(season.DayCount()));
        QStringList faults = KeptDayFaults(season, fill.kept, clubs, days);
        if (faults.isEmpty()) {
            const SeasonCompletion completion = CompleteSeason(n, days, seed.value_or(0));
            const QString keptDays = DaysNamed(fill.kept);
            const QString filledDays = DaysNamed(fill.filled, true);
            switch (completion.outcome) {
            case CompletionOutcome::Found: pairings = completion.days; break;
            case CompletionOutcome::Impossible:
                if (!completion.oddGroup.empty())
                    faults << QStringLiteral("%1 : %2 n'ont plus à jouer qu'entre elles, et en nombre "
                                             "impair l'une d'elles resterait sans adversaire")
                                  .arg(keptDays, TeamNames(clubs, completion.oddGroup));
                else
                    faults << QStringLiteral("%1 : les rencontres qui restent à jouer ne se répartissent "
                                             "d'aucune façon dans %2 avec un seul match par équipe et "
                                             "par journée")
                                  .arg(keptDays, filledDays);
                break;
            case CompletionOutcome::GaveUp:
                faults << QStringLiteral("%1 : la recherche s'est arrêtée sans trouver comment répartir "
                                         "les rencontres qui restent dans %2, sans prouver non plus "
                                         "que c'est impossible")
                              .arg(keptDays, filledDays);
                break;
            }
            for (const SameEndRun& run : completion.runs)
                fill.notes << RunText(clubs, run);
            if (!fill.notes.isEmpty())
                fill.notes.prepend(completion.runsForced
                                       ? QStringLiteral("Les journées déjà saisies obligent ces équipes à jouer "
                                                        "trois fois de suite au même endroit :")
                                       : QStringLiteral("La recherche n'a pas trouvé de calendrier qui évite à ces "
                                                        "équipes de jouer trois fois de suite au même endroit :"));
        }
        if (!faults.isEmpty()) {
            fill.refusal << QStringLiteral("Le calendrier ne peut pas être complété autour des journées déjà "
                                           "saisies :");
            for (const QString& f : faults)
                fill.refusal << QStringLiteral("- ") + f + QStringLiteral(" ;");
            fill.refusal.last().chop(2);
            fill.refusal.last() += QLatin1Char('.');
            fill.refusal << QStringLiteral("Aucune journée n'a été écrite.");
            return fill;
        }
    }
    for (int d : fill.filled)
        fill.records[d] = FilledDay(season.Day(d), n, pairings[size_t(d - 1)]);
    return fill;
}

QString DayList(const QList<int>& days)
{
    QStringList words;
    for (int d : days)
        words << QString::number(d);
    return words.join(QStringLiteral(", "));
}
