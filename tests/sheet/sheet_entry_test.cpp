/*
 * Tests for entering data on the sheet through the SheetTest fixture. The score box filter accepts
 * only digits, f/F, t/T and backspace, holds at most two characters, and applies the same filter
 * to pasted text. Boxes holding only blanks are emptied on focus or click, and double-clicking the
 * date fills it from services_.today. The tests also check the tab order for a ten-team league and
 * the F12 check that refuses the same team twice. Locked entries, turned on by mnOui, still let
 * F11/F12 move between days, erase scores and save. Messages and answers pass through services_,
 * and saved days are read back with DayFile and StoredDay.
 */
#include "sheet_fixture.h"

#include <QApplication>
#include <QClipboard>

namespace {
class SheetEntryTest : public SheetTest {};
} // namespace

TEST_F(SheetEntryTest, ScoreBoxTakesOnlyDigitsMarksAndBackspace)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    struct Case {
        char key; // '\b' for backspace
        const char* before;
        const char* after;
    };
    // The box holds two characters, so '8' on "17" is refused. Lower and upper case marks are both
    // kept, and '.', 'e', '-', 'a' and blank are dropped.
    const Case cases[] = {
        {' ', "", ""},    {'-', "", ""},    {'a', "", ""},     {'F', "", "F"},    {'f', "", "f"},  {'T', "", "T"},
        {'t', "1", "1t"}, {'7', "1", "17"}, {'\b', "17", "1"}, {'8', "17", "17"}, {'.', "1", "1"}, {'e', "1", "1"},
    };
    QLineEdit* box = Score(1);
    box->setFocus();
    for (const Case& c : cases) {
        box->setText(QString::fromLatin1(c.before));
        // Moving the cursor to the end without selecting makes each key append instead of
        // replacing the text.
        box->end(false);
        if (c.key == '\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, c.key);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after)) << "key '" << c.key << "' on '" << c.before << "'";
    }
}

TEST_F(SheetEntryTest, PastingKeepsOnlyWhatTypingWouldKeep)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    QLineEdit* box = Score(3);
    box->clear();
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral(" a-1x2 "));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // From " a-1x2 " only 1 and 2 pass the filter, so pasting with Ctrl+V gives "12".
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("abc f!"));
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert pastes through the same filter: a, b, c, the blank and '!' are dropped, leaving
    // "f".
    EXPECT_EQ(box->text(), QStringLiteral("f"));
}

TEST_F(SheetEntryTest, BlankBoxesAreEmptiedOnFocusOrClickAndTheDateOnDoubleClick)
{
    // Slots 1, 3 and 4 hold two blanks and slot 2 holds "1 ", so clicking shows which of them get
    // emptied.
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1,
                 MakeDay(QString(), {0, 1, 2, 3},
                         {QStringLiteral("  "), QStringLiteral("1 "), QStringLiteral("  "), QStringLiteral("  ")}));
    ASSERT_NE(OpenTeams(10), nullptr);
    ASSERT_EQ(Score(1)->text(), QStringLiteral("  "));
    Score(1)->setFocus();
    // Focus alone clears the two blanks, so the typed "12" fits without deleting anything first.
    EXPECT_EQ(Score(1)->text(), QString());
    QTest::keyClicks(Score(1), QStringLiteral("12"));
    EXPECT_EQ(Score(1)->text(), QStringLiteral("12"));

    // A digit followed by a blank, as read from the file, stays; being full
    // it takes nothing more.
    QTest::mouseClick(Score(2), Qt::LeftButton);
    EXPECT_EQ(Score(2)->text(), QStringLiteral("1 "));
    Score(2)->end(false);
    QTest::keyClick(Score(2), Qt::Key_3);
    EXPECT_EQ(Score(2)->text(), QStringLiteral("1 "));

    QTest::mouseClick(Score(3), Qt::LeftButton);
    EXPECT_EQ(Score(3)->text(), QString());

    // A date of ten blanks is emptied by a single click.
    Date()->setText(QString(10, QLatin1Char(' ')));
    QTest::mouseClick(Date(), Qt::LeftButton);
    EXPECT_EQ(Date()->text(), QString());
    QTest::keyClicks(Date(), QStringLiteral("12/0"));
    // Double-clicking replaces the partly typed "12/0" with services_.today as dd/MM/yyyy.
    services_.today = QDate(2000, 3, 5);
    QTest::mouseDClick(Date(), Qt::LeftButton);
    EXPECT_EQ(Date()->text(), QStringLiteral("05/03/2000"));
}

