// The diary's reports always show the diary as it is on disk at the moment
// they are asked for: after every save of a match, an erase, a change of the
// roster, a change made by another program, and when another league's diary
// takes the place of the one listed before.
#include "diary/diarywalk.h"
#include "diary_fixture.h"
#include "matche_fixture.h"

#include <QListWidget>

namespace {

class DiaryReportsFreshTest : public MatcheTest {
protected:
    // Three matches of the league's first team; MOI scored 2 then 1, PAUL 1.
    void WriteThreeMatches(const QString& file = QStringLiteral("ETE.zrd"), const char* opponent = "Lyon")
    {
        std::vector<DiaryRecord> matches = {
            Match("Equipe A", opponent, "3", "1", 1, 0, {{0, "2"}, {1, "1"}}),
            Match("Nice", "Equipe A", "1", "1", 2, 1, {{0, "1"}, {2, ""}}),
            Match("Equipe A", "Metz", "0", "2", 0, 2, {{1, ""}}),
        };
        WriteDiary(Path(file), matches, RosterOf({"MOI", "PAUL", "JEAN"}));
    }
    void OpenWithDiary()
    {
        OpenDiary();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        ASSERT_EQ(services_.messages.size(), 0);
    }
    QListWidget* Lines() { return Find<QListWidget>(FormName::MatchList, QStringLiteral("Listematches")); }
    // The home and visiting clubs of every line of the match list opened
    // with F9 (both teams, then both scores), trimmed; then back to the
    // match window.
    QStringList ListedTeams()
    {
        Key(Qt::Key_F9);
        QApplication::processEvents();
        QStringList teams;
        QWidget* list = Forms::Loaded(FormName::MatchList);
        EXPECT_TRUE(list && list->isVisible());
        if (!list || !list->isVisible())
            return teams;
        for (int i = 0; i < Lines()->count(); ++i) {
            const QString line = Lines()->item(i)->text();
            teams << (line.mid(17, 14).trimmed() + QLatin1Char('-') + line.mid(31, 14).trimmed());
        }
        Back(FormName::MatchList);
        return teams;
    }
    // The rows of the goals list, "NAME count", then back to the match window.
    QStringList Scorers()
    {
        QTest::mouseClick(M<QPushButton>(QStringLiteral("ButeursBT(0)")), Qt::LeftButton);
        QApplication::processEvents();
        QStringList rows;
        for (int r = 0; r < kRosterSize; ++r) {
            const QString name = Find<QLabel>(FormName::Scorers, Indexed(QStringLiteral("Label1"), r))->text();
            if (!name.isEmpty())
                rows << name + Find<QLabel>(FormName::Scorers, Indexed(QStringLiteral("Label2"), r))->text();
        }
        Back(FormName::Scorers);
        return rows;
    }
    // The general balance sheet's "buts" (the player's goals) and the
    // team's goals, then back to the match window.
    QStringList SheetGoals()
    {
        QTest::mouseClick(M<QPushButton>(QStringLiteral("BilanBT")), Qt::LeftButton);
        QApplication::processEvents();
        QWidget* sheet = Forms::Loaded(FormName::Balance);
        EXPECT_TRUE(sheet && sheet->isVisible());
        if (!sheet || !sheet->isVisible())
            return {};
        const QStringList goals = {Find<QLabel>(FormName::Balance, QStringLiteral("Label4(0)"))->text(),
                                   Find<QLabel>(FormName::Balance, QStringLiteral("Label4(12)"))->text()};
        QTest::mouseClick(Find<QPushButton>(FormName::Balance, QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        return goals;
    }
    // The "buts" of one player's own sheet (a double click on his name),
    // then back to the match window.
    QString PlayerSheetGoals(int slot)
    {
        QTest::mouseDClick(Name(slot), Qt::LeftButton);
        QWidget* sheet = Forms::Loaded(FormName::Balance);
        EXPECT_TRUE(sheet && QTest::qWaitForWindowActive(sheet));
        if (!sheet || !sheet->isVisible())
            return {};
        const QString goals = Find<QLabel>(FormName::Balance, QStringLiteral("Label4(0)"))->text();
        QTest::mouseClick(Find<QPushButton>(FormName::Balance, QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        return goals;
    }
    // The other league opened from the sheet, the diary window left open
    // behind it, and its diary opened.
    void OpenLeagueDiary(const QString& league)
    {
        SwitchTo(sheet_);
        ASSERT_TRUE(MatchWindow()->isVisible());
        Press(Qt::Key_F6);
        ClickFile(league, true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
        Action("mnequipe")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    }
    void Back(const QString& form)
    {
        Forms::Loaded(form)->findChild<QAction*>(QStringLiteral("mnRetour"))->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    }
    void Retype(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        TypeText(box, text);
    }
};

} // namespace

TEST_F(DiaryReportsFreshTest, AMatchSavedOrAddedShowsInTheNextList)
{
    WriteThreeMatches();
    OpenWithDiary();
    ASSERT_EQ(ListedTeams(), (QStringList{"EQUIPE A-LYON", "NICE-EQUIPE A", "EQUIPE A-METZ"}));
    ASSERT_EQ(Number()->text(), QStringLiteral(" 1"));

    // Match 1 changed and saved by the list command itself.
    Retype(Team(1), QStringLiteral("Brest"));
    EXPECT_EQ(ListedTeams(), (QStringList{"EQUIPE A-BREST", "NICE-EQUIPE A", "EQUIPE A-METZ"}));

    // Saved by the next-match command, then a fourth match typed and
    // saved by the list.
    Retype(Team(1), QStringLiteral("Sedan"));
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 4"));
    TypeMatch(QStringLiteral("Rodez"), QStringLiteral("Equipe A"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(ListedTeams(), (QStringList{"EQUIPE A-SEDAN", "NICE-EQUIPE A", "EQUIPE A-METZ", "RODEZ-EQUIPE A"}));
}

TEST_F(DiaryReportsFreshTest, ErasedMatchesAndGoalsLeaveTheNextLists)
{
    WriteThreeMatches();
    OpenWithDiary();
    ASSERT_EQ(Scorers(), (QStringList{"MOI 3", "PAUL 1"}));
    ASSERT_EQ(Number()->text(), QStringLiteral(" 1"));

    // "Le matche " on match 1: its goals count no more, its line is blank.
    MatchAction("mnMatch")->trigger();
    EXPECT_EQ(Scorers(), (QStringList{"MOI 1"}));
    EXPECT_EQ(ListedTeams(), (QStringList{"-", "NICE-EQUIPE A", "EQUIPE A-METZ"}));

    // "Les buts" on match 2: nobody scored any more.
    Key(Qt::Key_F12);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 2"));
    MatchAction("mnbuts")->trigger();
    EXPECT_EQ(Scorers(), QStringList());
}

TEST_F(DiaryReportsFreshTest, ARosterChangedFromTheMatchWindowNamesTheNextList)
{
    WriteThreeMatches();
    OpenWithDiary();
    ASSERT_EQ(Scorers(), (QStringList{"MOI 3", "PAUL 1"}));

    MatchAction("mnliste")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(RosterWindow()));
    Retype(Noma(1), QStringLiteral("pierre"));
    QTest::keyClick(Noma(0), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    ASSERT_EQ(Stored(1).PlayerName[1].trimmed(), QStringLiteral("PIERRE"));
    EXPECT_EQ(Scorers(), (QStringList{"MOI 3", "PIERRE 1"}));
}

TEST_F(DiaryReportsFreshTest, ADiaryChangedByAnotherProgramIsReadAgain)
{
    WriteThreeMatches();
    OpenWithDiary();
    ASSERT_EQ(ListedTeams(), (QStringList{"EQUIPE A-LYON", "NICE-EQUIPE A", "EQUIPE A-METZ"}));
    // Same size, same record count: only the bytes of match 2 differ.
    DiaryRecord changed = Stored(2);
    changed.HomeTeam = QStringLiteral("Dijon       ");
    ASSERT_TRUE(RecordFile::Write(Path(QStringLiteral("ETE.zrd")), kDiaryRecordSize, 2, EncodeDiary(changed)));
    EXPECT_EQ(ListedTeams(), (QStringList{"EQUIPE A-LYON", "DIJON-EQUIPE A", "EQUIPE A-METZ"}));
}

TEST_F(DiaryReportsFreshTest, EachLeagueListsItsOwnDiaryOneAfterTheOther)
{
    WriteThreeMatches(QStringLiteral("ETE.zrd"), "Lyon");
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(10)));
    WriteThreeMatches(QStringLiteral("HIVER.zrd"), "Brest");
    OpenWithDiary();
    ASSERT_EQ(ListedTeams().value(0), QStringLiteral("EQUIPE A-LYON"));

    // The diary window left open on screen while the other league opens.
    SwitchTo(sheet_);
    ASSERT_TRUE(MatchWindow()->isVisible());
    Press(Qt::Key_F6);
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    Action("mnequipe")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(ListedTeams().value(0), QStringLiteral("EQUIPE A-BREST"));

    // And back to the first league.
    Key(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    Press(Qt::Key_F6);
    ClickFile(QStringLiteral("ETE.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    Action("mnequipe")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(ListedTeams().value(0), QStringLiteral("EQUIPE A-LYON"));
}

TEST_F(DiaryReportsFreshTest, ADiaryCutShortOrLengthenedByAnotherProgramListsWhatItHolds)
{
    WriteThreeMatches();
    OpenWithDiary();
    ASSERT_EQ(ListedTeams(), (QStringList{"EQUIPE A-LYON", "NICE-EQUIPE A", "EQUIPE A-METZ"}));
    ASSERT_EQ(Scorers(), (QStringList{"MOI 3", "PAUL 1"}));
    const QString path = Path(QStringLiteral("ETE.zrd"));

    // Match 3 gone: the file ends after match 2.
    {
        QFile file(path);
        ASSERT_TRUE(file.resize(2 * kDiaryRecordSize));
    }
    EXPECT_EQ(ListedTeams(), (QStringList{"EQUIPE A-LYON", "NICE-EQUIPE A"}));
    EXPECT_EQ(Scorers(), (QStringList{"MOI 3", "PAUL 1"}));

    // Two matches added behind it, PAUL scoring twice in the last one.
    DiaryRecord rodez = Stored(2);
    rodez.HomeTeam = QStringLiteral("Rodez       ");
    DiaryRecord sedan = Stored(1);
    sedan.HomeTeam = QStringLiteral("Sedan       ");
    sedan.PlayerGoals[0] = QStringLiteral("  ");
    sedan.PlayerGoals[1] = QStringLiteral("2 ");
    ASSERT_TRUE(RecordFile::Write(path, kDiaryRecordSize, 3, EncodeDiary(rodez)));
    ASSERT_TRUE(RecordFile::Write(path, kDiaryRecordSize, 4, EncodeDiary(sedan)));
    EXPECT_EQ(ListedTeams(), (QStringList{"EQUIPE A-LYON", "NICE-EQUIPE A", "RODEZ-EQUIPE A", "SEDAN-LYON"}));
    EXPECT_EQ(Scorers(), (QStringList{"MOI 4", "PAUL 3"}));
}

// A scorer's goals changed in the match window between two openings of the
// same list or sheet: the next one counts them, whichever of the two saves
// the match.
TEST_F(DiaryReportsFreshTest, GoalsChangedBetweenTwoOpeningsAreCountedAgain)
{
    WriteThreeMatches();
    OpenWithDiary();
    ASSERT_EQ(Scorers(), (QStringList{"MOI 3", "PAUL 1"}));
    ASSERT_EQ(SheetGoals(), (QStringList{" 3", " 4"}));
    ASSERT_EQ(Scorers(), (QStringList{"MOI 3", "PAUL 1"}));
    ASSERT_EQ(Number()->text(), QStringLiteral(" 1"));

    // MOI's two goals of match 1 become four, saved by the goals list.
    Retype(Goals(0), QStringLiteral("4"));
    EXPECT_EQ(Scorers(), (QStringList{"MOI 5", "PAUL 1"}));
    EXPECT_EQ(Stored(1).PlayerGoals[0], QStringLiteral("4 "));
    EXPECT_EQ(SheetGoals(), (QStringList{" 5", " 4"}));

    // One more, saved by the sheet this time.
    ASSERT_EQ(Number()->text(), QStringLiteral(" 1"));
    Retype(Goals(0), QStringLiteral("5"));
    EXPECT_EQ(SheetGoals(), (QStringList{" 6", " 4"}));
    EXPECT_EQ(Scorers(), (QStringList{"MOI 6", "PAUL 1"}));
    EXPECT_EQ(SheetGoals(), (QStringList{" 6", " 4"}));

    // Each player's own sheet, one after the other on the same diary, then
    // PAUL's goal of match 1 doubled.
    EXPECT_EQ(PlayerSheetGoals(0), QStringLiteral(" 6"));
    EXPECT_EQ(PlayerSheetGoals(1), QStringLiteral(" 1"));
    EXPECT_EQ(PlayerSheetGoals(0), QStringLiteral(" 6"));
    Retype(Goals(1), QStringLiteral("2"));
    EXPECT_EQ(PlayerSheetGoals(1), QStringLiteral(" 2"));
}

// Leagues opened one after the other, the diary window left open: each
// league's lists and sheets count its own diary, and a league whose diary is
// a copy of another's counts its own team.
TEST_F(DiaryReportsFreshTest, EachLeagueCountsItsOwnDiaryAndTeam)
{
    WriteThreeMatches(QStringLiteral("ETE.zrd"), "Lyon");
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(10)));
    WriteDiary(Path(QStringLiteral("HIVER.zrd")),
               {Match("Equipe A", "Brest", "2", "0", 1, 0, {{1, "2"}}), Match("Rodez", "Equipe A", "1", "1")},
               RosterOf({"MOI", "PAUL", "JEAN"}));
    QStringList lyonFirst = TeamsOf(10);
    lyonFirst[0] = QStringLiteral("Lyon");
    WriteLeagueFile(Path(QStringLiteral("AUTOMNE.zrv")), MakeLeague(lyonFirst));
    OpenWithDiary();
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("ETE.zrd")), Path(QStringLiteral("AUTOMNE.zrd"))));

    const struct {
        const char* league;
        QStringList scorers;
        QStringList sheet; // MOI's goals, the team's
    } leagues[] = {
        {"ETE.zrv", {"MOI 3", "PAUL 1"}, {" 3", " 4"}},
        {"HIVER.zrv", {"PAUL 2"}, {" 0", " 3"}},
        {"ETE.zrv", {"MOI 3", "PAUL 1"}, {" 3", " 4"}},
        // The same bytes as the first league's diary, Lyon's goals.
        {"AUTOMNE.zrv", {"MOI 3", "PAUL 1"}, {" 3", " 1"}},
        {"ETE.zrv", {"MOI 3", "PAUL 1"}, {" 3", " 4"}},
    };
    bool first = true;
    for (const auto& l : leagues) {
        SCOPED_TRACE(l.league);
        if (!first) {
            ASSERT_NO_FATAL_FAILURE(OpenLeagueDiary(QString::fromLatin1(l.league)));
        }
        first = false;
        EXPECT_EQ(Scorers(), l.scorers);
        EXPECT_EQ(SheetGoals(), l.sheet);
        EXPECT_EQ(Scorers(), l.scorers);
    }
}
