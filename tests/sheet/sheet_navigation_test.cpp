/*
 * These tests drive the sheet of a league through its keys, buttons and menu actions. They compare
 * ETE.zrj byte for byte with the records expected after each move between days. They also check a
 * failed write, the locked sheet after a change of league, the quit question and the reserved
 * field carried through a save. Replies to messages come from services_.answers, and shown
 * messages and quits are recorded in services_.
 */
#include "sheet_fixture.h"
#include "store/ui/formnames.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

class SheetNavigationTest : public SheetTest {
protected:
    // What the sheet writes for day `day` of the season test below.
    static DayRecord SeasonDay(int day)
    {
        // For a ten-team league, slots 1 to 10 hold team -1 and blank scores, while slots 11 to 18
        // keep zero bytes. Day 3 gives the date "J3" padded to 10, team 3 in slot 1, team 4 in
        // slot 2 and score "3 " in slot 1.
        DayRecord r;
        r.Date = QStringLiteral("J%1").arg(day).leftJustified(10);
        for (int k = 1; k <= 18; ++k) {
            r.Teams(k) = k <= 10 ? -1 : 0;
            r.Scores(k) = k <= 10 ? QStringLiteral("  ") : QString(2, QChar(0));
        }
        r.Teams(1) = qint16(day % 10);
        r.Teams(2) = qint16((day + 1) % 10);
        r.Scores(1) = QString::number(day % 10) + QLatin1Char(' ');
        return r;
    }
};

} // namespace

TEST_F(SheetNavigationTest, ATenTeamSeasonFromDayOneToEighteenAndBack)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    QByteArray expectedFile;
    // Only days 1 to 17 are filled: leaving day 17 lands on 18, the last day, where F12 is
    // disabled.
    for (int day = 1; day <= 17; ++day) {
        ASSERT_EQ(League().CurrentDay, day);
        Date()->setText(QStringLiteral("J%1").arg(day));
        // The index wraps at ten teams, so day 10 picks club 0.
        Club(1)->setCurrentIndex(day % 10);
        Club(2)->setCurrentIndex((day + 1) % 10);
        Score(1)->setFocus();
        QTest::keyClicks(Score(1), QString::number(day % 10));
        Press(Qt::Key_F12);
        // Exactly one record written, the day left.
        expectedFile += EncodeDay(SeasonDay(day));
        // Comparing as hex prints the differing bytes when the check fails.
        ASSERT_EQ(DayFile().toHex(), expectedFile.toHex()) << "after leaving day " << day;
        EXPECT_EQ(DayLabel()->text(), QString::number(day + 1));
        EXPECT_EQ(QApplication::focusWidget(), Date());
    }
    EXPECT_EQ(League().CurrentDay, 18);
    EXPECT_FALSE(NextButton()->isEnabled());
    EXPECT_FALSE(Action("mnSuivante")->isEnabled());
    EXPECT_TRUE(PreviousButton()->isEnabled());
    EXPECT_TRUE(Action("mnPrecedent")->isEnabled());
    // F12 on day 18 does nothing, so the file still holds 17 records.
    Press(Qt::Key_F12); // disabled: nothing happens
    EXPECT_EQ(DayFile().size(), 17 * 86);

    // Going back from day 18 saves it even though nothing was typed, which makes 18 records.
    Press(Qt::Key_F11);
    EXPECT_EQ(DayFile().size(), 18 * 86); // day 18, untouched, saved on leaving
    // The date is read back from its 10-character field, so it shows with trailing blanks.
    EXPECT_EQ(Date()->text(), QStringLiteral("J17       "));
    for (int day = 16; day >= 1; --day) {
        Press(Qt::Key_F11);
        EXPECT_EQ(League().CurrentDay, day);
        EXPECT_EQ(Date()->text(), QStringLiteral("J%1").arg(day).leftJustified(10));
        EXPECT_EQ(Club(2)->currentIndex(), (day + 1) % 10);
    }
    // Each F11 saves the day it leaves, so days 16 to 2 are rewritten, and the bytes must not
    // change.
    EXPECT_EQ(DayFile().left(17 * 86).toHex(), expectedFile.toHex()); // days rewritten unchanged
    EXPECT_FALSE(PreviousButton()->isEnabled());
    EXPECT_FALSE(Action("mnPrecedent")->isEnabled());
    EXPECT_TRUE(NextButton()->isEnabled());
    const QByteArray before = DayFile();
    // On day 1 F11 is disabled: no save and no message.
    Press(Qt::Key_F11); // disabled on day 1
    EXPECT_EQ(DayFile(), before);
    EXPECT_TRUE(services_.messages.isEmpty());
}

