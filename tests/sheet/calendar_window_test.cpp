// The sheet's "&Outils" menu: the calendar generated from the window.
#include "calendar_season.h"
#include "sheet/calendar.h"
#include "sheet_fixture.h"
#include "support/childtest.h"
#include "support/cli.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These tests drive the sheet window's calendar command and check its effects. Each test opens a
// league through the SheetTest fixture, types into or moves between days, and sets the single
// answer that services_ gives to the confirmation. It then triggers the menu action and compares
// three things: the messages services_ recorded, the team combos the sheet shows and the bytes of
// the day file. The helpers flatten combos, stored records and the unseeded RoundRobin calendar
// into lists of team indexes in slot order, so the window's result can be compared with the
// calendar directly.
class CalendarWindowTest : public SheetTest {
protected:
    void Generate(Services::Answer answer)
    {
        // The list is replaced, not appended to, so an answer left from an earlier Generate cannot
        // answer this one's question.
        services_.answers = {answer};
        // The action is looked up by object name, so the test follows the menu entry whatever its
        // displayed text.
        QAction* action = Action("mnCalendrier");
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    // The pairing slots the sheet shows, as team indexes.
    QList<int> ShownTeams(int teamCount)
    {
        QList<int> teams;
        // Slots are 1-based; an unselected combo gives -1, which is how an empty day shows (see
        // the 14-team league right after it opens).
        for (int k = 1; k <= teamCount; ++k)
            teams << Club(k)->currentIndex();
        return teams;
    }
    static QList<int> CalendarTeams(int teamCount, int day)
    {
        // With nothing typed, the window fills days with this unseeded calendar, so it gives the
        // expected slots; day is 1-based, and each pairing adds home then away, matching slots 1,
        // 2, 3…
        const auto calendar = RoundRobin(teamCount, std::nullopt);
        QList<int> teams;
        for (const Pairing& p : calendar[size_t(day - 1)])
            teams << p.first << p.second;
        return teams;
    }
    QList<int> StoredTeams(int day, int teamCount)
    {
        // Reads the record as saved in the day file, not as shown; note the argument order (day,
        // then teamCount) differs from the other helpers.
        const DayRecord r = StoredDay(day);
        QList<int> teams;
        for (int k = 1; k <= teamCount; ++k)
            teams << r.Teams(k);
        return teams;
    }
    static QString Days(int from, int to, int skip = 0)
    {
        // skip defaults to 0, which no day has, so nothing is skipped; e.g. Days(1, 4, 2) lists 1,
        // 3 and 4 before DayList formats them as the messages do.
        QList<int> days;
        for (int d = from; d <= to; ++d)
            if (d != skip)
                days << d;
        return DayList(days);
    }
};

} // namespace

TEST_F(CalendarWindowTest, TheToolsMenuComesAfterTheMenusThatWereThere)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    QStringList titles;
    for (QAction* a : sheet_->menuBar()->actions())
        titles << a->text();
    // The tools menu must be appended after the three menus that came before it, not inserted
    // among them.
    EXPECT_EQ(titles, QStringList({QStringLiteral("&Fichier"), QStringLiteral("Edition"), QStringLiteral("&?"),
                                   QStringLiteral("&Outils")}));
    auto* outils = sheet_->findChild<QMenu*>(QStringLiteral("mnOutils"));
    ASSERT_NE(outils, nullptr);
    ASSERT_EQ(outils->actions().size(), 2);
    EXPECT_EQ(outils->actions().at(0)->text(), QStringLiteral("&Générer le calendrier…"));
    EXPECT_EQ(outils->actions().at(0)->objectName(), QStringLiteral("mnCalendrier"));
    EXPECT_EQ(outils->actions().at(1)->text(), QStringLiteral("&Dates des journées…"));
    EXPECT_EQ(outils->actions().at(1)->objectName(), QStringLiteral("mnDates"));
    QStringList fichier;
    for (QAction* a : sheet_->findChild<QMenu*>(QStringLiteral("mnFichier"))->actions())
        fichier << a->objectName();
    // The File menu keeps its entries and their order unchanged.
    EXPECT_EQ(fichier,
              QStringList({QStringLiteral("mnclassement"), QStringLiteral("mnmatcheq"), QStringLiteral("mnEvol"),
                           QStringLiteral("mnequipe"), QStringLiteral("mnstats"), QStringLiteral("mnrien1"),
                           QStringLiteral("mnSuivante"), QStringLiteral("mnPrecedent"), QStringLiteral("mnRien"),
                           QStringLiteral("mnchoix"), QStringLiteral("mnQuitter")}));
}

