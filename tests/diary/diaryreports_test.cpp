#include "diary/balance.h"
#include "diary/diaryreports.h"
#include "diary/diarywalk.h"
#include "diary_fixture.h"
#include "support/corefixtures.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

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

// A cell longer than its column is cut there, so that the columns after it
// stay under their headings: a match number of five digits, and a team whose
// capitals are longer than its name ("ß" becomes "SS").
TEST(DiaryReports, MatchLinesCutCellsLongerThanTheirColumn)
{
    DiaryRecord m = Match("Straßßßenbau", "Nice", "2", "1", 1, 0);
    m.DateOfMatch = QStringLiteral("05/03/2000");
    EXPECT_EQ(MatchLine(m, 12345, MatchLineLayout::ScoresAfterTeams),
              Dots("·123405/03/2000··STRASSSSSSENBANICE··········2····1····G·"));
    EXPECT_EQ(MatchLine(m, 12345, MatchLineLayout::ScoresBesideTeams),
              Dots("·123405/03/2000··STRASSSSSSENBA2····NICE··········1····G·"));
}

TEST(DiaryReports, TheMatchListGoesToTheFirstEmptyRecordAndShowsErasedMatches)
{
    EXPECT_TRUE(ListMatches({}, MatchLineLayout::ScoresAfterTeams).lines.isEmpty());
    EXPECT_EQ(ListMatches({}, MatchLineLayout::ScoresAfterTeams).end.matchNo, 1);

    const std::vector<DiaryRecord> three = {Match("A", "B", "1", "0"), ErasedMatch(), Match("C", "D", "2", "2")};
    const MatchListing listing = ListMatches(Head(three), MatchLineLayout::ScoresAfterTeams);
    ASSERT_EQ(listing.lines.size(), 3);
    EXPECT_EQ(listing.lines[1].mid(17, 28), QString(28, QLatin1Char(' '))); // blank names, the walk goes on
    EXPECT_EQ(listing.numbers, (QList<int>{1, 2, 3}));
    EXPECT_EQ(listing.end.matchNo, 4);
    EXPECT_EQ(listing.end.lastRead, 4);
    // The file ending with its last match: the walk stops just after it.
    EXPECT_EQ(ListMatches(three, MatchLineLayout::ScoresAfterTeams).end.matchNo, 4);

    // No cap at 100 matches.
    const std::vector<DiaryRecord> many(101, Match("A", "B", "1", "0"));
    const MatchListing all = ListMatches(many, MatchLineLayout::ScoresBesideTeams);
    EXPECT_EQ(all.lines.size(), 101);
    EXPECT_EQ(all.lines.last().left(5), QStringLiteral(" 101 "));
    EXPECT_EQ(all.end.matchNo, 102);
}

