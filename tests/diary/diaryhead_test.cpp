// The diary records kept for the windows' reports: whatever happens to the
// files between two reports, they are those of a fresh read of the file.
#include "diary/diarywalk.h"
#include "diary_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DiaryHeadKept : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, int n, const DiaryRecord& r) { ASSERT_TRUE(WriteDiaryRecord(Path(name), n, r)); }
    // What the reports get, checked against a fresh read of the file.
    void ExpectFresh(const char* name, const char* step)
    {
        const ReadResult<SharedDiaryHead> kept = ReadDiaryHeadKept(Path(name));
        const ReadResult<std::vector<DiaryRecord>> fresh = ReadDiaryHead(Path(name));
        ASSERT_NE(kept.value, nullptr) << step;
        EXPECT_EQ(kept.readable, fresh.readable) << step;
        EXPECT_TRUE(*kept.value == fresh.value) << step;
    }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(DiaryHeadKept, AnUnchangedDiaryHandsOutTheSameRecords)
{
    Write("ETE.zrd", 1, Match("Equipe A", "Lyon", "3", "1"));
    Write("ETE.zrd", 2, Match("Nice", "Equipe A", "1", "1"));
    const SharedDiaryHead first = ReadDiaryHeadKept(Path("ETE.zrd")).value;
    const SharedDiaryHead again = ReadDiaryHeadKept(Path("ETE.zrd")).value;
    EXPECT_EQ(first, again);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[1].HomeTeam, QStringLiteral("Nice        "));
    // A record written as it already is changes nothing either.
    Write("ETE.zrd", 2, (*first)[1]);
    EXPECT_EQ(ReadDiaryHeadKept(Path("ETE.zrd")).value, first);
}

TEST_F(DiaryHeadKept, RecordsHandedOutStayAsTheyWereRead)
{
    // A report still holding the records of one read while the diary
    // changes and is read again: its records are those it was given.
    Write("ETE.zrd", 1, Match("Equipe A", "Lyon", "3", "1"));
    Write("ETE.zrd", 2, Match("Nice", "Equipe A", "1", "1", 2, 1, {{0, "2"}}));
    Write("ETE.zrd", 3, Match("Equipe A", "Metz", "0", "2"));
    {
        const SharedDiaryHead first = ReadDiaryHeadKept(Path("ETE.zrd")).value;
        const std::vector<DiaryRecord> asRead = *first;
        ASSERT_EQ(ListMatchesKept(first, MatchLineLayout::ScoresAfterTeams).lines.size(), 3);

        Write("ETE.zrd", 2, Match("Nice", "Equipe A", "4", "1", 2, 1, {{0, "2"}}));
        const SharedDiaryHead second = ReadDiaryHeadKept(Path("ETE.zrd")).value;
        EXPECT_TRUE(*first == asRead);
        ASSERT_EQ(second->size(), 3u);
        EXPECT_EQ((*second)[1].HomeScore, QStringLiteral("4 "));
        EXPECT_TRUE((*second)[0] == asRead[0]);
        EXPECT_TRUE((*second)[2] == asRead[2]);

        // Another change read while both reports still hold theirs.
        const std::vector<DiaryRecord> secondAsRead = *second;
        Write("ETE.zrd", 3, Match("Equipe A", "Brest", "0", "2"));
        ExpectFresh("ETE.zrd", "match 3 changed");
        EXPECT_TRUE(*first == asRead);
        EXPECT_TRUE(*second == secondAsRead);
        EXPECT_EQ((*second)[2].AwayTeam, QStringLiteral("Metz        "));
    }

    // Once nobody holds them any more, the next reads take the last read's
    // records over, and are still the file's, record for record, list for
    // list: a record changed, one added, the file cut short.
    Write("ETE.zrd", 1, Match("Equipe A", "Lens", "5", "0"));
    ExpectFresh("ETE.zrd", "match 1 changed");
    ExpectFresh("ETE.zrd", "read again");
    Write("ETE.zrd", 4, Match("Rennes", "Equipe A", "2", "2"));
    ExpectFresh("ETE.zrd", "match 4 added");
    {
        QFile f(Path("ETE.zrd"));
        ASSERT_TRUE(f.resize(2 * kDiaryRecordSize));
    }
    ExpectFresh("ETE.zrd", "cut after match 2");
    EXPECT_EQ(ReadDiaryHeadKept(Path("ETE.zrd")).value->size(), 2u);
}

