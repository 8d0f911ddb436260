// The player lists' and balance sheets' counts kept with the diary records
// they were made from: whatever changes between two reports (the file, the
// league, the names, the team, the slot, the list asked for), they are the
// counts of the records just read.
#include "diary/balance.h"
#include "diary/diarywalk.h"
#include "diary_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr PlayerListKind kKinds[] = {PlayerListKind::Appearances, PlayerListKind::Goals, PlayerListKind::YellowCards,
                                     PlayerListKind::RedCards, PlayerListKind::Injuries};
constexpr BalanceVariant kVariants[] = {BalanceVariant::General, BalanceVariant::League, BalanceVariant::Cup,
                                        BalanceVariant::Friendly, BalanceVariant::Player};

// One match of each kind, each player with something in a different list.
const DiaryRecord& Lyon()
{
    static const DiaryRecord r = Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}, {1, "1", true, true}});
    return r;
}
const DiaryRecord& Nice()
{
    static const DiaryRecord r = Match("Nice", "Equipe A", "1", "1", 2, 1, {{0, "1"}, {2, "", true, false, true}});
    return r;
}
const DiaryRecord& Metz()
{
    static const DiaryRecord r = Match("Equipe A", "Metz", "0", "2", 0, 2, {{1, "", true, false, false, true}});
    return r;
}

class KeptCounts : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, int n, const DiaryRecord& r)
    {
        ASSERT_TRUE(WriteDiaryRecord(Path(name), n, WithRoster(r, roster_)));
    }
    Roster roster_ = RosterOf({"MOI", "PAUL", "JEAN"});
    QTemporaryDir dir_;
};

// Every count a report may ask for, for one set of inputs.
struct Asked {
    std::vector<PlayerCounts> players;
    std::vector<BalanceCounts> sheets;
    bool operator==(const Asked&) const = default;
};

} // namespace

