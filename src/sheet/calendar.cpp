#include "sheet/calendar.h"

#include "sheet/dayrules.h"
#include "store/matchdays.h"
#include "store/texts.h"

#include <QStringList>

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

CalendarFill FillCalendar(const DaySeason& season, std::optional<quint32> seed)
{
    CalendarFill fill;
    const int n = season.TeamCount();
    const std::vector<std::vector<Pairing>> days = RoundRobin(n, seed);
    if (days.empty())
        return fill;
    for (int d = 1; d <= season.DayCount(); ++d) {
        DayRecord record = season.Day(d);
        // A score without its teams (the teams erased, say) is kept as it is:
        // pairings put beside it would make it a result.
        if (DayHoldsSomething(SlotsOf(record, n))) {
            fill.kept << d;
            continue;
        }
        // As the sheet saves a day it shows: what the boxes show, padded.
        const QString date = ControlText(record.Date);
        record.Date = FitText(date.trimmed().isEmpty() ? QString() : date, kDateFieldWidth);
        for (int k = 1; k <= n; ++k)
            record.Scores(k) = FitText(ControlText(record.Scores(k)), kScoreFieldWidth);
        const std::vector<Pairing>& pairings = days[size_t(d - 1)];
        for (int m = 1; m <= n / 2; ++m) {
            record.Teams(2 * m - 1) = qint16(pairings[size_t(m - 1)].first);
            record.Teams(2 * m) = qint16(pairings[size_t(m - 1)].second);
        }
        fill.records[d] = record;
        fill.filled << d;
    }
    return fill;
}

QString DayList(const QList<int>& days)
{
    QStringList words;
    for (int d : days)
        words << QString::number(d);
    return words.join(QStringLiteral(", "));
}