TEST(DiaryReports, PlayerListsCountRankAndPassOverAnErasedMatch)
{
    const Roster roster = RosterOf({"DUPONT", "MARTIN", "BERNARD", "PETIT", "", "SANS"});
    const std::vector<DiaryRecord> head = Head({
        Match("Moi", "A", "5", "0", 1, 0,
              {{0, "1"}, {1, "3"}, {2, "2", true, true}, {3, " ", true, false, true, true}, {4, "9"}}),
        Match("B", "Moi", "0", "6", 1, 0, {{0, "2"}, {1, "2", true, true}, {2, "1"}, {3, "", false}}), ErasedMatch(),
        Match("C", "Moi", "0", "1", 1, 0, {{5, "1"}}), // after the erased match: counted
    });

    const PlayerCounts goals = CountPlayers(head, roster, PlayerListKind::Goals);
    EXPECT_EQ(goals.count, Counts({3, 5, 3, 0, 0, 1})); // slot 4 has no name: nothing counted
    EXPECT_EQ(goals.end.matchNo, 5);
    const QList<RankedPlayer> scorers = RankedList(goals.count, roster);
    ASSERT_EQ(scorers.size(), 4);
    // Larger counts first, then by name from Z to A; PETIT, without a goal,
    // is not listed.
    EXPECT_EQ(scorers[0].name, QStringLiteral("MARTIN"));
    EXPECT_EQ(scorers[1].name, QStringLiteral("DUPONT"));
    EXPECT_EQ(scorers[2].name, QStringLiteral("BERNARD"));
    EXPECT_EQ(scorers[2].count, 3);
    EXPECT_EQ(scorers[3].name, QStringLiteral("SANS"));

    EXPECT_EQ(CountPlayers(head, roster, PlayerListKind::Appearances).count, Counts({2, 2, 2, 1, 0, 1}));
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

    // The matches of one player, in the layout of "&Liste des matches",
    // the erased match passed over.
    const MatchListing martin = PlayerMatches(head, roster, QStringLiteral("MARTIN"), PlayerListKind::YellowCards);
    ASSERT_EQ(martin.lines.size(), 1);
    EXPECT_EQ(martin.lines[0], MatchLine(head[1], 2, MatchLineLayout::ScoresAfterTeams));
    EXPECT_EQ(martin.end.matchNo, 5);
    EXPECT_EQ(PlayerMatches(head, roster, QStringLiteral("SANS"), PlayerListKind::Appearances).numbers,
              (QList<int>{4}));

    // 101 matches all count.
    const std::vector<DiaryRecord> many(101, Match("Moi", "A", "1", "0", 1, 0, {{0, "1"}}));
    EXPECT_EQ(CountPlayers(many, roster, PlayerListKind::Goals).count[0], 101);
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

namespace {

// Five matches of the team "MOI FC" and its player MOI (slot 0): two kinds,
// home and away, one where neither name is the team's, own goals, cards, and
// MOI scoring 0, 1, 2 and 4 in the matches he played.
std::vector<DiaryRecord> FiveMatches()
{
    return Head({
        // 1. League, home, won 3-1; MOI 2 goals and a yellow card; one own goal.
        Match("Moi fc", "Alpha", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1", true, false, true}}, "1"),
        // 2. Cup, away, lost 2-1; MOI played without scoring.
        Match("Beta", "MOI FC", "2", "1", 2, 2, {{0, " "}, {1, "", false, false, false, true}}),
        // 3. League, neither name the team's (a spelling of its own): drawn 4-4.
        Match("Moi", "Gamma", "4", "4", 1, 1, {{0, "1"}, {1, "", true, true}}),
        // 4. Cup, home, won 5-0; MOI 4 goals; two own goals.
        Match("Moi fc", "Delta", "5", "0", 2, 0, {{0, "4"}, {1, "1", true, false, true}}, "2"),
        // 5. League, away, drawn 0-0; MOI did not play.
        Match("Epsilon", "Moi fc", "0", "0", 1, 1, {{1, "", true}}),
    });
}

// The values a sheet shows, by the command line's keys ("joueur/buts").
QMap<QString, QString> Sheet(BalanceVariant variant, int slot, const QString& team)
{
    QMap<QString, QString> values;
    const QList<BalanceRow> rows = BalanceRows(CountBalance(FiveMatches(), variant, slot, team),
                                               variant == BalanceVariant::Player, QLatin1Char(','));
    for (const BalanceRow& row : rows) {
        const QString key = (row.team ? QStringLiteral("equipe/") : QStringLiteral("joueur/")) + row.key;
        values[key] = row.value;
        if (row.percentLabel >= 0)
            values[key + QStringLiteral("%")] = row.percent;
    }
    return values;
}

} // namespace

TEST(DiaryReports, BalanceSheetsOfAFixtureOfFiveMatches)
{
    const QString team = QStringLiteral("MOI FC");
    const struct {
        BalanceVariant variant;
        int slot;
        const char* key;
        const char* value;
    } cases[] = {
        // General sheet of MOI: 4 matches played of 5, 7 goals of the team's 9.
        {BalanceVariant::General, 0, "joueur/buts", " 7"},
        {BalanceVariant::General, 0, "joueur/buts%", "77,78"},
        {BalanceVariant::General, 0, "joueur/matches", " 4"},
        {BalanceVariant::General, 0, "joueur/matches%", "80,00"},
        {BalanceVariant::General, 0, "joueur/buts_par_matche", "1,75"},
        {BalanceVariant::General, 0, "joueur/gagnes", " 2"},
        {BalanceVariant::General, 0, "joueur/nuls%", "25,00"},
        {BalanceVariant::General, 0, "joueur/perdus", " 1"},
        {BalanceVariant::General, 0, "joueur/buts_championnat", " 3"},
        {BalanceVariant::General, 0, "joueur/buts_championnat%", "100,00"}, // 3 of the team's 3 in league
        {BalanceVariant::General, 0, "joueur/buts_coupe", " 4"},
        {BalanceVariant::General, 0, "joueur/buts_coupe%", "66,67"},
        {BalanceVariant::General, 0, "joueur/buts_amical%", "0"},
        {BalanceVariant::General, 0, "joueur/buts_domicile", " 6"},
        {BalanceVariant::General, 0, "joueur/buts_domicile%", "75,00"},
        {BalanceVariant::General, 0, "joueur/buts_exterieur", " 0"},
        {BalanceVariant::General, 0, "joueur/jaunes", " 1"},
        {BalanceVariant::General, 0, "joueur/rouges", " 0"},
        {BalanceVariant::General, 0, "joueur/fois_0_but", " 1"},
        {BalanceVariant::General, 0, "joueur/fois_1_but", " 1"},
        {BalanceVariant::General, 0, "joueur/fois_2_buts", " 1"},
        {BalanceVariant::General, 0, "joueur/fois_3_buts_ou_plus", " 1"},
        {BalanceVariant::General, 0, "joueur/fois_3_buts_ou_plus%", "25,00"},
        {BalanceVariant::General, 0, "equipe/buts", " 9"},
        {BalanceVariant::General, 0, "equipe/matches", " 5"},
        {BalanceVariant::General, 0, "equipe/buts_par_matche", "1,80"},
        {BalanceVariant::General, 0, "equipe/encaisses_par_matche", "0,60"},
        {BalanceVariant::General, 0, "equipe/gagnes%", "40,00"},
        {BalanceVariant::General, 0, "equipe/nuls", " 2"},
        {BalanceVariant::General, 0, "equipe/buts_domicile", " 8"},
        {BalanceVariant::General, 0, "equipe/buts_exterieur", " 1"},
        {BalanceVariant::General, 0, "equipe/buts_exterieur%", "11,11"},
        {BalanceVariant::General, 0, "equipe/jaunes", " 2"},
        {BalanceVariant::General, 0, "equipe/rouges", " 2"},
        {BalanceVariant::General, 0, "equipe/encaisses", " 3"},
        {BalanceVariant::General, 0, "equipe/encaisses_domicile%", "33,33"},
        {BalanceVariant::General, 0, "equipe/encaisses_exterieur", " 2"},
        {BalanceVariant::General, 0, "equipe/contre_son_camp", " 3"},
        // League sheet: matches 1, 3 and 5.
        {BalanceVariant::League, 0, "equipe/matches", " 3"},
        {BalanceVariant::League, 0, "equipe/buts", " 3"},
        {BalanceVariant::League, 0, "equipe/buts_championnat%", "100,00"},
        {BalanceVariant::League, 0, "equipe/buts_coupe%", "0,00"},
        {BalanceVariant::League, 0, "joueur/matches", " 2"},
        {BalanceVariant::League, 0, "joueur/buts", " 3"},
        {BalanceVariant::League, 0, "joueur/buts_par_matche", "1,50"},
        {BalanceVariant::League, 0, "equipe/encaisses_par_matche", "0,33"},
        // Player sheet of slot 1: three decimals for goals per match.
        {BalanceVariant::Player, 1, "joueur/matches", " 4"},
        {BalanceVariant::Player, 1, "joueur/buts", " 2"},
        {BalanceVariant::Player, 1, "joueur/buts_par_matche", "0,500"},
        {BalanceVariant::Player, 1, "equipe/buts_par_matche", "1,800"},
        {BalanceVariant::Player, 1, "equipe/encaisses_par_matche", "0,60"},
        {BalanceVariant::Player, 1, "joueur/rouges", " 2"},
        {BalanceVariant::Player, 1, "joueur/jaunes", " 1"},
        {BalanceVariant::Player, 1, "joueur/fois_0_but", " 2"},
        {BalanceVariant::Player, 1, "joueur/fois_1_but%", "50,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sheet(c.variant, c.slot, team).value(QString::fromLatin1(c.key)), QString::fromLatin1(c.value))
            << int(c.variant) << " " << c.key;

    // Both names the team's: both sides' goals are its own.
    const BalanceCounts derby =
        CountBalance(Head({Match("Moi fc", "moi FC", "2", "1")}), BalanceVariant::General, 0, team);
    EXPECT_EQ(derby.goalsFor, 3);
    EXPECT_EQ(derby.goalsAgainst, 3);
    // A team list name of 14 characters meets its diary name, cut to 12.
    const BalanceCounts longName = CountBalance(Head({Match("Olympique Nord", "Alpha", "2", "0", 1, 0)}),
                                                BalanceVariant::General, 0, QStringLiteral("Olympique Nord"));
    EXPECT_EQ(longName.goalsFor, 2);
    EXPECT_EQ(longName.goalsForHome, 2);
}

TEST(DiaryReports, EachSheetComparesTheMatchesWithItsOwnTeam)
{
    // The same spellings again and again in one diary, and one sheet after
    // the other for two leagues whose own team is a different club of it.
    const std::vector<DiaryRecord> head = Head({
        Match("Moi fc", "Lyon", "2", "1"),
        Match("Lyon", "MOI FC", "0", "3"),
        Match("Moi fc", "Lyon", "1", "1"),
        Match("Lyon", "Moi fc", "4", "0"),
    });
    const struct {
        const char* team;
        int goalsFor, home, away, against;
    } sheets[] = {
        {"moi fc", 6, 3, 3, 6},
        {"Lyon", 6, 4, 2, 6},
        {"Nantes", 0, 0, 0, 0},
        {"MOI FC", 6, 3, 3, 6},
    };
    for (const auto& s : sheets) {
        const BalanceCounts c = CountBalance(head, BalanceVariant::General, 0, QString::fromLatin1(s.team));
        EXPECT_EQ(c.matches, 4) << s.team;
        EXPECT_EQ(c.goalsFor, s.goalsFor) << s.team;
        EXPECT_EQ(c.goalsForHome, s.home) << s.team;
        EXPECT_EQ(c.goalsForAway, s.away) << s.team;
        EXPECT_EQ(c.goalsAgainst, s.against) << s.team;
    }
}

// A diary written by other hands stores one club in several spellings: in
// capitals, with blanks or with zero bytes after the name, with or without
// its accent. Every sheet, one after the other over the same records, takes
// a stored name for its team exactly when both are the same once trimmed, in
// capitals and cut to the diary's twelve characters; a name followed by zero
// bytes is not the name followed by blanks.
TEST(DiaryReports, EachSheetTellsItsTeamFromEveryStoredSpelling)
{
    auto field = [](const char* bytes, int size) {
        QByteArray f(bytes, size);
        return f + QByteArray(kDiaryTeamWidth - f.size(), ' ');
    };
    const QByteArray moiCaps = field("MOI FC", 6);
    const QByteArray moiNul = QByteArray("Moi fc") + QByteArray(6, '\0');
    const QByteArray moiBlank = field("Moi fc", 6);
    const QByteArray evianAccent = field("\xC9vian", 5);
    const QByteArray evianCaps = field("\xC9VIAN", 5);
    const QByteArray evianSmall = field("\xE9vian", 5);
    const QByteArray evianPlain = field("Evian", 5);
    const QByteArray lyon = field("Lyon", 4);
    const struct {
        QByteArray home, away;
        const char *homeScore, *awayScore;
    } matches[] = {
        {moiCaps, lyon, "2", "1"},       {lyon, moiNul, "0", "3"},       {evianAccent, moiCaps, "1", "4"},
        {evianCaps, moiBlank, "2", "0"}, {moiNul, evianSmall, "5", "1"}, {evianPlain, moiCaps, "3", "3"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ETE.zrd"));
    QByteArray bytes;
    for (const auto& m : matches) {
        QByteArray record = EncodeDiary(Match("A", "B", m.homeScore, m.awayScore));
        record.replace(4, kDiaryTeamWidth, m.home);
        record.replace(4 + kDiaryTeamWidth, kDiaryTeamWidth, m.away);
        bytes += record;
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const std::vector<DiaryRecord> head = ReadDiaryHead(path).value;
    ASSERT_EQ(head.size(), 6u);
    ASSERT_EQ(head[1].AwayTeam, QStringLiteral("Moi fc") + QString(6, QChar(0)));
    ASSERT_EQ(head[2].HomeTeam, QStringLiteral("\u00C9vian       "));

    const struct {
        QString team;
        int goalsFor, home, away, against;
    } sheets[] = {
        {QStringLiteral("Moi FC"), 9, 2, 7, 7},     {QStringLiteral("\u00C9vian"), 4, 3, 1, 9},
        {QStringLiteral("Lyon"), 1, 0, 1, 5},       {QStringLiteral("MOI FC  "), 9, 2, 7, 7},
        {QStringLiteral("Evian"), 3, 3, 0, 3},      {QStringLiteral("Moi fc") + QString(6, QChar(0)), 8, 5, 3, 1},
        {QStringLiteral("\u00E9VIAN"), 4, 3, 1, 9}, {QStringLiteral("Nantes"), 0, 0, 0, 0},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.team.toStdString());
        const BalanceCounts c = CountBalance(head, BalanceVariant::General, 0, s.team);
        EXPECT_EQ(c.matches, 6);
        EXPECT_EQ(c.goalsFor, s.goalsFor);
        EXPECT_EQ(c.goalsForHome, s.home);
        EXPECT_EQ(c.goalsForAway, s.away);
        EXPECT_EQ(c.goalsAgainst, s.against);
    }
}

TEST(DiaryReports, BalanceWalksPassOverErasedMatchesAndCountEveryMatch)
{
    const QString team = QStringLiteral("MOI");
    const std::vector<DiaryRecord> head = Head({
        Match("Moi", "A", "1", "0", 1),
        [] {
            DiaryRecord r = ErasedMatch();
            r.MatchKind = 1; // an erased league match
            return r;
        }(),
        Match("Moi", "B", "2", "0", 1),
        Match("Moi", "C", "3", "0", 2),
    });
    const BalanceCounts general = CountBalance(head, BalanceVariant::General, 0, team);
    EXPECT_EQ(general.matches, 3);
    EXPECT_EQ(general.goalsFor, 6);
    EXPECT_EQ(general.end.matchNo, 5);
    const BalanceCounts league = CountBalance(head, BalanceVariant::League, 0, team);
    EXPECT_EQ(league.matches, 2);
    EXPECT_EQ(league.goalsFor, 3);
    EXPECT_EQ(CountBalance(head, BalanceVariant::Cup, 0, team).matches, 1);
    EXPECT_EQ(CountBalance(head, BalanceVariant::Friendly, 0, team).matches, 0);
    // No cap at 100 matches.
    const std::vector<DiaryRecord> many(101, Match("Moi", "A", "1", "0", 1));
    EXPECT_EQ(CountBalance(many, BalanceVariant::League, 0, team).matches, 101);
    EXPECT_EQ(CountBalance(many, BalanceVariant::League, 0, team).end.matchNo, 102);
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

namespace {

BalanceRow RowOf(const QList<BalanceRow>& rows, bool team, const char* key)
{
    for (const BalanceRow& r : rows)
        if (r.team == team && r.key == QLatin1String(key))
            return r;
    ADD_FAILURE() << key;
    return BalanceRow{};
}

} // namespace

// A player's goals field holds one digit and a blank as the window writes
// it, and the window shows and writes back only that digit: every report
// reads the field the same way, whatever a file holds in its second byte.
TEST(DiaryReports, APlayersGoalsFieldReadsTheSameInTheListsAndTheBalanceSheet)
{
    const struct {
        const char* field;
        int goals;
    } cases[] = {{"12", 1}, {"1 ", 1}, {"9 ", 9}, {"0 ", 0}, {"  ", 0}, {" 7", 0}, {"x3", 0}};
    const Roster roster = RosterOf({"MOI"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        DiaryRecord r = Match("Moi", "A", "5", "0", 1, 0, {{0, ""}});
        r.PlayerGoals[0] = QString::fromLatin1(c.field);
        const std::vector<DiaryRecord> head = Head({r, r});
        EXPECT_EQ(CountPlayers(head, roster, PlayerListKind::Goals).count[0], 2 * c.goals);
        const BalanceCounts sheet = CountBalance(head, BalanceVariant::Player, 0, QStringLiteral("MOI"));
        EXPECT_EQ(sheet.playerGoals, 2 * c.goals);
        EXPECT_EQ(sheet.playerGoalsHome, 2 * c.goals);
        EXPECT_EQ(sheet.playerGoalsByKind[1], 2 * c.goals);
        EXPECT_EQ(RosterTotals(head, roster)[0].goals, 2 * c.goals);
    }
}

// The largest diary a save rewrites, from a damaged file whose card flags
// all hold the extreme values of their 16 bits: the team's totals are exact.
TEST(DiaryReports, TheTeamsCardTotalsOfTheLargestDiaryAreExact)
{
    DiaryRecord r = Match("Moi", "A", "1", "0");
    r.YellowCard.fill(32767);
    r.RedCard.fill(-32768);
    const qint64 records = RecordFile::kMaxRewrite / kDiaryRecordSize;
    const std::vector<DiaryRecord> head(size_t(records), r);
    const BalanceCounts c = CountBalance(head, BalanceVariant::General, 0, QStringLiteral("MOI"));
    EXPECT_EQ(c.matches, records);
    const qint64 yellow = records * kRosterSize * 32767;
    const qint64 red = records * kRosterSize * -32768;
    EXPECT_EQ(c.teamYellow, yellow);
    EXPECT_EQ(c.teamRed, red);
    const QList<BalanceRow> rows = BalanceRows(c, false, QLatin1Char(','));
    EXPECT_EQ(RowOf(rows, true, "jaunes").value, QLatin1Char(' ') + QString::number(yellow));
    EXPECT_EQ(RowOf(rows, true, "rouges").value, QString::number(red));
}

// Equal names in a file's roster ("Paul" and "PAUL", "ÿ" and "Ÿ" both read
// back in capitals): each slot still has a rank of its own, so every player
// has his row and a player's matches are listed once.
TEST(DiaryReports, EqualNamesInAFileEachKeepARankAndTheirOwnMatches)
{
    const Roster roster = RosterOf({"PAUL", "ZOE", "PAUL", "Ÿ", "Ÿ", "", ""});
    const std::vector<DiaryRecord> head = Head({
        Match("Moi", "A", "1", "0", 1, 0, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}}),
        Match("Moi", "B", "1", "0", 1, 0, {{0, "1"}, {2, "1", false}}),
    });
    const PlayerCounts appearances = CountPlayers(head, roster, PlayerListKind::Appearances);
    ASSERT_EQ(appearances.count, Counts({2, 1, 1, 1, 1}));
    const auto rank = RankPlayers(appearances.count, roster);
    // PAUL of slot 0 first (two matches), then the equal counts from Z to
    // A, equal names in the order of their slots; slots without a name
    // still share the last rank.
    EXPECT_EQ(rank[0], 1);
    EXPECT_EQ(rank[3], 2);
    EXPECT_EQ(rank[4], 3);
    EXPECT_EQ(rank[1], 4);
    EXPECT_EQ(rank[2], 5);
    EXPECT_EQ(rank[5], 20);
    EXPECT_EQ(rank[19], 20);

    const QList<RankedPlayer> rows = RankedList(appearances.count, roster);
    ASSERT_EQ(rows.size(), 5);
    QList<int> slotsSeen;
    for (const RankedPlayer& p : rows) {
        EXPECT_FALSE(p.name.isEmpty());
        slotsSeen << p.slot;
    }
    EXPECT_EQ(slotsSeen, (QList<int>{0, 3, 4, 1, 2}));

    // Each slot's own matches, each match once.
    EXPECT_EQ(PlayerMatches(head, 0, PlayerListKind::Appearances).numbers, (QList<int>{1, 2}));
    EXPECT_EQ(PlayerMatches(head, 2, PlayerListKind::Appearances).numbers, (QList<int>{1}));
    EXPECT_EQ(PlayerMatches(head, 2, PlayerListKind::Goals).numbers, (QList<int>{1, 2}));
    // By name: a match counts once, whichever slots bear the name.
    EXPECT_EQ(PlayerMatches(head, roster, QStringLiteral("PAUL"), PlayerListKind::Appearances).numbers,
              (QList<int>{1, 2}));
    EXPECT_EQ(PlayerMatches(head, roster, QStringLiteral("Ÿ"), PlayerListKind::Goals).numbers, (QList<int>{1}));
}
