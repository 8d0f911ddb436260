#include "diary/balance.h"
#include "diary/diarytext.h"
#include "diary/diarywalk.h"
#include "diary_fixture.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString Dots(const char* withDots)
{
    return QString::fromUtf8(withDots).replace(QChar(0x00B7), QLatin1Char(' '));
}

std::array<int, kRosterSize> Counts(std::initializer_list<int> values)
{
    std::array<int, kRosterSize> c{};
    size_t i = 0;
    for (int v : values)
        c[i++] = v;
    return c;
}

} // namespace

TEST(DiaryReports, MatchLinesInBothLayouts)
{
    const DiaryRecord m = [] {
        DiaryRecord r = Match("lyon", "PARIS SG", "2", "1", 1, 0);
        r.DateOfMatch = QStringLiteral("05/03/2000");
        return r;
    }();
    const QString beside = MatchLine(m, 7, MatchLineLayout::ScoresBesideTeams);
    EXPECT_EQ(beside, Dots("·7···05/03/2000··LYON··········2····PARIS·SG······1····G·"));
    EXPECT_EQ(beside.size(), 57);
    EXPECT_EQ(MatchLine(m, 7, MatchLineLayout::ScoresAfterTeams),
              Dots("·7···05/03/2000··LYON··········PARIS·SG······2····1····G·"));
    // No result recorded: two blanks.
    const DiaryRecord noResult = Match("Lyon", "Nice", "0", "0", 1, -1);
    EXPECT_TRUE(MatchLine(noResult, 12, MatchLineLayout::ScoresBesideTeams).endsWith(QStringLiteral("0    ") + "  "));
    EXPECT_EQ(MatchLine(noResult, 12, MatchLineLayout::ScoresBesideTeams).size(), 57);
}

TEST(DiaryReports, TheMatchListGoesToTheFirstEmptyRecordAndShowsErasedMatches)
{
    EXPECT_TRUE(ListMatches(Head({}), MatchLineLayout::ScoresAfterTeams).lines.isEmpty());
    EXPECT_EQ(ListMatches(Head({}), MatchLineLayout::ScoresAfterTeams).end.matchNo, 1);

    const MatchListing two = ListMatches(Head({Match("A", "B", "1", "0"), ErasedMatch(), Match("C", "D", "2", "2")}),
                                         MatchLineLayout::ScoresAfterTeams);
    ASSERT_EQ(two.lines.size(), 3);
    EXPECT_EQ(two.lines[1].mid(19, 28), QString(28, QLatin1Char(' '))); // blank names, the walk goes on
    EXPECT_EQ(two.numbers, (QList<int>{1, 2, 3}));
    EXPECT_EQ(two.end.matchNo, 4);
    EXPECT_EQ(two.end.lastRead, 4);

    // Only the first 100 records are walked.
    std::vector<DiaryRecord> full(100, Match("A", "B", "1", "0"));
    const MatchListing hundred = ListMatches(full, MatchLineLayout::ScoresBesideTeams);
    EXPECT_EQ(hundred.lines.size(), 100);
    EXPECT_EQ(hundred.lines.last().left(5), QStringLiteral(" 100 "));
    EXPECT_EQ(hundred.end.matchNo, 101);
    EXPECT_EQ(hundred.end.lastRead, 100);
}

