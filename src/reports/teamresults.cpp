/*
 * Builds the match list of one team from the season's day records and lays each match out as a
 * line of fixed-width columns. TeamMatches settles once which club entries are the team, then
 * walks every day pairing each odd slot, the home side, with the even slot after it, the visitors,
 * and keeps the matches whose result passes the filter. ResultColumns gives the text and leading
 * blanks of the seven columns, so ResultLineText and ResultColumnStarts always agree on where each
 * column lies. LastPlayedDay scans the same pairings on its own for the latest day with both
 * scores filled.
 */
#include "reports/teamresults.h"

#include "store/ansi.h"
#include "store/matchdays.h"
#include "store/texts.h"

#include <array>

std::vector<TeamMatch> TeamMatches(const std::vector<DayRecord>& days, const QStringList& clubs, const QString& team,
                                   ResultFilter filter)
{
    const QString wanted = UpperAnsi(team.trimmed());
    std::vector<TeamMatch> matches;
    // A name that trims to nothing matches no club, so the list comes back empty.
    if (wanted.isEmpty())
        return matches;
    // Slots past the club count, capped at kMaxTeams, are never read, whatever the record holds.
    const int n = int(qMin(clubs.size(), qsizetype(kMaxTeams)));
    // An index outside the club list gives an empty club name rather than a failed lookup.
    auto clubOf = [&clubs](int index) { return index >= 0 && index < clubs.size() ? clubs.at(index) : QString(); };
    // Which club list entries are the team, compared once each rather than
    // once a slot of every day (a site asks this for every team).
    std::vector<bool> isTeam(size_t(clubs.size()));
    for (qsizetype j = 0; j < clubs.size(); ++j)
        isTeam[size_t(j)] = UpperAnsi(clubs.at(j).trimmed()) == wanted;
    for (size_t di = 0; di < days.size(); ++di) {
        const DayRecord& r = days[di];
        // Home matches (odd slots), then away matches (even slots).
        for (int first : {1, 2}) {
            for (int slot = first; slot <= n; slot += 2) {
                const int index = r.Teams(slot);
                if (index < 0 || index >= clubs.size() || !isTeam[size_t(index)])
                    continue;
                const bool home = slot % 2 == 1;
                // Slots pair as 1-2, 3-4 and so on: slot 3 plays at home against 4, slot 4 away
                // against 3.
                const int other = home ? slot + 1 : slot - 1;
                // With an odd slot count the last odd slot has no partner: for n = 5, slot 5 would
                // face slot 6, beyond n, and is skipped.
                if (other > n)
                    continue;
                TeamMatch m;
                m.day = int(di) + 1;
                m.home = home;
                m.date = ControlText(r.Date);
                const int h = home ? slot : other;
                const int a = home ? other : slot;
                m.homeClub = clubOf(r.Teams(h));
                m.awayClub = clubOf(r.Teams(a));
                m.homeScore = ControlText(r.Scores(h));
                m.awayScore = ControlText(r.Scores(a));
                const QString own = home ? m.homeScore : m.awayScore;
                const QString theirs = home ? m.awayScore : m.homeScore;
                // If either score is blank the result stays empty, and every filter but All then
                // drops the match.
                const bool scored = !ScoreIsBlank(own) && !ScoreIsBlank(theirs);
                // Marks count as 0 here: F against 3 is lost, F against 0 drawn.
                if (scored) {
                    const int us = ScoreValue(own);
                    const int them = ScoreValue(theirs);
                    m.result =
                        us > them ? QStringLiteral("G") : (us < them ? QStringLiteral("P") : QStringLiteral("N"));
                }
                const bool keep = filter == ResultFilter::All ||
                                  (scored && ((filter == ResultFilter::Wins && m.result == QLatin1String("G")) ||
                                              (filter == ResultFilter::Draws && m.result == QLatin1String("N")) ||
                                              (filter == ResultFilter::Defeats && m.result == QLatin1String("P"))));
                if (keep)
                    matches.push_back(m);
            }
        }
    }
    return matches;
}

namespace {

// The seven columns of a line, each with the blanks put before it.
struct ResultColumn {
    int blanksBefore;
    QString text;
};
std::array<ResultColumn, 7> ResultColumns(const TeamMatch& m, ResultLayout layout)
{
    std::array<int, 7> blanks{};
    // Compact leaves every blank count at 0. The seven widths then sum to 5+12+14+5+14+5+2 = 57
    // characters.
    if (layout == ResultLayout::Spaced)
        blanks = m.home ? std::array<int, 7>{0, 8, 8, 0, 8, 0, 8} : std::array<int, 7>{0, 6, 7, 0, 8, 0, 8};
    const QString texts[7] = {
        QString::number(m.day), m.date, m.homeClub, m.homeScore, m.awayClub, m.awayScore, m.result};
    std::array<ResultColumn, 7> columns;
    for (size_t k = 0; k < columns.size(); ++k)
        columns[k] = {blanks[k], FitText(texts[k], kResultWidths[k])};
    return columns;
}

} // namespace

QString ResultLineText(const TeamMatch& m, ResultLayout layout)
{
    QString line;
    for (const ResultColumn& c : ResultColumns(m, layout))
        line += QString(c.blanksBefore, QLatin1Char(' ')) + c.text;
    return line;
}

QList<int> ResultColumnStarts(const TeamMatch& m, ResultLayout layout)
{
    QList<int> starts;
    int at = 0;
    // Each start is the running length of the line so far. For Compact that gives 0, 5, 17, 31,
    // 36, 50, 55, since every text is cut or padded to its width.
    for (const ResultColumn& c : ResultColumns(m, layout)) {
        at += c.blanksBefore;
        starts << at;
        at += int(c.text.size());
    }
    return starts;
}

int LastPlayedDay(const std::vector<DayRecord>& days, int teamCount)
{
    // A team count outside 0..kMaxTeams is clamped, so slots past the record are never asked for.
    const int n = qBound(0, teamCount, int(kMaxTeams));
    int last = 0;
    for (size_t di = 0; di < days.size(); ++di) {
        const DayRecord& r = days[di];
        for (int home = 1; home + 1 <= n; home += 2) {
            // A pairing with either slot holding no team (a negative index) is not a match.
            if (r.Teams(home) < 0 || r.Teams(home + 1) < 0)
                continue;
            // Days are scanned in order and any scored pairing overwrites last, so the latest such
            // day wins; a day with nothing scored leaves it unchanged.
            if (!ScoreIsBlank(ControlText(r.Scores(home))) && !ScoreIsBlank(ControlText(r.Scores(home + 1))))
                last = int(di) + 1;
        }
    }
    return last;
}
