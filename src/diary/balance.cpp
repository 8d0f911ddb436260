/*
 * Turns the diary's match records into the counts of a balance sheet, then turns those counts into
 * the rows a window shows. CountBalance walks the records from record 1 to the first empty one. It
 * passes over erased matches and matches of another kind, and lets Count add each remaining match
 * to one BalanceCounts, using a UserTeam to tell which side is the user's team. CountBalanceKept
 * puts the same walk behind a static store with a place per variant. BalanceRows formats every
 * count, ratio and percentage, each row naming the value label and optional percentage label it
 * fills.
 */
#include "diary/balance.h"

#include "diary/diarymatch.h"
#include "store/ansi.h"
#include "store/texts.h"

#include <QHash>

#include <utility>

namespace {

// A team as the balance sheets compare it: trimmed, in capitals and cut to
// the 12 characters of the diary's team fields, so that a team list name of
// 14 characters still meets its diary name.
QString TeamKey(const QString& name)
{
    // Trimming again after the cut drops a blank left at position 12: "REAL MADRID  CF" becomes
    // "REAL MADRID " and then "REAL MADRID".
    return UpperAnsi(name.trimmed()).left(kDiaryTeamWidth).trimmed();
}

// MatchResult 0 is a win, 1 a draw and 2 a loss. Any other value adds to none of the three while
// the caller still counts the match, so won + drawn + lost can fall short of matches.
void AddResult(int result, int& won, int& drawn, int& lost)
{
    switch (result) {
    case 0: ++won; break;
    case 1: ++drawn; break;
    case 2: ++lost; break;
    default: break;
    }
}

// Whether a stored team name is the user's team. A diary names the same few
// clubs again and again: each spelling is put in capitals once per sheet,
// not once per match.
class UserTeam {
public:
    explicit UserTeam(const QString& team) : team_(TeamKey(team)) {}
    bool Is(const QString& stored)
    {
        // The cache is keyed by the exact stored text, blanks and case included, so each spelling
        // of a club is put through TeamKey once.
        const auto known = seen_.constFind(stored);
        if (known != seen_.constEnd())
            return *known;
        const bool is = TeamKey(stored) == team_;
        seen_.insert(stored, is);
        return is;
    }

private:
    QString team_;
    QHash<QString, bool> seen_;
};

// Adds one match for roster slot p. Team goals come from whichever side is the user's: at home
// with a 3–1 score, 3 goes to goalsFor and goalsForHome and 1 to goalsAgainst and
// goalsAgainstHome. A match where neither side is the user's team still adds its result and cards
// but no goals. A match where both sides are the user's team adds both scores to each total.
void Count(BalanceCounts& c, const DiaryRecord& r, int p, UserTeam& team)
{
    const bool home = team.Is(r.HomeTeam);
    const bool away = team.Is(r.AwayTeam);
    const int a = ScoreValue(r.HomeScore);
    const int b = ScoreValue(r.AwayScore);
    const int kind = r.MatchKind;
    // Only kinds 0 to 2 index the per-kind arrays; any other MatchKind is left out of them but
    // counted everywhere else.
    const bool knownKind = kind >= 0 && kind < 3;

    c.matches += 1;
    AddResult(r.MatchResult, c.won, c.drawn, c.lost);
    const int scored = (home ? a : 0) + (away ? b : 0);
    c.goalsFor += scored;
    c.goalsForHome += home ? a : 0;
    c.goalsForAway += away ? b : 0;
    c.goalsAgainst += (home ? b : 0) + (away ? a : 0);
    c.goalsAgainstHome += home ? b : 0;
    c.goalsAgainstAway += away ? a : 0;
    if (knownKind)
        c.goalsForByKind[size_t(kind)] += scored;
    // Cards are summed over every roster slot, played or not. The opponents' own goals below are
    // taken whichever side the user's team is on.
    for (int i = 0; i < kRosterSize; ++i) {
        c.teamYellow += r.YellowCard[i];
        c.teamRed += r.RedCard[i];
    }
    c.ownGoals += ScoreValue(r.OwnGoals);

    // The player's goals, his goals by kind and side, and his cards are added whether or not he
    // played. Only the results and the times-scored rows wait for PlayerPlayed equal to 1.
    const int goals = PlayerGoalsValue(r.PlayerGoals[p]);
    c.playerGoals += goals;
    // PlayerPlayed is added as it stands, so playerMatches sums the flag rather than counting
    // matches where it is 1.
    c.playerMatches += r.PlayerPlayed[p];
    if (r.PlayerPlayed[p] == 1) {
        AddResult(r.MatchResult, c.playerWon, c.playerDrawn, c.playerLost);
        // By the first character of his goals: a blank is no goal, "0"
        // counts in no row.
        const QChar first = r.PlayerGoals[p].isEmpty() ? QChar(0) : r.PlayerGoals[p].at(0);
        // An empty goals text gives QChar(0), which is not ' ', '1' or '2' and is below '2', so it
        // lands in no row, as "0" does. "3" and every character after '2' go to the last row.
        if (first == QLatin1Char(' '))
            ++c.timesScored[0];
        else if (first == QLatin1Char('1'))
            ++c.timesScored[1];
        else if (first == QLatin1Char('2'))
            ++c.timesScored[2];
        else if (first > QLatin1Char('2'))
            ++c.timesScored[3];
    }
    if (knownKind)
        c.playerGoalsByKind[size_t(kind)] += goals;
    c.playerGoalsHome += home ? goals : 0;
    c.playerGoalsAway += away ? goals : 0;
    c.playerYellow += r.YellowCard[p];
    c.playerRed += r.RedCard[p];
}

} // namespace