TEST_F(SheetNavigationTest, DayButtonsMoveLikeTheirMenuItems)
{
    ASSERT_NE(OpenTeams(12), nullptr);
    // Each click on Next saves the day it leaves.
    QTest::mouseClick(NextButton(), Qt::LeftButton);
    QTest::mouseClick(NextButton(), Qt::LeftButton);
    EXPECT_EQ(League().CurrentDay, 3);
    EXPECT_TRUE(PreviousButton()->isEnabled());
    // Going back from day 3 saves day 3, so days 1 to 3 are each in the file once.
    QTest::mouseClick(PreviousButton(), Qt::LeftButton);
    EXPECT_EQ(League().CurrentDay, 2);
    EXPECT_EQ(DayFile().size(), 3 * 86);
}

TEST_F(SheetNavigationTest, ALowerCaseForfeitIsSavedAsTypedThenUpperCase)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Club(1)->setCurrentIndex(0);
    Club(2)->setCurrentIndex(1);
    Score(1)->setFocus();
    QTest::keyClick(Score(1), 'f');
    Score(2)->setFocus();
    QTest::keyClick(Score(2), '3');
    Press(Qt::Key_F12);
    // The score is saved as typed, in lower case.
    EXPECT_EQ(StoredDay(1).Scores(1), QStringLiteral("f "));
    Press(Qt::Key_F11);
    // Read back, the forfeit shows in upper case, and both controls of the slot turn magenta.
    EXPECT_EQ(Score(1)->text(), QStringLiteral("F "));
    EXPECT_EQ(TextColour(Club(1)), PaletteColour(kMagenta));
    EXPECT_EQ(TextColour(Score(1)), PaletteColour(kMagenta));
    Press(Qt::Key_F12);
    EXPECT_EQ(StoredDay(1).Scores(1), QStringLiteral("F "));
}

TEST_F(SheetNavigationTest, AFailedSaveKeepsTheDayAndItsEdits)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    ASSERT_EQ(League().CurrentDay, 2);
    Club(3)->setCurrentIndex(7);
    Score(3)->setFocus();
    QTest::keyClicks(Score(3), QStringLiteral("4"));
    // The match-day file can no longer be written.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("ETE.zrj"))));
    // A folder with the file's name makes the write fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ETE.zrj")));
    Press(Qt::Key_F12);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    // After the failed save the sheet stays on day 2 and keeps the edits.
    EXPECT_EQ(League().CurrentDay, 2);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("2"));
    EXPECT_EQ(Club(3)->currentIndex(), 7);
    EXPECT_EQ(Score(3)->text(), QStringLiteral("4"));
    // Moving back also saves first, so it fails the same way and stays on day 2.
    Press(Qt::Key_F11);
    EXPECT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(League().CurrentDay, 2);
}