// One diary changed step after step, another league's diary read in between,
// and the names, the team and the slot changed on an unchanged diary. After
// each step every list and every sheet is asked for, one after the other,
// and each is the count of a fresh read of the file.
TEST_F(KeptCounts, EveryCountIsThatOfTheRecordsJustRead)
{
    const Roster renamed = RosterOf({"MOI", "PIERRE", "JEAN"});
    Roster emptied = renamed;
    emptied[0] = QString();
    const QString teamA = QStringLiteral("EQUIPE A");
    const struct {
        const char* step;
        const char* file; // the diary read after the step
        Roster names;
        QString team;
        int slot;
        bool differs;  // the counts are not those of the step before
        bool sameHead; // the diary is the one read at the step before
        std::function<void()> change;
    } steps[] = {
        {"three matches saved", "ETE.zrd", roster_, teamA, 0, true, false,
         [&] {
             Write("ETE.zrd", 1, Lyon());
             Write("ETE.zrd", 2, Nice());
             Write("ETE.zrd", 3, Metz());
         }},
        {"read again, unchanged", "ETE.zrd", roster_, teamA, 0, false, true, [] {}},
        {"match 2 saved with other goals and cards", "ETE.zrd", roster_, teamA, 0, true, false,
         [&] {
             Write("ETE.zrd", 2,
                   Match("Nice", "Equipe A", "1", "1", 2, 1,
                         {{0, "3"}, {1, "", true, true}, {2, "", true, false, true}}));
         }},
        {"match 1 rewritten by another program", "ETE.zrd", roster_, teamA, 0, true, false,
         [&] {
             DiaryRecord r = WithRoster(Lyon(), roster_);
             r.PlayerGoals[0] = QStringLiteral("5 ");
             r.MatchKind = 2;
             QFile f(Path("ETE.zrd"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_EQ(f.write(EncodeDiary(r)), kDiaryRecordSize);
         }},
        {"cut after match 1", "ETE.zrd", roster_, teamA, 0, true, false,
         [&] {
             QFile f(Path("ETE.zrd"));
             ASSERT_TRUE(f.resize(kDiaryRecordSize));
         }},
        {"another league's diary", "HIVER.zrd", roster_, teamA, 0, true, false,
         [&] {
             Write("HIVER.zrd", 1, Metz());
             Write("HIVER.zrd", 2, Nice());
             Write("HIVER.zrd", 3, Nice());
         }},
        {"the first league again", "ETE.zrd", roster_, teamA, 0, true, false, [] {}},
        {"PAUL renamed PIERRE in record 1", "ETE.zrd", renamed, teamA, 0, false, false,
         [&] {
             roster_ = renamed;
             DiaryRecord r = WithRoster(Lyon(), roster_);
             r.PlayerGoals[0] = QStringLiteral("5 ");
             r.MatchKind = 2;
             Write("ETE.zrd", 1, r);
         }},
        {"MOI's name emptied, the diary unchanged", "ETE.zrd", emptied, teamA, 0, true, true, [] {}},
        {"MOI named again", "ETE.zrd", renamed, teamA, 0, true, true, [] {}},
        {"another team, the diary unchanged", "ETE.zrd", renamed, QStringLiteral("LYON"), 0, true, true, [] {}},
        {"another slot, the diary unchanged", "ETE.zrd", renamed, QStringLiteral("LYON"), 1, true, true, [] {}},
        {"a second match again", "ETE.zrd", renamed, QStringLiteral("LYON"), 1, true, false,
         [&] { Write("ETE.zrd", 2, Metz()); }},
        {"removed", "ETE.zrd", renamed, QStringLiteral("LYON"), 1, true, false,
         [&] { ASSERT_TRUE(QFile::remove(Path("ETE.zrd"))); }},
        {"written anew", "ETE.zrd", renamed, QStringLiteral("LYON"), 1, true, false,
         [&] { Write("ETE.zrd", 1, Metz()); }},
    };
    // Twice: once with the head of the step before still held, as a report
    // holding its records does, so that every read makes records of its
    // own; once let go, as the match window lets it go between two reports,
    // so that every read works the records over in place.
    const Roster first = roster_;
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the head before held" : "the head before let go");
        roster_ = first;
        QFile::remove(Path("ETE.zrd"));
        QFile::remove(Path("HIVER.zrd"));
        Asked before;
        SharedDiaryHead previous;
        std::weak_ptr<const std::vector<DiaryRecord>> seen;
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            ASSERT_NO_FATAL_FAILURE(s.change());
            const SharedDiaryHead kept = ReadDiaryHeadKept(Path(s.file)).value;
            const std::vector<DiaryRecord> fresh = ReadDiaryHead(Path(s.file)).value;
            ASSERT_NE(kept, nullptr);
            Asked asked;
            for (PlayerListKind kind : kKinds) {
                const PlayerCounts counts = CountPlayersKept(kept, s.names, kind);
                EXPECT_TRUE(counts == CountPlayers(fresh, s.names, kind)) << "list " << int(kind);
                asked.players.push_back(counts);
            }
            for (BalanceVariant variant : kVariants) {
                const BalanceCounts counts = CountBalanceKept(kept, variant, s.slot, s.team);
                EXPECT_TRUE(counts == CountBalance(fresh, variant, s.slot, s.team)) << "sheet " << int(variant);
                asked.sheets.push_back(counts);
            }
            // Each list or sheet asked for again hands out the same counts.
            for (PlayerListKind kind : kKinds)
                EXPECT_TRUE(CountPlayersKept(kept, s.names, kind) == asked.players[size_t(kind)])
                    << "list " << int(kind);
            for (BalanceVariant variant : kVariants)
                EXPECT_TRUE(CountBalanceKept(kept, variant, s.slot, s.team) == asked.sheets[size_t(variant)])
                    << "sheet " << int(variant);
            // A step that changes nothing the counts see would catch nothing:
            // each step is checked to change what it means to change, and a
            // step that leaves the diary as it was hands out the head read
            // before, not a new one.
            EXPECT_EQ(asked == before, !s.differs);
            EXPECT_EQ(kept == seen.lock(), s.sameHead);
            before = asked;
            if (held)
                previous = kept;
            seen = kept;
        }
    }
}