TEST_F(CalendarWindowTest, NoWritesNothingYesFillsTheDaysAndSaysWhich)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    // Day 1 typed and not saved yet: it is kept, as a day that holds teams.
    const auto typed = RoundRobin(10, 9u);
    // The combos are set but not saved; the command must treat this unsaved day 1 as typed and
    // keep it.
    for (int m = 1; m <= 5; ++m) {
        Club(2 * m - 1)->setCurrentIndex(typed[0][size_t(m - 1)].first);
        Club(2 * m)->setCurrentIndex(typed[0][size_t(m - 1)].second);
    }
    // Day 1 holds teams, so only days 2 to 18 (the last day of a 10-team season) are offered;
    // lines are joined with \r\n.
    const QString question =
        QStringLiteral("Les rencontres seront écrites dans les journées sans équipes ni scores :\r\n") + Days(2, 18) +
        QStringLiteral("\r\nLes journées qui contiennent déjà des équipes ou des scores ne changent pas :\r\n1"
                       "\r\nVoulez-vous générer le calendrier ?");

    Generate(Services::Answer::No);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text, question);
    EXPECT_EQ(services_.messages.at(0).title, QStringLiteral("Calendrier"));
    EXPECT_EQ(services_.messages.at(0).buttons, Services::Buttons::YesNo);
    // Even after No, the day on screen was saved first, so the file is exactly one record long.
    const QByteArray afterNo = DayFile();
    EXPECT_EQ(afterNo.size(), kDayRecordSize); // only the typed day, saved first
    EXPECT_EQ(StoredDay(1).Teams(1), typed[0][0].first);

    services_.messages.clear();
    Generate(Services::Answer::Yes);
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages.at(0).text, question);
    EXPECT_EQ(services_.messages.at(1).text,
              QStringLiteral("Le calendrier a été généré dans les journées ") + Days(2, 18) + QLatin1Char('.'));
    EXPECT_EQ(services_.messages.at(1).icon, Services::Icon::Information);
    // After Yes, the kept day 1 is still the same bytes that No left.
    EXPECT_EQ(DayFile().left(kDayRecordSize), afterNo);
    EXPECT_EQ(Lines(SeasonFaults(10, PairingsOf(DaySeason(DayFile(), 10)), {1})), std::string());

    // Nothing left to fill: said, nothing asked.
    services_.messages.clear();
    // Every day now holds teams, so a third run only informs and asks nothing; the answer queued
    // here goes unused.
    const QByteArray full = DayFile();
    Generate(Services::Answer::Yes);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text,
              QStringLiteral("Toutes les journées contiennent déjà des équipes ou des scores :\r\n"
                             "il n'y a pas de calendrier à générer."));
    EXPECT_EQ(DayFile(), full);
}

// Day 1 typed with one pairing only: no season holds it. The window says
// so and which day, asks nothing and writes nothing; the command line says
// the same of the same league.
TEST_F(CalendarWindowTest, KeptDaysThatLeaveNoSeasonAreNamedAsTheCommandNamesThem)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    // Only slots 1 and 2 are filled: one pairing of the five a 10-team day needs.
    Club(1)->setCurrentIndex(4);
    Club(2)->setCurrentIndex(7);
    const QStringList refusal = {
        QStringLiteral("Le calendrier ne peut pas être complété autour des journées déjà saisies :"),
        QStringLiteral("- journée 1 : 1 rencontre sur 5, alors que chaque équipe joue à chaque journée."),
        QStringLiteral("Aucune journée n'a été écrite.")};
    Generate(Services::Answer::Yes);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text, refusal.join(QStringLiteral("\r\n")));
    EXPECT_EQ(services_.messages.at(0).title, QStringLiteral("Calendrier"));
    // A refusal is a plain Ok message; no Yes/No question comes before it.
    EXPECT_EQ(services_.messages.at(0).buttons, Services::Buttons::Ok);
    EXPECT_EQ(DayFile().size(), kDayRecordSize); // only the typed day, saved first
    EXPECT_EQ(StoredDay(1).Teams(1), 4);
    EXPECT_EQ(StoredDay(1).Teams(3), -1);

    // The window holds the league: the command runs on a copy.
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    // Both the league file and its day file are copied, so the command sees the same league as the
    // window.
    for (const char* name : {"ETE.zrv", "ETE.zrj"})
        ASSERT_TRUE(QFile::copy(Path(QString::fromLatin1(name)), copy.filePath(QString::fromLatin1(name))));
    const CliRun run = Cli({QStringLiteral("calendrier"), copy.filePath(QStringLiteral("ETE.zrv"))});
    EXPECT_EQ(run.exitCode, 1);
    // The command prints the same lines as the window, joined by \n with a trailing newline
    // instead of \r\n, and exits with 1.
    EXPECT_EQ(run.err, refusal.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(FileBytes(copy.filePath(QStringLiteral("ETE.zrj"))), DayFile());
}