TEST_F(SheetNavigationTest, ChangingLeagueSavesTheTypedDayAndLocksTheSheetUntilTheNextOpening)
{
    Feuille3* sheet = OpenTeams(10);
    ASSERT_NE(sheet, nullptr);
    Press(Qt::Key_F12);
    Score(1)->setFocus();
    QTest::keyClicks(Score(1), QStringLiteral("5"));
    // F6 saves day 2, then clears the sheet: no club names, empty lists and every row shown.
    Press(Qt::Key_F6);
    EXPECT_EQ(StoredDay(2).Scores(1), QStringLiteral("5 ")); // the score typed is kept
    const QByteArray before = DayFile();
    QWidget* selection = Forms::Loaded(FormName::Selection);
    ASSERT_NE(selection, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
    EXPECT_EQ(League().CurrentDay, 2);
    EXPECT_EQ(League().Record.Names(1), QString());
    EXPECT_EQ(Club(1)->count(), 0);
    EXPECT_EQ(FormHeightTwips(sheet), 3595);
    EXPECT_TRUE(Club(18)->isVisibleTo(sheet));
    // Nothing on the sheet can save a day over the league left.
    EXPECT_FALSE(sheet->centralWidget()->isEnabled());
    EXPECT_FALSE(Action("mnSuivante")->isEnabled());
    EXPECT_FALSE(Action("mnPrecedent")->isEnabled());
    EXPECT_FALSE(Action("mnEffaceJournee")->isEnabled());
    EXPECT_FALSE(Action("mnCopier")->isEnabled());
    // Neither a disabled action nor F12 may write the day file.
    Action("mnSuivante")->trigger();
    QTest::keyClick(sheet, Qt::Key_F12);
    EXPECT_EQ(DayFile(), before);

    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(18)));
    dynamic_cast<SelectionPort*>(selection)->RefreshFiles();
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_TRUE(sheet->centralWidget()->isEnabled());
    EXPECT_TRUE(Action("mnSuivante")->isEnabled());
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_EQ(Club(18)->count(), 18);
    // The 18-team league re-enables the sheet and lays it out for 18 rows.
    EXPECT_EQ(FormHeightTwips(sheet), 5027);
}

TEST_F(SheetNavigationTest, QuitAsksFirstAndSavesTheTypedDayOnYes)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Score(1)->setFocus();
    QTest::keyClicks(Score(1), QStringLiteral("2"));
    // The answers are used in order: No for the first trigger, Yes for the second.
    services_.answers = {Services::Answer::No, Services::Answer::Yes};
    Action("mnQuitter")->trigger();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Souhaitez-vous réellement quitter Zorvane ? "));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Quitter "));
    EXPECT_EQ(services_.messages[0].buttons, Services::Buttons::YesNo);
    EXPECT_EQ(services_.quitCount, 0);
    // With No, nothing is saved and the program does not quit.
    EXPECT_EQ(DayFile(), QByteArray()); // No: nothing saved
    Action("mnQuitter")->trigger();
    EXPECT_EQ(services_.quitCount, 1);
    EXPECT_EQ(StoredDay(1).Scores(1), QStringLiteral("2 ")); // the typed score is not lost
}

TEST_F(SheetNavigationTest, TheReservedFieldOfTheDayReadIsWrittenBack)
{
    DayRecord day = MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")});
    // The reserved field is stored little-endian at bytes 82 to 85.
    day.Reserved = 0x01020304;
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1, day);
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    EXPECT_EQ(DayFile().mid(82, 4), Hex("04 03 02 01"));
    // Day 2 was never written: its reserved field reads 0 and is kept so.
    Press(Qt::Key_F12);
    EXPECT_EQ(StoredDay(2).Reserved, 0);
}

// After "C&hampionnat" the sheet stays on screen, disabled; becoming active
// then must not lay it out for the league left, or the next, larger league
// would show too few rows.
TEST_F(SheetNavigationTest, NoActivationStepRunsWhileNoLeagueIsOpen)
{
    Feuille3* sheet = OpenTeams(10);
    ASSERT_NE(sheet, nullptr);
    Press(Qt::Key_F6);
    QWidget* selection = Forms::Loaded(FormName::Selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
    Forms::Show(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // The disabled sheet keeps all 18 rows on becoming active, and F6 on an untouched day 1 wrote
    // nothing.
    EXPECT_TRUE(Club(18)->isVisibleTo(sheet));
    EXPECT_EQ(DayFile().size(), 0);

    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(18)));
    dynamic_cast<SelectionPort*>(selection)->RefreshFiles();
    Forms::Show(selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    for (int k = 1; k <= 18; ++k)
        EXPECT_TRUE(Club(k)->isVisibleTo(sheet)) << k;
    EXPECT_EQ(FormHeightTwips(sheet), 5027);
}