// The counts handed out again are the ones made before: records changed
// behind the head's back (which no read ever does) still show the counts of
// the first call, and the same records under a new head are counted anew.
TEST_F(KeptCounts, TheSameHeadHandsOutTheCountsMadeBefore)
{
    auto records = std::make_shared<std::vector<DiaryRecord>>(
        std::vector<DiaryRecord>{WithRoster(Lyon(), roster_), WithRoster(Nice(), roster_)});
    const SharedDiaryHead head = records;
    const PlayerCounts goals = CountPlayersKept(head, roster_, PlayerListKind::Goals);
    const BalanceCounts sheet = CountBalanceKept(head, BalanceVariant::General, 0, QStringLiteral("EQUIPE A"));
    ASSERT_EQ(goals.count[0], 3);
    ASSERT_EQ(sheet.playerGoals, 3);

    (*records)[0].PlayerGoals[0] = QStringLiteral("7 ");
    EXPECT_TRUE(CountPlayersKept(head, roster_, PlayerListKind::Goals) == goals);
    EXPECT_TRUE(CountBalanceKept(head, BalanceVariant::General, 0, QStringLiteral("EQUIPE A")) == sheet);

    const SharedDiaryHead copy = std::make_shared<const std::vector<DiaryRecord>>(*records);
    EXPECT_EQ(CountPlayersKept(copy, roster_, PlayerListKind::Goals).count[0], 8);
    EXPECT_EQ(CountBalanceKept(copy, BalanceVariant::General, 0, QStringLiteral("EQUIPE A")).playerGoals, 8);
}

// A head let go and a new one made just after it (often at the same
// address), each counted: the new head's counts every time. A null head,
// after heads that are gone, counts an empty diary.
TEST_F(KeptCounts, AHeadLetGoIsNeverTakenForTheNextOne)
{
    const QString team = QStringLiteral("EQUIPE A");
    // The records are made first, so that nothing else takes the room of a
    // head let go before the next one is made; the lists and the sheets go
    // through heads of their own, each watched by one of them only.
    std::vector<std::vector<DiaryRecord>> diaries;
    for (int goals = 1; goals <= 24; ++goals) {
        DiaryRecord r = WithRoster(Lyon(), roster_);
        r.PlayerGoals[0] = QString::number(goals % 12 + 1).leftJustified(2);
        r.MatchKind = goals % 3;
        diaries.push_back({r});
    }
    for (size_t d = 0; d < 12; ++d) {
        SharedDiaryHead head = std::make_shared<const std::vector<DiaryRecord>>(std::move(diaries[d]));
        for (PlayerListKind kind : kKinds)
            EXPECT_TRUE(CountPlayersKept(head, roster_, kind) == CountPlayers(*head, roster_, kind))
                << "diary " << d << ", list " << int(kind);
        head.reset();
    }
    for (size_t d = 12; d < diaries.size(); ++d) {
        SharedDiaryHead head = std::make_shared<const std::vector<DiaryRecord>>(std::move(diaries[d]));
        for (BalanceVariant variant : kVariants)
            EXPECT_TRUE(CountBalanceKept(head, variant, 0, team) == CountBalance(*head, variant, 0, team))
                << "diary " << d << ", sheet " << int(variant);
        head.reset();
    }
    for (PlayerListKind kind : kKinds) {
        const PlayerCounts none = CountPlayersKept(nullptr, roster_, kind);
        EXPECT_TRUE(none == CountPlayers({}, roster_, kind)) << int(kind);
        EXPECT_EQ(none.end.matchNo, 1);
    }
    for (BalanceVariant variant : kVariants) {
        const BalanceCounts none = CountBalanceKept(nullptr, variant, 0, team);
        EXPECT_TRUE(none == CountBalance({}, variant, 0, team)) << int(variant);
        EXPECT_EQ(none.matches, 0);
    }
}
