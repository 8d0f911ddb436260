// Saves of the sheet that the operating system refuses: every command that
// saves the day says so, stays where it is with the typing on screen, and the
// file keeps its bytes.
#include "sheet_fixture.h"
#include "support/childtest.h"

#include <QDir>

namespace {

class SheetFaultsTest : public SheetTest {
protected:
    // Day 1 and day 2 stored; the sheet on day 2 with a score typed.
    void OpenOnDayTwoWithTyping()
    {
        const DayRecord day =
            MakeDay(QStringLiteral("06/09/2026"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                    {QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("2 "), QStringLiteral("2 "),
                     QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("3 "), QStringLiteral("1 "),
                     QStringLiteral("0 "), QStringLiteral("0 ")});
        WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1, day);
        WriteDayFile(Path(QStringLiteral("ETE.zrj")), 2, day);
        ASSERT_NE(OpenTeams(10), nullptr);
        Press(Qt::Key_F12);
        ASSERT_EQ(DayLabel()->text(), QStringLiteral("2"));
        Score(5)->setText(QStringLiteral("4"));
        Date()->setText(QStringLiteral("13/09/2026"));
    }
    void ExpectStillOnTheTypedDay(const char* command)
    {
        ASSERT_EQ(services_.messages.size(), 1) << command;
        EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj")) << command;
        EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !")) << command;
        EXPECT_EQ(DayLabel()->text(), QStringLiteral("2")) << command;
        EXPECT_EQ(Score(5)->text(), QStringLiteral("4")) << command;
        EXPECT_EQ(Date()->text(), QStringLiteral("13/09/2026")) << command;
        for (const QString& form : {FormName::Standings, FormName::TeamChoice, FormName::Selection}) {
            QWidget* w = Forms::Loaded(form);
            EXPECT_FALSE(w && w->isVisible()) << command << " opened " << form.toStdString();
        }
        EXPECT_TRUE(sheet_->isEnabled()) << command;
    }
};

} // namespace

TEST_F(SheetFaultsTest, DISABLED_EverySaveOfTheDayUnderAFileSizeLimit)
{
    OpenOnDayTwoWithTyping();
    const QByteArray before = DayFile();
    const QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    LimitFileSize(100);
    const struct {
        const char* command;
        Qt::Key key;
    } commands[] = {
        {"F12", Qt::Key_F12}, {"F11", Qt::Key_F11}, {"F9", Qt::Key_F9}, {"F8", Qt::Key_F8}, {"F6", Qt::Key_F6}};
    for (const auto& c : commands) {
        services_.messages.clear();
        Press(c.key);
        ExpectStillOnTheTypedDay(c.command);
        EXPECT_EQ(DayFile(), before) << c.command;
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files) << c.command;
    }
    for (const char* action : {"mnEvol", "mnstats"}) {
        services_.messages.clear();
        Action(action)->trigger();
        ExpectStillOnTheTypedDay(action);
        EXPECT_EQ(DayFile(), before) << action;
    }

    // Once the system lets it, the same F12 saves what was typed.
    LimitFileSize(1 << 20);
    services_.messages.clear();
    Press(Qt::Key_F12);
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_EQ(StoredDay(2).Scores(5), QStringLiteral("4 "));
    EXPECT_EQ(StoredDay(2).Date, QStringLiteral("13/09/2026"));
    EXPECT_EQ(DayFile().left(kDayRecordSize), before.left(kDayRecordSize));
}

TEST(SheetFaults, EverySaveOfTheDayRefusedByTheSystemIsToldAndKeepsTheFile)
{
    EXPECT_TRUE(ChildTestPasses("SheetFaultsTest.DISABLED_EverySaveOfTheDayUnderAFileSizeLimit"));
}

// A sparse match-day file far beyond what the program rewrites: a day left
// as stored needs no write, so the standings show.
TEST_F(SheetFaultsTest, AnUnchangedDayOfAHugeFileShowsTheStandings)
{
    // Day 1 as the sheet writes it: every slot of the league written.
    QList<int> teams;
    QStringList scores;
    for (int t = 0; t < 10; ++t) {
        teams << t;
        scores << QStringLiteral("%1 ").arg(t % 3);
    }
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1, MakeDay(QStringLiteral("06/09/2026"), teams, scores));
    QFile f(Path(QStringLiteral("ETE.zrj")));
    ASSERT_TRUE(f.resize(qint64(8) << 20));
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F9);
    EXPECT_TRUE(services_.messages.isEmpty());
    QWidget* standings = Forms::Loaded(FormName::Standings);
    ASSERT_NE(standings, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(standings));
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("ETE.zrj"))).size(), qint64(8) << 20);
    standings->findChild<QAction*>(QStringLiteral("mnquitter"))->trigger();
}