TEST(DiaryReports, PlayerListsCountRankAndStopAtAnErasedMatch)
{
    const Roster roster = RosterOf({"DUPONT", "MARTIN", "BERNARD", "PETIT", "", "SANS"});
    const std::vector<DiaryRecord> head = Head({
        Match("Moi", "A", "5", "0", 1, 0,
              {{0, "1"}, {1, "3"}, {2, "2", true, true}, {3, " ", true, false, true, true}, {4, "9"}}),
        Match("B", "Moi", "0", "6", 1, 0, {{0, "2"}, {1, "2", true, true}, {2, "1"}, {3, "", false}}), ErasedMatch(),
        Match("C", "Moi", "0", "9", 1, 0, {{5, "9"}}), // after the erased match: never counted
    });

    const PlayerCounts goals = CountPlayers(head, roster, PlayerListKind::Goals);
    EXPECT_EQ(goals.count, Counts({3, 5, 3, 0, 0, 0})); // slot 4 has no name: nothing counted
    EXPECT_EQ(goals.end.matchNo, 3);
    const QList<RankedPlayer> scorers = RankedList(goals.count, roster);
    ASSERT_EQ(scorers.size(), 3);
    // Larger counts first, then by name from Z to A.
    EXPECT_EQ(scorers[0].name, QStringLiteral("MARTIN"));
    EXPECT_EQ(scorers[1].name, QStringLiteral("DUPONT"));
    EXPECT_EQ(scorers[2].name, QStringLiteral("BERNARD"));
    EXPECT_EQ(scorers[2].count, 3);

    EXPECT_EQ(CountPlayers(head, roster, PlayerListKind::Appearances).count, Counts({2, 2, 2, 1, 0, 0}));
    EXPECT_EQ(CountPlayers(head, roster, PlayerListKind::YellowCards).count, Counts({0, 1, 1, 0}));
    EXPECT_EQ(CountPlayers(head, roster, PlayerListKind::RedCards).count, Counts({0, 0, 0, 1}));
    EXPECT_EQ(CountPlayers(head, roster, PlayerListKind::Injuries).count, Counts({0, 0, 0, 1}));

    // Ranks: slots without a name share the last rank; names compare on
    // their Windows-1252 codes ("É" after "Z").
    const Roster accents = RosterOf({"ZOLA", "ÉRIC", "ADAM"});
    const auto rank = RankPlayers(Counts({1, 1, 1}), accents);
    EXPECT_EQ(rank[1], 1);
    EXPECT_EQ(rank[0], 2);
    EXPECT_EQ(rank[2], 3);
    EXPECT_EQ(rank[3], 20);
    EXPECT_EQ(rank[19], 20);

    // The matches of one player, in the layout of "&Liste des matches".
    const MatchListing dupont = PlayerMatches(head, roster, QStringLiteral("MARTIN"), PlayerListKind::YellowCards);
    ASSERT_EQ(dupont.lines.size(), 1);
    EXPECT_EQ(dupont.lines[0], MatchLine(head[1], 2, MatchLineLayout::ScoresAfterTeams));
    EXPECT_EQ(dupont.end.matchNo, 3);
    EXPECT_EQ(PlayerMatches(head, roster, QStringLiteral("DUPONT"), PlayerListKind::Goals).numbers, (QList<int>{1, 2}));
}