// League is kind 1, Cup 2 and Friendly 0, matching the MatchKind values Count indexes. General and
// Player take -1 so that CountBalance keeps matches of every kind.
int KindOf(BalanceVariant variant)
{
    switch (variant) {
    case BalanceVariant::League: return 1;
    case BalanceVariant::Cup: return 2;
    case BalanceVariant::Friendly: return 0;
    case BalanceVariant::General:
    case BalanceVariant::Player: break;
    }
    return -1;
}

BalanceCounts CountBalance(const std::vector<DiaryRecord>& head, BalanceVariant variant, int slot,
                           const QString& userTeam)
{
    BalanceCounts c;
    const int kind = KindOf(variant);
    // A slot out of range is pulled to the nearest roster slot: -3 counts slot 0, and anything
    // past the roster counts its last slot.
    const int p = qBound(0, slot, kRosterSize - 1);
    UserTeam team(userTeam);
    int n = 1;
    // Record 1 is the first match. The walk stops only at the first empty record; erased matches
    // and matches of another kind are passed over without ending it.
    for (; !IsEmptyDiaryRecord(RecordAt(head, n)); ++n) {
        const DiaryRecord& r = RecordAt(head, n);
        if (IsErasedMatch(r) || (kind >= 0 && r.MatchKind != kind))
            continue;
        Count(c, r, p, team);
    }
    // Both fields of the walk's end take the index of the empty record that stopped it: three
    // matches in records 1 to 3 end at 4.
    c.end = WalkEnd{n, n};
    return c;
}

BalanceCounts CountBalanceKept(const SharedDiaryHead& head, BalanceVariant variant, int slot, const QString& userTeam)
{
    // A single static store for the program, with one place for each of the five variants. The
    // slot and team are handed in as the key beside the head, so the counts kept depend on them as
    // well as on the records.
    static KeptByHead<std::pair<int, QString>, BalanceCounts, 5> kept;
    return kept.Get(head, size_t(variant), {slot, userTeam}, [&](const std::vector<DiaryRecord>& records) {
        return CountBalance(records, variant, slot, userTeam);
    });
}