TEST_F(SheetEntryTest, TabGoesDateThenTeamAndScoreSlotBySlotThenTheDayButtons)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Date()->setFocus();
    QStringList order;
    // Ten slots take 20 tabs, and three more reach Command1(0), DateText and club(1), for 23 in
    // total.
    for (int i = 0; i < 23; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (int k = 1; k <= 10; ++k)
        expected << Indexed(QStringLiteral("club"), k) << Indexed(QStringLiteral("score"), k);
    // Day 1: the previous-day button is disabled and passed over.
    expected << QStringLiteral("Command1(0)") << QStringLiteral("DateText") << QStringLiteral("club(1)");
    EXPECT_EQ(order, expected);
}

TEST_F(SheetEntryTest, TheSameTeamTwiceStopsTheMoveAndSavesNothing)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    // Index 4 in slots 1 and 6 is a duplicate, but the two empty slots (-1) do not count as one.
    Club(1)->setCurrentIndex(4);
    Club(6)->setCurrentIndex(4);
    Club(2)->setCurrentIndex(-1);
    Club(3)->setCurrentIndex(-1); // two empty slots are fine
    Press(Qt::Key_F12);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text,
              QStringLiteral("Une équipe est inscrite plusieurs fois\r\npour la même journée"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Corrigez ! "));
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("1"));
    // The refused move writes nothing, so the day file stays empty.
    EXPECT_EQ(DayFile(), QByteArray());

    // Once slot 6 holds a different team, F12 saves day 1 and moves on without a new message.
    Club(6)->setCurrentIndex(5);
    Press(Qt::Key_F12);
    EXPECT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(League().CurrentDay, 2);
    EXPECT_EQ(StoredDay(1).Teams(6), 5);
}

TEST_F(SheetEntryTest, LockedEntriesStillMoveAndEraseAndSave)
{
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1,
                 MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    ASSERT_NE(OpenTeams(10), nullptr);
    // F12 followed by F11 rewrites day 1 in the sheet's own format and returns to it, so `before`
    // can be compared later.
    Press(Qt::Key_F12); // day 1 as the sheet writes it
    Press(Qt::Key_F11);
    QTest::mouseClick(Score(1), Qt::LeftButton); // the focus is in a score
    Action("mnOui")->trigger();
    EXPECT_TRUE(Action("mnOui")->isChecked());
    EXPECT_FALSE(Action("MNnom")->isChecked());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(Club(i)->isEnabled()) << i;
        EXPECT_FALSE(Score(i)->isEnabled()) << i;
    }
    EXPECT_FALSE(Date()->isEnabled());
    // Slot 11 is outside a ten-team league, so locking leaves it enabled.
    EXPECT_TRUE(Club(11)->isEnabled()); // rows beyond the league are not touched

    const QByteArray before = DayFile();
    Press(Qt::Key_F12);
    EXPECT_EQ(League().CurrentDay, 2);
    // The unchanged day was written again: same bytes.
    EXPECT_EQ(DayFile().left(86), before.left(86));
    EXPECT_NE(QApplication::focusWidget(), Date());

    Press(Qt::Key_F11);
    ASSERT_EQ(League().CurrentDay, 1);
    // The queued Ok answers the erase confirmation.
    services_.answers = {Services::Answer::Ok};
    Action("mnEffacerScores")->trigger();
    EXPECT_EQ(services_.messages.last().text, QStringLiteral("Êtes-vous sûr de vouloir effacer ? ."));
    EXPECT_EQ(services_.messages.last().title, QStringLiteral("Confirmation ! :"));
    EXPECT_EQ(Score(1)->text(), QString());
    // Erasing saves two blanks as the score but keeps slot 1's team.
    EXPECT_EQ(StoredDay(1).Scores(1), QStringLiteral("  "));
    EXPECT_EQ(StoredDay(1).Teams(1), 0);

    // MNnom turns the lock off and enables the score and date boxes again.
    Action("MNnom")->trigger();
    EXPECT_TRUE(Score(1)->isEnabled());
    EXPECT_TRUE(Date()->isEnabled());
    EXPECT_TRUE(Action("MNnom")->isChecked());
}
