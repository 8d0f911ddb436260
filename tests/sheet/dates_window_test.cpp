// The sheet's "&Outils" > "&Dates des journées…": the dialog answered by
// script, the question naming each day and its date, and the one save.
#include "sheet/seasondates.h"
#include "sheet_fixture.h"
#include "support/childtest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Dates des journées");

class DatesWindowTest : public SheetTest {
protected:
    // The user's part in the dialog: the first date, the weeks, the breaks
    // (one a line), the follow box, then OK (or Annuler).
    static std::function<void(QDialog&)> Typed(const QDate& start, int weeks, const QString& breaks,
                                               bool follow = false, const char* button = "ok")
    {
        return [=](QDialog& dialog) {
            auto* debut = dialog.findChild<QDateEdit*>(QStringLiteral("debut"));
            auto* intervalle = dialog.findChild<QSpinBox*>(QStringLiteral("intervalle"));
            auto* pauses = dialog.findChild<QPlainTextEdit*>(QStringLiteral("pauses"));
            auto* suivre = dialog.findChild<QCheckBox*>(QStringLiteral("suivre"));
            auto* pressed = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_TRUE(debut && intervalle && pauses && suivre && pressed);
            EXPECT_TRUE(debut->calendarPopup());
            debut->setDate(start);
            intervalle->setValue(weeks);
            pauses->setPlainText(breaks);
            suivre->setChecked(follow);
            pressed->click();
        };
    }
    void DateDays(std::function<void(QDialog&)> step, QList<Services::Answer> answers = {})
    {
        services_.dialogs = {std::move(step)};
        services_.answers = std::move(answers);
        QAction* action = Action("mnDates");
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_TRUE(services_.dialogs.isEmpty()) << "le dialogue n'a pas été montré";
    }
    // The question for the days `days` dated `dates`, the days `kept` kept.
    static QString Question(const QList<int>& days, const QList<QDate>& dates, const QString& kept = {})
    {
        QString text = QStringLiteral("Les dates seront écrites dans les journées sans date :\r\n");
        for (qsizetype i = 0; i < days.size(); ++i)
            text += QStringLiteral("journée %1 : %2\r\n").arg(days.at(i)).arg(DayDateText(dates.at(i)));
        if (!kept.isEmpty())
            text += QStringLiteral("Les journées qui ont déjà une date ne changent pas :\r\n") + kept +
                    QStringLiteral("\r\n");
        return text + QStringLiteral("Voulez-vous écrire ces dates ?");
    }
    static QList<int> Range(int from, int to)
    {
        QList<int> days;
        for (int d = from; d <= to; ++d)
            days << d;
        return days;
    }
};

} // namespace

TEST_F(DatesWindowTest, TheToolsMenuHasTheDatesAsItsSecondItem)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    auto* outils = sheet_->findChild<QMenu*>(QStringLiteral("mnOutils"));
    ASSERT_NE(outils, nullptr);
    ASSERT_GE(outils->actions().size(), 2);
    EXPECT_EQ(outils->actions().at(1)->text(), QStringLiteral("&Dates des journées…"));
    EXPECT_EQ(outils->actions().at(1)->objectName(), QStringLiteral("mnDates"));
}

// Day 1's date typed and not saved: saved first, then kept. "Non" writes
// nothing more; "Oui" writes exactly the days and dates the question named.
TEST_F(DatesWindowTest, NoWritesNothingYesWritesExactlyTheNamedDays)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Date()->setText(QStringLiteral("01/09/2026"));
    const QList<DateBreak> breaks = {{QDate(2026, 9, 20), QDate(2026, 9, 20)},
                                     {QDate(2026, 12, 19), QDate(2027, 1, 3)}};
    const QList<QDate> dates = CandidateDates(QDate(2026, 9, 6), 14, breaks, 17);
    const QString question = Question(Range(2, 18), dates, QStringLiteral("1"));
    ASSERT_TRUE(question.contains(QStringLiteral("journée 3 : 04/10/2026\r\n"))) << "la pause d'un jour";

    DateDays(Typed(QDate(2026, 9, 6), 2, QStringLiteral("20/09/2026-20/09/2026\n\n19/12/2026 - 03/01/2027\n")),
             {Services::Answer::No});
    EXPECT_EQ(services_.dialogsShown, QStringList({QStringLiteral("DatesJournees")}));
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text, question);
    EXPECT_EQ(services_.messages.at(0).title, kTitle);
    EXPECT_EQ(services_.messages.at(0).buttons, Services::Buttons::YesNo);
    const QByteArray afterNo = DayFile();
    ASSERT_EQ(afterNo.size(), kDayRecordSize); // the typed day, saved first
    EXPECT_EQ(StoredDay(1).Date, QStringLiteral("01/09/2026"));

    services_.messages.clear();
    DateDays(Typed(QDate(2026, 9, 6), 2, QStringLiteral("20/09/2026-20/09/2026\n19/12/2026-03/01/2027")),
             {Services::Answer::Yes});
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages.at(0).text, question);
    EXPECT_EQ(services_.messages.at(1).text,
              QStringLiteral("Les dates ont été écrites dans les journées 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
                             "15, 16, 17, 18."));
    EXPECT_EQ(services_.messages.at(1).icon, Services::Icon::Information);
    ASSERT_EQ(DayFile().size(), 18 * kDayRecordSize);
    EXPECT_EQ(DayFile().left(kDayRecordSize), afterNo);
    // Every day the question named holds the date it named, and nothing else
    // of the file was written: the other days hold no team and no score.
    for (int d = 2; d <= 18; ++d) {
        const DayRecord r = StoredDay(d);
        EXPECT_EQ(r.Date, DayDateText(dates.at(d - 2))) << d;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(r.Teams(k), -1);
            EXPECT_EQ(r.Scores(k), QStringLiteral("  "));
        }
    }
    EXPECT_EQ(Date()->text(), QStringLiteral("01/09/2026"));
    // The next day on screen shows its new date; the move saves nothing new.
    const QByteArray dated = DayFile();
    Press(Qt::Key_F12);
    EXPECT_EQ(Date()->text(), DayDateText(dates.at(0)));
    EXPECT_EQ(DayFile(), dated);

    // Nothing left to date: said, nothing asked.
    services_.messages.clear();
    DateDays(Typed(QDate(2030, 1, 1), 1, QString()), {Services::Answer::Yes});
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text,
              QStringLiteral("Toutes les journées ont déjà une date :\r\nil n'y a pas de date à écrire."));
    EXPECT_EQ(DayFile(), dated);
}

