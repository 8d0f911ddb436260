// Sequences through the diary's windows in which one window is left on
// screen while the user goes on elsewhere: what a window shows and where it
// saves must stay one record, and nothing of a league left may reach the
// next one.
#include "diary_fixture.h"
#include "matche_fixture.h"

#include <QListWidget>

namespace {

class DiarySequencesTest : public MatcheTest {
protected:
    void SetUp() override
    {
        MatcheTest::SetUp();
        const std::vector<DiaryRecord> matches = {
            Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}, {1, "1", true}}),
            Match("Nice", "Equipe A", "1", "1", 2, 1, {{0, "1"}, {1, "", true}}),
            Match("Equipe A", "Metz", "0", "2", 0, 2, {{1, "2", true}}),
        };
        WriteDiary(Path(QStringLiteral("ETE.zrd")), matches, RosterOf({"MOI", "PAUL", "JEAN"}));
        written_ = DiaryBytes();
        ASSERT_EQ(written_.size(), 3 * kDiaryRecordSize);
        OpenDiary();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        ASSERT_EQ(Number()->text(), QStringLiteral(" 1"));
    }

    QWidget* Window(const QString& name) { return Forms::Loaded(name); }
    QListWidget* Lines() { return Find<QListWidget>(FormName::MatchList, QStringLiteral("Listematches")); }
    void Trigger(const QString& form, const char* action)
    {
        QAction* a = Window(form)->findChild<QAction*>(QString::fromUtf8(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        QApplication::processEvents();
    }
    // The diary window brought up from the sheet, as its menu item does.
    void DiaryFromTheSheet()
    {
        SwitchTo(sheet_);
        Action("mnequipe")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    }
    void DoubleClickLine(int row)
    {
        ASSERT_GT(Lines()->count(), row);
        const QPoint at = Lines()->visualItemRect(Lines()->item(row)).center();
        QTest::mouseClick(Lines()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Lines()->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    QLabel* ListName(const QString& form, int row)
    {
        return Find<QLabel>(form, Indexed(QStringLiteral("Label1"), row));
    }

    QByteArray written_;
};

} // namespace

// The match list opened, the diary window brought back from the sheet while
// the list stays open, a line double-clicked: the window shows that match,
// and leaving it saves nothing over it.
TEST_F(DiarySequencesTest, AMatchChosenInTheListWhileTheDiaryWindowStaysIsShownAndKept)
{
    Key(Qt::Key_F9);
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    DiaryFromTheSheet();
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    ASSERT_EQ(Team(1)->text().trimmed(), QStringLiteral("Lyon"));

    DoubleClickLine(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Team(1)->text().trimmed(), QStringLiteral("Metz"));
    SwitchTo(sheet_);
    EXPECT_EQ(DiaryBytes(), written_);

    // What is typed on it now goes to match 3, and only there.
    DiaryFromTheSheet();
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    Team(1)->selectAll();
    TypeText(Team(1), QStringLiteral("Brest"));
    SwitchTo(sheet_);
    EXPECT_EQ(Stored(3).AwayTeam.trimmed(), QStringLiteral("Brest"));
    EXPECT_EQ(DiaryBytes().left(2 * kDiaryRecordSize), written_.left(2 * kDiaryRecordSize));
    EXPECT_EQ(DiaryBytes().size(), written_.size());
}

// A player list left open, the diary window brought back from the sheet, a
// name clicked in the list, the match list's "&Retour", the sheet: no match
// is written anywhere, and the diary keeps its three matches.
TEST_F(DiarySequencesTest, APlayersMatchesAskedWhileTheDiaryWindowStaysAppendNothing)
{
    Key(Qt::Key_F8);
    ASSERT_TRUE(Window(FormName::Scorers)->isVisible());
    DiaryFromTheSheet();
    ASSERT_EQ(ListName(FormName::Scorers, 0)->text(), QStringLiteral("PAUL"));
    QTest::mouseClick(ListName(FormName::Scorers, 0), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    EXPECT_EQ(Lines()->count(), 2); // PAUL scored in matches 1 and 3
    EXPECT_FALSE(MatchWindow()->isVisible());
    Trigger(FormName::MatchList, "mnRetour");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Team(1)->text().trimmed(), QStringLiteral("Lyon"));
    SwitchTo(sheet_);
    EXPECT_EQ(DiaryBytes(), written_);

    // A match typed on the diary window before the click is saved where it
    // was read, and only there.
    SwitchTo(MatchWindow());
    Key(Qt::Key_F8);
    ASSERT_EQ(ListName(FormName::Scorers, 0)->text(), QStringLiteral("PAUL"));
    DiaryFromTheSheet();
    Key(Qt::Key_F12);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 2"));
    ScoreBox(0)->selectAll();
    TypeText(ScoreBox(0), QStringLiteral("5"));
    QTest::mouseClick(ListName(FormName::Scorers, 0), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    Trigger(FormName::MatchList, "mnRetour");
    SwitchTo(sheet_);
    ASSERT_EQ(DiaryBytes().size(), written_.size());
    EXPECT_EQ(Stored(2).HomeScore, QStringLiteral("5 "));
    EXPECT_EQ(DiaryBytes().left(kDiaryRecordSize), written_.left(kDiaryRecordSize));
    EXPECT_EQ(DiaryBytes().mid(2 * kDiaryRecordSize), written_.mid(2 * kDiaryRecordSize));
}

// A player list left open while the roster renames its player: a click on
// the old name lists no match of the slot's new player.
TEST_F(DiarySequencesTest, APlayerListLeftOpenAcrossARenameListsNothingOfTheNewPlayer)
{
    Key(Qt::Key_F8);
    ASSERT_EQ(ListName(FormName::Scorers, 0)->text(), QStringLiteral("PAUL"));
    DiaryFromTheSheet();
    MatchAction("mnliste")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(RosterWindow()->isVisible());
    Noma(1)->clear();
    TypeText(Noma(1), QStringLiteral("Pierre"));
    QTest::keyClick(Noma(0), Qt::Key_Return); // "&Suite"
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    ASSERT_EQ(Name(1)->text(), QStringLiteral("PIERRE"));

    QTest::mouseClick(ListName(FormName::Scorers, 0), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    EXPECT_EQ(Lines()->count(), 0);
    EXPECT_FALSE(Window(FormName::MatchList)->windowTitle().contains(QStringLiteral("PIERRE")));
}

// The roster, a player list and the match list left open while the user
// changes leagues: none of them reaches the next league's diary.
TEST_F(DiarySequencesTest, DiaryWindowsLeftOpenAcrossALeagueChangeTouchNothingOfTheNextLeague)
{
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(12)));
    const std::vector<DiaryRecord> hiver = {
        Match("Equipe A", "Brest", "2", "0", 1, 0, {{0, "", true}, {1, "1", true}})};
    WriteDiary(Path(QStringLiteral("HIVER.zrd")), hiver, RosterOf({"ANNE", "LUC"}));
    const QByteArray hiverBytes = FileBytes(Path(QStringLiteral("HIVER.zrd")));

    Key(Qt::Key_F8); // the scorers list, left open
    DiaryFromTheSheet();
    Key(Qt::Key_F9); // the match list, left open
    DiaryFromTheSheet();
    MatchAction("mnliste")->trigger(); // the roster, left open with ETE's names
    QApplication::processEvents();
    ASSERT_EQ(Noma(1)->text(), QStringLiteral("PAUL"));

    SwitchTo(sheet_);
    Press(Qt::Key_F6);
    Forms::Get<SelectionPort>(FormName::Selection)->RefreshFiles(); // HIVER came after the listing
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    for (const QString& name : {FormName::DiaryMatch, FormName::Roster, FormName::Scorers, FormName::MatchList})
        EXPECT_FALSE(Window(name) && Window(name)->isVisible()) << name.toStdString();

    // HIVER's diary opens on its own match and roster.
    Action("mnequipe")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Team(1)->text().trimmed(), QStringLiteral("Brest"));
    EXPECT_EQ(Name(0)->text(), QStringLiteral("ANNE"));
    EXPECT_EQ(Name(1)->text(), QStringLiteral("LUC"));
    EXPECT_EQ(Name(2)->text(), QString());
    Key(Qt::Key_F8);
    EXPECT_EQ(ListName(FormName::Scorers, 0)->text(), QStringLiteral("LUC"));
    Trigger(FormName::Scorers, "mnRetour");
    SwitchTo(sheet_);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("HIVER.zrd"))), hiverBytes);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrd"))), written_);
}