TEST_F(DiaryHeadKept, EveryChangeBetweenTwoReportsIsSeen)
{
    // One diary changed step after step, with a second league's diary
    // read in between; after each step the records are those of the file.
    const DiaryRecord lyon = Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}});
    const DiaryRecord nice = Match("Nice", "Equipe A", "1", "1", 2, 1, {{1, "1"}});
    const struct {
        const char* step;
        const char* file; // the diary read after the step
        std::function<void()> change;
    } steps[] = {
        {"two matches saved", "ETE.zrd",
         [&] {
             Write("ETE.zrd", 1, lyon);
             Write("ETE.zrd", 2, nice);
         }},
        {"match 2 saved again, changed", "ETE.zrd",
         [&] {
             DiaryRecord r = nice;
             r.AwayScore = QStringLiteral("4 ");
             Write("ETE.zrd", 2, r);
         }},
        {"match 1 erased", "ETE.zrd", [&] { Write("ETE.zrd", 1, ErasedMatch()); }},
        {"a roster in record 1", "ETE.zrd",
         [&] {
             Write("ETE.zrd", 1, WithRoster(lyon, RosterOf({"MOI", "PAUL"})));
         }},
        {"a third match", "ETE.zrd", [&] { Write("ETE.zrd", 3, lyon); }},
        {"another league's diary", "HIVER.zrd",
         [&] {
             Write("HIVER.zrd", 1, nice);
             Write("HIVER.zrd", 2, lyon);
         }},
        {"back to the first league", "ETE.zrd", [] {}},
        {"changed by another program, same size", "ETE.zrd",
         [&] {
             QByteArray bytes = EncodeDiary(lyon);
             bytes.replace(4, 5, "Dijon");
             ASSERT_TRUE(RecordFile::Write(Path("ETE.zrd"), kDiaryRecordSize, 3, bytes));
         }},
        {"cut inside record 2", "ETE.zrd",
         [&] {
             QFile f(Path("ETE.zrd"));
             ASSERT_TRUE(f.resize(kDiaryRecordSize + 20));
         }},
        {"removed", "ETE.zrd", [&] { ASSERT_TRUE(QFile::remove(Path("ETE.zrd"))); }},
        {"written anew", "ETE.zrd", [&] { Write("ETE.zrd", 1, nice); }},
    };
    for (const auto& s : steps) {
        s.change();
        ExpectFresh(s.file, s.step);
    }
}

TEST_F(DiaryHeadKept, AFolderInTheDiarysPlaceIsNotReadable)
{
    Write("ETE.zrd", 1, Match("Equipe A", "Lyon", "3", "1"));
    ExpectFresh("ETE.zrd", "a diary");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("HIVER.zrd")));
    const ReadResult<SharedDiaryHead> folder = ReadDiaryHeadKept(Path("HIVER.zrd"));
    EXPECT_FALSE(folder.readable);
    EXPECT_TRUE(folder.value->empty());
    ExpectFresh("ETE.zrd", "the diary again");
}

namespace {

// A record with only its home team written: the next-match command keeps
// its state over it.
DiaryRecord HalfNamed()
{
    DiaryRecord r = DecodeDiary(QByteArray());
    r.HomeTeam = QStringLiteral("Lens        ");
    r.MatchKind = 2;
    return r;
}

// Record 1 without a match, holding a roster.
DiaryRecord RosterOnly()
{
    return WithRoster(DecodeDiary(QByteArray()), RosterOf({"MOI", "", "JEAN"}));
}

} // namespace

// A walk leaves the window as reading its records one after the other
// would: every diary of up to four records made of empty, erased, half-named
// and full matches, every end of the walk, from two windows and both states
// of the next-match command.
TEST(DiaryWalkEnd, LeavesTheWindowAsReadingEveryRecordWould)
{
    const std::vector<DiaryRecord> kinds = {
        DecodeDiary(QByteArray()),
        ErasedMatch(),
        HalfNamed(),
        WithRoster(Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}, {2, "", true, true}}, "1"),
                   RosterOf({"MOI", "PAUL", "JEAN"})),
        WithRoster(Match("Nice", "Equipe A", "1", "1", 2, 1, {{1, "1"}, {2, "", true, false, true, true}}),
                   RosterOf({"MOI", "PAUL"})),
        RosterOnly(),
    };
    MatchShown typed;
    typed.home = QStringLiteral("Brest");
    typed.names[0] = QStringLiteral("MOI");
    typed.names[5] = QStringLiteral("LUC");
    typed.goals[5] = QStringLiteral("3");
    typed.played[5] = true;
    const MatchShown befores[] = {MatchShown{}, typed};
    int cases = 0;
    for (int length = 0; length <= 4; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= int(kinds.size());
        for (int c = 0; c < combinations; ++c) {
            std::vector<DiaryRecord> head;
            for (int i = 0, code = c; i < length; ++i, code /= int(kinds.size()))
                head.push_back(kinds[size_t(code % int(kinds.size()))]);
            for (int last = 0; last <= length + 1; ++last)
                for (const MatchShown& before : befores)
                    for (bool next : {false, true}) {
                        MatchShown shown = before;
                        bool inReach = next;
                        for (int n = 1; n <= last; ++n) {
                            inReach = NextInReachAfterRead(RecordAt(head, n), inReach);
                            shown = ShownAfterRead(shown, RecordAt(head, n), n);
                        }
                        const WalkShown walk = ShownAfterWalk(before, next, head, last);
                        ASSERT_TRUE(walk.shown == shown) << "diary " << c << " of " << length << ", end " << last;
                        ASSERT_EQ(walk.next, inReach) << "diary " << c << " of " << length << ", end " << last;
                        ++cases;
                    }
        }
    }
    EXPECT_GT(cases, 5000);
}