TEST_F(DatesWindowTest, TheDialogStartsOnTodayAndItsCancelAsksAndWritesNothing)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    const QByteArray before = DayFile();
    QDate shown;
    services_.dialogs = {[&shown](QDialog& dialog) {
        shown = dialog.findChild<QDateEdit*>(QStringLiteral("debut"))->date();
        EXPECT_EQ(dialog.windowTitle(), kTitle);
        dialog.findChild<QPushButton*>(QStringLiteral("annuler"))->click();
    }};
    Action("mnDates")->trigger();
    EXPECT_EQ(shown, services_.today);
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_EQ(DayFile(), before);
}

TEST_F(DatesWindowTest, ABreakThatEndsBeforeItStartsIsToldAndNothingWritten)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    const QByteArray before = DayFile();
    DateDays(Typed(QDate(2026, 9, 6), 1, QStringLiteral("03/01/2027-19/12/2026")), {Services::Answer::Yes});
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text, QStringLiteral("La pause du 03/01/2027 au 19/12/2026 finit avant de "
                                                            "commencer."));
    EXPECT_EQ(services_.messages.at(0).title, kTitle);
    EXPECT_EQ(DayFile(), before);
}

// The pairings from the first item, then the dates from the second, with
// --suivre's box: a date typed on day 5 carries the days after it.
TEST_F(DatesWindowTest, PairingsThenDatesAroundADateTypedOnTheSheet)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    services_.answers = {Services::Answer::Yes};
    Action("mnCalendrier")->trigger();
    const QByteArray paired = DayFile();
    ASSERT_EQ(paired.size(), 18 * kDayRecordSize);
    for (int d = 2; d <= 5; ++d)
        Press(Qt::Key_F12);
    ASSERT_EQ(DayLabel()->text(), QStringLiteral("5"));
    Date()->setText(QStringLiteral("28/02/2028"));
    services_.messages.clear();
    DateDays(Typed(QDate(2027, 9, 5), 4, QString(), true), {Services::Answer::Yes});
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(StoredDay(4).Date, QStringLiteral("28/11/2027"));
    EXPECT_EQ(StoredDay(5).Date, QStringLiteral("28/02/2028"));
    EXPECT_EQ(StoredDay(6).Date, QStringLiteral("27/03/2028")); // 28 days after, 29 February counted
    EXPECT_EQ(Date()->text(), QStringLiteral("28/02/2028"));
    for (int d = 1; d <= 18; ++d)
        EXPECT_EQ(DayFile().mid((d - 1) * kDayRecordSize + kDateFieldWidth, kDayRecordSize - kDateFieldWidth),
                  paired.mid((d - 1) * kDayRecordSize + kDateFieldWidth, kDayRecordSize - kDateFieldWidth))
            << d;
}

// Run by the test below in a child process: no file may grow beyond 600
// bytes, so the dates of a new league cannot be saved.
TEST_F(DatesWindowTest, DISABLED_DatingUnderAFileSizeLimit)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    const QByteArray before = DayFile();
    ASSERT_EQ(before.size(), kDayRecordSize);
    LimitFileSize(600);
    services_.messages.clear();
    DateDays(Typed(QDate(2026, 9, 6), 1, QString()), {Services::Answer::Yes});
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages.at(1).text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj"));
    EXPECT_EQ(services_.messages.at(1).title, QStringLiteral("Attention !"));
    EXPECT_EQ(DayFile(), before);
    EXPECT_EQ(Date()->text(), QString());
    // The same once the system lets it.
    LimitFileSize(1 << 20);
    DateDays(Typed(QDate(2026, 9, 6), 1, QString()), {Services::Answer::Yes});
    EXPECT_EQ(DayFile().size(), 18 * kDayRecordSize);
    EXPECT_EQ(Date()->text(), QStringLiteral("13/09/2026"));
}

TEST(DatesWindow, DatesTheSystemRefusesToSaveAreToldAndChangeNothing)
{
    EXPECT_TRUE(ChildTestPasses("DatesWindowTest.DISABLED_DatingUnderAFileSizeLimit"));
}