// A ratio or percentage with a zero denominator shows "0" instead of dividing. For example, 3
// player goals in 2 matches give Format2 or Format3 of 1.5, and 3 of the team's 12 goals give
// Format2 of 25.0 as a percentage.
QList<BalanceRow> BalanceRows(const BalanceCounts& c, bool threeDecimals, QChar dp)
{
    auto count = [](qint64 n) { return SignedText(n); };
    auto ratio = [&](int num, int den, bool three) {
        if (den == 0)
            return QStringLiteral("0");
        return three ? Format3(double(num) / den, dp) : Format2(double(num) / den, dp);
    };
    auto percent = [&](int num, int den) { return den == 0 ? QStringLiteral("0") : Format2(num * 100.0 / den, dp); };

    QList<BalanceRow> rows;
    // Keys are read as Latin-1, while groups and captions are read as UTF-8 because they hold
    // accented French. Across both halves, each value label 0 to 34 is filled exactly once and
    // each percentage label 0 to 23 exactly once.
    auto row = [&](bool team, const char* key, const char* group, const char* caption, int value, QString text,
                   int pct = -1, QString pctText = {}) {
        rows.append(BalanceRow{team, QString::fromLatin1(key), QString::fromUtf8(group), QString::fromUtf8(caption),
                               value, pct, text, pctText});
    };
    const int PM = c.playerMatches;
    const int GF = c.goalsFor;
    // The player's half.
    row(false, "buts", "", "Buts marqués :", 0, count(c.playerGoals), 0, percent(c.playerGoals, GF));
    row(false, "matches", "", "Matches joués :", 1, count(PM), 1, percent(PM, c.matches));
    row(false, "buts_par_matche", "", "Buts marqués /Matche :", 2, ratio(c.playerGoals, PM, threeDecimals));
    row(false, "gagnes", "Nombre\nde matches", "Gagnés", 21, count(c.playerWon), 11, percent(c.playerWon, PM));
    row(false, "nuls", "Nombre\nde matches", "Nuls", 33, count(c.playerDrawn), 12, percent(c.playerDrawn, PM));
    row(false, "perdus", "Nombre\nde matches", "Perdus", 32, count(c.playerLost), 13, percent(c.playerLost, PM));
    const char* byKind[3][2] = {
        {"buts_championnat", "Championnat"}, {"buts_coupe", "Coupe"}, {"buts_amical", "Amical"}};
    const int kindIndex[3] = {1, 2, 0}; // rows in the order Championnat, Coupe, Amical
    for (int k = 0; k < 3; ++k) {
        // kindIndex turns the display order into the MatchKind index of the count arrays, so the
        // Championnat row reads index 1.
        const size_t kind = size_t(kindIndex[k]);
        row(false, byKind[k][0], "Nombre \nde buts ", byKind[k][1], 6 + k, count(c.playerGoalsByKind[kind]), 6 + k,
            percent(c.playerGoalsByKind[kind], c.goalsForByKind[kind]));
    }
    row(false, "buts_domicile", "Nombre \nde buts \nmarqués", "Domicile", 9, count(c.playerGoalsHome), 9,
        percent(c.playerGoalsHome, c.goalsForHome));
    row(false, "buts_exterieur", "Nombre \nde buts \nmarqués", "Extérieur", 10, count(c.playerGoalsAway), 10,
        percent(c.playerGoalsAway, c.goalsForAway));
    row(false, "jaunes", "Cartons  ", "Jaunes", 28, count(c.playerYellow));
    row(false, "rouges", "Cartons  ", "Rouges", 27, count(c.playerRed));
    const char* times[4][2] = {{"fois_0_but", "0 but    :"},
                               {"fois_1_but", "1 but    :"},
                               {"fois_2_buts", "2 buts  :"},
                               {"fois_3_buts_ou_plus", "3 buts  ou +:"}};
    // The four times-scored rows show on value labels 3, 4, 5 and 11 and on percentage labels 2 to
    // 5, each a share of the matches the player played.
    const int timesLabel[4] = {3, 4, 5, 11};
    for (int t = 0; t < 4; ++t)
        row(false, times[t][0], "Nombre \nde fois", times[t][1], timesLabel[t], count(c.timesScored[size_t(t)]), 2 + t,
            percent(c.timesScored[size_t(t)], PM));

    // The team's half.
    const int M = c.matches;
    row(true, "buts", "", "Buts marqués :", 12, count(GF));
    row(true, "matches", "", "Matches joués :", 13, count(M));
    row(true, "buts_par_matche", "", "Buts marqués/Matche :", 14, ratio(GF, M, threeDecimals));
    // Goals against per match always take two decimals, even on the player's own sheet.
    row(true, "encaisses_par_matche", "", "Buts encaissés /Matche ", 34, ratio(c.goalsAgainst, M, false));
    row(true, "gagnes", "Nombre de\nmatches  :", "Gagnés", 15, count(c.won), 14, percent(c.won, M));
    row(true, "nuls", "Nombre de\nmatches  :", "Nuls", 16, count(c.drawn), 15, percent(c.drawn, M));
    row(true, "perdus", "Nombre de\nmatches  :", "Perdus", 17, count(c.lost), 16, percent(c.lost, M));
    for (int k = 0; k < 3; ++k) {
        const size_t kind = size_t(kindIndex[k]);
        row(true, byKind[k][0], "Nombre\nde buts ", byKind[k][1], 24 + k, count(c.goalsForByKind[kind]), 21 + k,
            percent(c.goalsForByKind[kind], GF));
    }
    row(true, "buts_domicile", "Nombre \nde buts \nmarqués", "Domicile", 22, count(c.goalsForHome), 19,
        percent(c.goalsForHome, GF));
    row(true, "buts_exterieur", "Nombre \nde buts \nmarqués", "Extérieur", 23, count(c.goalsForAway), 20,
        percent(c.goalsForAway, GF));
    row(true, "jaunes", "Cartons", "Jaunes", 30, count(c.teamYellow));
    row(true, "rouges", "Cartons", "Rouges", 29, count(c.teamRed));
    row(true, "encaisses", "Nombre \nde buts \nencaissés", "Total", 18, count(c.goalsAgainst));
    row(true, "encaisses_domicile", "Nombre \nde buts \nencaissés", "Domicile", 19, count(c.goalsAgainstHome), 17,
        percent(c.goalsAgainstHome, c.goalsAgainst));
    row(true, "encaisses_exterieur", "Nombre \nde buts \nencaissés", "Extérieur", 20, count(c.goalsAgainstAway), 18,
        percent(c.goalsAgainstAway, c.goalsAgainst));
    row(true, "contre_son_camp", "", "Buts adverses contre \nleur camp", 31, count(c.ownGoals));
    return rows;
}

// General and Player fall through to the one title that also names the team; the three kinds name
// only the player.
QString BalanceTitle(BalanceVariant variant, const QString& player, const QString& team)
{
    switch (variant) {
    case BalanceVariant::League:
        return QStringLiteral("Bilan en CHAMPIONNAT pour  ") + player + QStringLiteral("  par rapport à l'EQUIPE .");
    case BalanceVariant::Cup:
        return QStringLiteral("Bilan en COUPE pour  ") + player + QStringLiteral("  par rapport à l'EQUIPE .");
    case BalanceVariant::Friendly:
        return QStringLiteral("Bilan en MATCHES  AMICAUX  pour  ") + player +
               QStringLiteral("  par rapport à l'EQUIPE .");
    case BalanceVariant::General:
    case BalanceVariant::Player: break;
    }
    return QStringLiteral("Bilan général de ") + player + QStringLiteral(" par rapport à l'équipe de ") + team;
}