// A return leg copied onto another day whose save the system refuses: the
// screen shows the copy under the target day, so the next save made once the
// system lets it writes the target day and leaves the day copied from as it is.
TEST_F(SheetFaultsTest, DISABLED_ARefusedReturnLegIsSavedLaterUnderItsOwnDay)
{
    QList<int> teams;
    QStringList scores;
    for (int t = 0; t < 12; ++t) {
        teams << t;
        scores << QStringLiteral("%1 ").arg(t % 4);
    }
    const DayRecord day = MakeDay(QStringLiteral("20/09/2026"), teams, scores);
    for (int d = 1; d <= 3; ++d)
        WriteDayFile(Path(QStringLiteral("ETE.zrj")), d, day);
    ASSERT_NE(OpenTeams(12), nullptr);
    Press(Qt::Key_F12);
    Press(Qt::Key_F12);
    ASSERT_EQ(DayLabel()->text(), QStringLiteral("3"));
    const QByteArray dayThree = DayFile().mid(2 * kDayRecordSize, kDayRecordSize);

    LimitFileSize(100);
    services_.inputs = {QStringLiteral("20")};
    Action("mnCopier")->trigger();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj"));
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("20"));
    EXPECT_EQ(DayFile().mid(2 * kDayRecordSize, kDayRecordSize), dayThree);

    LimitFileSize(1 << 20);
    services_.messages.clear();
    Action("mnstats")->trigger();
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_EQ(DayFile().mid(2 * kDayRecordSize, kDayRecordSize), dayThree);
    const DayRecord copied = StoredDay(20);
    for (int h = 1; h < 12; h += 2) {
        EXPECT_EQ(copied.Teams(h), h) << h;
        EXPECT_EQ(copied.Teams(h + 1), h - 1) << h;
        EXPECT_EQ(copied.Scores(h), QStringLiteral("  ")) << h;
        EXPECT_EQ(copied.Scores(h + 1), QStringLiteral("  ")) << h;
    }
}

TEST(SheetFaults, ARefusedReturnLegIsSavedLaterUnderItsOwnDay)
{
    EXPECT_TRUE(ChildTestPasses("SheetFaultsTest.DISABLED_ARefusedReturnLegIsSavedLaterUnderItsOwnDay"));
}

// Every report command leaves CurrentDay at 1 while the controls still show
// the day they saved; a report that stops before its window shows (a season
// that cannot be read, say) leaves the sheet so. Every later command saves
// the day the controls show, under its own number, and moves from it.
TEST_F(SheetFaultsTest, CommandsSaveTheDayTheControlsShowWhateverCurrentDaySays)
{
    struct Case {
        const char* command;
        const char* action; // else the key
        Qt::Key key;
        const char* dayAfter;
        const char* scoreStored;
    } cases[] = {
        {"F12", nullptr, Qt::Key_F12, "3", "4 "},
        {"F11", nullptr, Qt::Key_F11, "1", "4 "},
        {"Effacer les scores", "mnEffacerScores", Qt::Key_unknown, "2", "  "},
        {"Classement", "mnclassement", Qt::Key_unknown, "2", "4 "},
    };
    OpenOnDayTwoWithTyping();
    const QByteArray dayOne = DayFile().left(kDayRecordSize);
    for (const Case& c : cases) {
        // Back on day 2, a score and a date typed.
        if (!sheet_->isActiveWindow()) {
            Forms::Show(sheet_);
            ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
        }
        while (DayLabel()->text() != QStringLiteral("2"))
            Press(DayLabel()->text().toInt() < 2 ? Qt::Key_F12 : Qt::Key_F11);
        Score(5)->setText(QStringLiteral("4"));
        Date()->setText(QStringLiteral("13/09/2026"));
        League().CurrentDay = 1;
        services_.answers = {Services::Answer::Ok};
        if (c.action)
            Action(c.action)->trigger();
        else
            Press(c.key);
        QApplication::processEvents();
        EXPECT_EQ(DayFile().left(kDayRecordSize), dayOne) << c.command;
        const DayRecord two = StoredDay(2);
        EXPECT_EQ(two.Scores(5), QString::fromLatin1(c.scoreStored)) << c.command;
        EXPECT_EQ(two.Date, QStringLiteral("13/09/2026")) << c.command;
        EXPECT_EQ(DayLabel()->text(), QString::fromLatin1(c.dayAfter)) << c.command;
    }
}