// The day on screen is read again once generated: no day move, report or
// change of league saves the empty day it showed over the calendar.
TEST_F(CalendarWindowTest, TheDayShownBecomesTheGeneratedOneAndNoMoveOverwritesIt)
{
    ASSERT_NE(OpenTeams(12), nullptr);
    // F12 moves forward a day; two presses leave day 3 on screen with empty slots.
    Press(Qt::Key_F12);
    Press(Qt::Key_F12);
    ASSERT_EQ(DayLabel()->text(), QStringLiteral("3"));
    Generate(Services::Answer::Yes);
    // The shown day stays 3 but is re-read from the generated file; otherwise the next move would
    // save its empty slots over the calendar.
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("3"));
    EXPECT_EQ(ShownTeams(12), CalendarTeams(12, 3));
    const QByteArray generated = DayFile();
    ASSERT_EQ(generated.size(), 22 * kDayRecordSize);

    Press(Qt::Key_F12);
    EXPECT_EQ(ShownTeams(12), CalendarTeams(12, 4));
    Press(Qt::Key_F11);
    Press(Qt::Key_F11);
    EXPECT_EQ(ShownTeams(12), CalendarTeams(12, 2));
    // F6 leaves for the selection form, which must not save the day shown either.
    Press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Selection)));
    EXPECT_EQ(DayFile(), generated);
    ClickFile(QStringLiteral("ETE.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    // Reopening the league starts on day 1, read from the generated file.
    EXPECT_EQ(ShownTeams(12), CalendarTeams(12, 1));
    Press(Qt::Key_F12);
    EXPECT_EQ(ShownTeams(12), CalendarTeams(12, 2));
    EXPECT_EQ(DayFile(), generated);
}

TEST_F(CalendarWindowTest, TwoLeaguesOneAfterTheOtherEachGetTheirOwnCalendar)
{
    // A 14-team league, which has 26 days, against the 10-team league's 18.
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(14)));
    ASSERT_NE(OpenTeams(10), nullptr);
    Generate(Services::Answer::Yes);
    const QByteArray ete = DayFile();
    ASSERT_EQ(ete.size(), 18 * kDayRecordSize);

    Press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Selection)));
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    ASSERT_EQ(League().LeagueFileName, QStringLiteral("HIVER.zrv"));
    // The new league starts with empty slots, not those of the first league's calendar.
    EXPECT_EQ(ShownTeams(14), QList<int>(14, -1));
    services_.messages.clear();
    Generate(Services::Answer::Yes);
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_TRUE(services_.messages.at(0).text.contains(Days(1, 26)));
    EXPECT_EQ(ShownTeams(14), CalendarTeams(14, 1));
    const QByteArray hiver = FileBytes(Path(QStringLiteral("HIVER.zrj")));
    ASSERT_EQ(hiver.size(), 26 * kDayRecordSize);
    // Generating in the second league and moving in it must leave the first league's day file
    // untouched.
    EXPECT_EQ(DayFile(), ete);
    Press(Qt::Key_F12);
    EXPECT_EQ(DayFile(), ete);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("HIVER.zrj"))), hiver);
}

// Run by the test below in a child process: no file may grow beyond 600
// bytes, so the calendar of a new league cannot be saved.
TEST_F(CalendarWindowTest, DISABLED_GeneratingUnderAFileSizeLimit)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    ASSERT_EQ(DayLabel()->text(), QStringLiteral("2"));
    const QByteArray before = DayFile();
    // Once the limit is set, the save of the generated calendar fails.
    LimitFileSize(600);
    services_.messages.clear();
    Generate(Services::Answer::Yes);
    ASSERT_EQ(services_.messages.size(), 2);
    // The first message is the question; the second reports the failed write, with nothing written
    // and the shown day still empty.
    EXPECT_EQ(services_.messages.at(1).text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj"));
    EXPECT_EQ(services_.messages.at(1).title, QStringLiteral("Attention !"));
    EXPECT_EQ(DayFile(), before);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("2"));
    EXPECT_EQ(ShownTeams(10), QList<int>(10, -1));
    // The same command once the system lets it.
    LimitFileSize(1 << 20);
    Generate(Services::Answer::Yes);
    EXPECT_EQ(DayFile().size(), 18 * kDayRecordSize);
    EXPECT_EQ(ShownTeams(10), CalendarTeams(10, 2));
}

TEST(CalendarWindow, ACalendarTheSystemRefusesToSaveIsToldAndChangesNothing)
{
    // The DISABLED_ prefix keeps the test out of normal runs; it runs here by name in a child
    // process, so the file-size limit stays out of this process.
    EXPECT_TRUE(ChildTestPasses("CalendarWindowTest.DISABLED_GeneratingUnderAFileSizeLimit"));
}