// The match list of the kept records is the list of a fresh read, in both
// layouts, after each change of the diary: a match changed, added, erased,
// a record cut, another diary, the file gone.
TEST_F(DiaryHeadKept, TheKeptMatchListIsTheListOfTheFileAfterEachChange)
{
    const DiaryRecord lyon = Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}});
    const DiaryRecord nice = Match("Nice", "Equipe A", "1", "1", 2, 1, {{1, "1"}});
    const struct {
        const char* step;
        const char* file;
        std::function<void()> change;
    } steps[] = {
        {"three matches", "ETE.zrd",
         [&] {
             Write("ETE.zrd", 1, lyon);
             Write("ETE.zrd", 2, nice);
             Write("ETE.zrd", 3, lyon);
         }},
        {"unchanged", "ETE.zrd", [] {}},
        {"match 2's score", "ETE.zrd",
         [&] {
             DiaryRecord r = nice;
             r.HomeScore = QStringLiteral("5 ");
             Write("ETE.zrd", 2, r);
         }},
        {"match 1's date", "ETE.zrd",
         [&] {
             DiaryRecord r = lyon;
             r.DateOfMatch = QStringLiteral("02/02/2027");
             Write("ETE.zrd", 1, r);
         }},
        {"a fourth match", "ETE.zrd", [&] { Write("ETE.zrd", 4, nice); }},
        // Each field of a line changed alone, and fields no line shows.
        {"match 4's home club", "ETE.zrd",
         [&] {
             DiaryRecord r = nice;
             r.HomeTeam = QStringLiteral("Nimes       ");
             Write("ETE.zrd", 4, r);
         }},
        {"match 4's visitors", "ETE.zrd",
         [&] {
             DiaryRecord r = nice;
             r.HomeTeam = QStringLiteral("Nimes       ");
             r.AwayTeam = QStringLiteral("Equipe B    ");
             Write("ETE.zrd", 4, r);
         }},
        {"match 2's visitors' score", "ETE.zrd",
         [&] {
             DiaryRecord r = nice;
             r.HomeScore = QStringLiteral("5 ");
             r.AwayScore = QStringLiteral("7 ");
             Write("ETE.zrd", 2, r);
         }},
        {"match 3's result", "ETE.zrd",
         [&] {
             DiaryRecord r = lyon;
             r.MatchResult = 2;
             Write("ETE.zrd", 3, r);
         }},
        {"match 3's result taken away", "ETE.zrd",
         [&] {
             DiaryRecord r = lyon;
             r.MatchResult = -1;
             Write("ETE.zrd", 3, r);
         }},
        {"match 3's goals and comment", "ETE.zrd",
         [&] {
             DiaryRecord r = lyon;
             r.MatchResult = -1;
             r.PlayerGoals[0] = QStringLiteral("4 ");
             r.Comments = QStringLiteral("Pluie").leftJustified(kDiaryCommentWidth);
             Write("ETE.zrd", 3, r);
         }},
        {"match 3 erased", "ETE.zrd", [&] { Write("ETE.zrd", 3, ErasedMatch()); }},
        {"cut inside match 2", "ETE.zrd",
         [&] {
             QFile f(Path("ETE.zrd"));
             ASSERT_TRUE(f.resize(kDiaryRecordSize + 100));
         }},
        {"another diary", "HIVER.zrd",
         [&] {
             Write("HIVER.zrd", 1, nice);
             Write("HIVER.zrd", 2, nice);
         }},
        {"the first again", "ETE.zrd", [] {}},
        {"gone", "ETE.zrd", [&] { ASSERT_TRUE(QFile::remove(Path("ETE.zrd"))); }},
    };
    for (const auto& s : steps) {
        s.change();
        const SharedDiaryHead kept = ReadDiaryHeadKept(Path(s.file)).value;
        for (MatchLineLayout layout : {MatchLineLayout::ScoresAfterTeams, MatchLineLayout::ScoresBesideTeams}) {
            const MatchListing listed = ListMatchesKept(kept, layout);
            const MatchListing fresh = ListMatches(ReadDiaryHead(Path(s.file)).value, layout);
            EXPECT_EQ(listed.lines, fresh.lines) << s.step;
            EXPECT_EQ(listed.numbers, fresh.numbers) << s.step;
            EXPECT_EQ(listed.end.matchNo, fresh.end.matchNo) << s.step;
            EXPECT_EQ(listed.end.lastRead, fresh.end.lastRead) << s.step;
            EXPECT_EQ(listed.layout, layout) << s.step;
        }
    }
}