TEST(DiaryReports, RecordOneGivesTheRosterOfAWalk)
{
    const Roster shown = RosterOf({"AVANT"});
    // An empty diary leaves the names shown; record 1 brings its own.
    EXPECT_EQ(RosterOfWalk(shown, Head({})), shown);
    std::vector<DiaryRecord> head = Head({WithRoster(Match("A", "B", "1", "0"), RosterOf({"Apres", "abcdefghijklm"}))});
    const Roster walked = RosterOfWalk(shown, head);
    EXPECT_EQ(walked[0], QStringLiteral("APRES"));
    EXPECT_EQ(walked[1], QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(StoredRoster(head), walked);
}

TEST(DiaryReports, BalanceCountersOfEveryRow)
{
    const QString team = QStringLiteral("MOI FC");
    const std::vector<DiaryRecord> head = Head({
        // Home, league, won 3-1; the player scored 2.
        Match("Moi fc", "Alpha", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1", true, false, true}}, "1"),
        // Away, cup, lost 1-2; the player played without scoring.
        Match("Beta", "MOI FC", "2", "1", 2, 2, {{0, " "}, {1, "", false, false, false, true}}),
        // Neither name is the team (a spelling of its own): no team goals.
        Match("Moi", "Gamma", "4", "0", 0, 1, {{0, "1"}}),
        // Friendly at home, the player's goals a "0": counted in no row.
        Match("Moi fc", "Delta", "5", "0", 0, 0, {{0, "0"}, {1, "3"}}),
    });
    const BalanceCounts c = CountBalance(head, BalanceVariant::General, 0, team);
    EXPECT_EQ(c.matches, 4);
    EXPECT_EQ(c.won, 2);
    EXPECT_EQ(c.drawn, 1);
    EXPECT_EQ(c.lost, 1);
    EXPECT_EQ(c.goalsFor, 3 + 1 + 5);
    EXPECT_EQ(c.goalsForHome, 8);
    EXPECT_EQ(c.goalsForAway, 1);
    EXPECT_EQ(c.goalsAgainst, 1 + 2);
    EXPECT_EQ(c.goalsAgainstHome, 1);
    EXPECT_EQ(c.goalsAgainstAway, 2);
    EXPECT_EQ(c.goalsForByKind, (std::array<int, 3>{5, 3, 1}));
    EXPECT_EQ(c.teamYellow, 1);
    EXPECT_EQ(c.teamRed, 1);
    EXPECT_EQ(c.ownGoals, 1);
    EXPECT_EQ(c.playerGoals, 3);
    EXPECT_EQ(c.playerMatches, 4);
    EXPECT_EQ(c.playerWon + c.playerDrawn + c.playerLost, 4);
    EXPECT_EQ(c.timesScored, (std::array<int, 4>{1, 1, 1, 0})); // "0" counts in none
    EXPECT_EQ(c.playerGoalsByKind, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(c.playerGoalsHome, 2); // the match without the team's name: in no ground
    EXPECT_EQ(c.playerGoalsAway, 0);
    EXPECT_EQ(c.playerYellow, 1);
    EXPECT_EQ(c.playerRed, 0);

    // Both names the team's: both sides' goals are its own.
    const BalanceCounts derby =
        CountBalance(Head({Match("Moi fc", "moi FC", "2", "1")}), BalanceVariant::General, 0, team);
    EXPECT_EQ(derby.goalsFor, 3);
    EXPECT_EQ(derby.goalsAgainst, 3);
    // A team name of more than 12 characters never meets a diary name.
    EXPECT_EQ(CountBalance(head, BalanceVariant::General, 0, QStringLiteral("MOI FC ET CIE")).goalsFor, 0);
}

TEST(DiaryReports, BalanceWalksStopAtErasedMatchesOfTheirKind)
{
    const QString team = QStringLiteral("MOI");
    const std::vector<DiaryRecord> head = Head({
        Match("Moi", "A", "1", "0", 1),
        [] {
            DiaryRecord r = ErasedMatch();
            r.MatchKind = 2; // an erased cup match
            return r;
        }(),
        Match("Moi", "B", "2", "0", 1),
        Match("Moi", "C", "3", "0", 2),
    });
    EXPECT_EQ(CountBalance(head, BalanceVariant::General, 0, team).matches, 1);
    EXPECT_EQ(CountBalance(head, BalanceVariant::General, 0, team).end.matchNo, 2);
    // The league sheet reads on past the erased cup match.
    const BalanceCounts league = CountBalance(head, BalanceVariant::League, 0, team);
    EXPECT_EQ(league.matches, 2);
    EXPECT_EQ(league.goalsFor, 3);
    EXPECT_EQ(league.end.matchNo, 101);
    // The cup sheet stops at it.
    EXPECT_EQ(CountBalance(head, BalanceVariant::Cup, 0, team).matches, 0);
    // Records beyond 100 are never counted.
    std::vector<DiaryRecord> many(100, Match("Moi", "A", "1", "0", 1));
    EXPECT_EQ(CountBalance(many, BalanceVariant::League, 0, team).matches, 100);
}

TEST(DiaryReports, BalanceFormatsValuesRatiosAndPercentages)
{
    // An empty diary: counts " 0", ratios and percentages "0".
    for (const BalanceRow& row :
         BalanceRows(CountBalance(Head({}), BalanceVariant::General, 0, {}), false, QLatin1Char(','))) {
        const bool ratio = row.key.endsWith(QLatin1String("par_matche"));
        EXPECT_EQ(row.value, ratio ? QStringLiteral("0") : QStringLiteral(" 0")) << row.key.toStdString();
        EXPECT_EQ(row.percent, row.percentLabel >= 0 ? QStringLiteral("0") : QString()) << row.key.toStdString();
    }

    BalanceCounts c;
    c.matches = 8;
    c.goalsFor = 12;
    c.goalsAgainst = 5;
    c.playerGoals = 3;
    c.playerMatches = 7;
    c.goalsForByKind = {0, 12, 0};
    c.won = 1;
    const QList<BalanceRow> rows = BalanceRows(c, false, QLatin1Char(','));
    auto find = [&](const QList<BalanceRow>& list, bool team, const char* key) {
        for (const BalanceRow& r : list)
            if (r.team == team && r.key == QLatin1String(key))
                return r;
        ADD_FAILURE() << key;
        return BalanceRow{};
    };
    EXPECT_EQ(find(rows, false, "buts").value, QStringLiteral(" 3"));
    EXPECT_EQ(find(rows, false, "buts").percent, QStringLiteral("25,00"));
    EXPECT_EQ(find(rows, false, "matches").percent, QStringLiteral("87,50"));
    EXPECT_EQ(find(rows, false, "buts_par_matche").value, QStringLiteral("0,43"));
    EXPECT_EQ(find(rows, false, "buts_par_matche").percentLabel, -1);
    EXPECT_EQ(find(rows, true, "buts_par_matche").value, QStringLiteral("1,50"));
    EXPECT_EQ(find(rows, true, "encaisses_par_matche").value, QStringLiteral("0,63"));
    EXPECT_EQ(find(rows, true, "buts_championnat").percent, QStringLiteral("100,00"));
    EXPECT_EQ(find(rows, true, "gagnes").percent, QStringLiteral("12,50"));
    EXPECT_EQ(find(rows, true, "gagnes").valueLabel, 15);
    EXPECT_EQ(find(rows, true, "gagnes").percentLabel, 14);
    // The player's own sheet: three decimals for goals per match, the
    // goals conceded keep two.
    const QList<BalanceRow> player = BalanceRows(c, true, QLatin1Char('.'));
    EXPECT_EQ(find(player, false, "buts_par_matche").value, QStringLiteral("0.429"));
    EXPECT_EQ(find(player, true, "buts_par_matche").value, QStringLiteral("1.500"));
    EXPECT_EQ(find(player, true, "encaisses_par_matche").value, QStringLiteral("0.63"));

    // Every value and percentage label is filled once.
    QList<int> values, percents;
    for (const BalanceRow& r : rows) {
        values << r.valueLabel;
        if (r.percentLabel >= 0)
            percents << r.percentLabel;
    }
    std::sort(values.begin(), values.end());
    std::sort(percents.begin(), percents.end());
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(values.value(i, -1), i);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(percents.value(i, -1), i);

    EXPECT_EQ(BalanceTitle(BalanceVariant::Cup, QStringLiteral("PAUL"), QStringLiteral("MOI")),
              QStringLiteral("Bilan en COUPE pour  PAUL  par rapport à l'EQUIPE ."));
    EXPECT_EQ(BalanceTitle(BalanceVariant::Player, QStringLiteral("PAUL"), QStringLiteral("MOI")),
              QStringLiteral("Bilan général de PAUL par rapport à l'équipe de MOI"));
}
