/*
 * Drives the sheet's menu commands through the SheetTest fixture: the return-leg copy, the swap of
 * sides, the three erase commands, and the help and about boxes. Each test queues replies in
 * services_ before it triggers an action by object name. Replies are inputs for number questions
 * and answers for confirmations. The prompts and messages the sheet shows are then read back from
 * services_. Pressing F12 moves on a day and F11 back, and leaving a day saves it. So tests check
 * League(), the widgets, StoredDay and the raw DayFile to see what reached the file and when.
 */
#include "sheet_fixture.h"

#include <QApplication>

namespace {

class SheetCommandsTest : public SheetTest {
protected:
    // Day 2 of a 10-team league: five pairings, scores and a date.
    void WriteDayTwo()
    {
        // Day 2 pairs team k-1 into club box k, so the pairs are 0–1, 2–3, 4–5, 6–7 and 8–9. The
        // pair 6–7 has blank scores.
        WriteDayFile(Path(QStringLiteral("ETE.zrj")), 2,
                     MakeDay(QStringLiteral("14/09/2026"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                             {QStringLiteral("1 "), QStringLiteral("3 "), QStringLiteral("0 "), QStringLiteral("0 "),
                              QStringLiteral("F "), QStringLiteral("2 "), QStringLiteral("  "), QStringLiteral("  "),
                              QStringLiteral("4 "), QStringLiteral("1 ")}));
    }
};

} // namespace

TEST_F(SheetCommandsTest, ReturnLegQuestionIsAskedAgainUntilTheAnswerPasses)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    // "3a" is not a number and "0" is out of range, and each gets its own warning with the
    // question asked again. The empty answer stops the loop, so there are three prompts and two
    // messages.
    services_.inputs = {QStringLiteral("3a"), QStringLiteral("0"), QString()};
    Action("mnCopier")->trigger();
    ASSERT_EQ(services_.prompts.size(), 3);
    EXPECT_EQ(services_.prompts[0].text, QStringLiteral("Quelle journée retour voulez-vous copier ?\r\n"
                                                        "Indiquez le numéro de la journée\r\n(entre 1 et  18)"));
    EXPECT_EQ(services_.prompts[0].title, QStringLiteral("Matche retour"));
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Il faut taper un NOMBRE compris entre 1 et  18"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(services_.messages[1].text, QStringLiteral("Il  faut un nombre compris entre 1 et  18"));
    EXPECT_EQ(services_.messages[1].title, QStringLiteral("Attention"));
    // The empty answer ends it: nothing changed, nothing written.
    EXPECT_EQ(League().CurrentDay, 1);
    // An empty day file shows that neither the copy nor a save of day 1 happened.
    EXPECT_EQ(DayFile(), QByteArray());
}

TEST_F(SheetCommandsTest, ReturnLegFromDayTwoOntoTheLastDay)
{
    WriteDayTwo();
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    ASSERT_EQ(League().CurrentDay, 2);
    // An edit made since the day was read is saved first, then copied.
    Club(1)->setCurrentIndex(9);
    Club(10)->setCurrentIndex(0);
    services_.inputs = {QStringLiteral("18")};
    Action("mnCopier")->trigger();
    EXPECT_EQ(League().CurrentDay, 18);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("18"));
    const DayRecord copied = StoredDay(18);
    EXPECT_EQ(copied.Date, QString(10, QLatin1Char(' ')));
    // The edited day 2 holds 9,1 | 2,3 | 4,5 | 6,7 | 8,0. The return leg swaps each pair's sides,
    // giving 1,9 | 3,2 | 5,4 | 7,6 | 0,8, with the date and scores left blank.
    const int expected[] = {1, 9, 3, 2, 5, 4, 7, 6, 0, 8};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(copied.Teams(k), expected[k - 1]) << k;
        EXPECT_EQ(copied.Scores(k), QStringLiteral("  ")) << k;
        EXPECT_EQ(Club(k)->currentIndex(), expected[k - 1]) << k;
    }
    EXPECT_EQ(Date()->text(), QString());
    // Day 18 is the last of a ten-team season, so only going back is possible.
    EXPECT_FALSE(NextButton()->isEnabled());
    EXPECT_FALSE(Action("mnSuivante")->isEnabled());
    EXPECT_TRUE(PreviousButton()->isEnabled());
    // Day 2 holds the edits.
    EXPECT_EQ(StoredDay(2).Teams(1), 9);
    EXPECT_EQ(StoredDay(2).Teams(10), 0);
    EXPECT_TRUE(services_.messages.isEmpty());
}

TEST_F(SheetCommandsTest, ReturnLegAnswerIsShownAsTyped)
{
    WriteDayTwo();
    ASSERT_NE(OpenTeams(10), nullptr);
    // The label shows the answer as typed, "07", while the day number reads as 7.
    services_.inputs = {QStringLiteral("07")};
    Action("mnCopier")->trigger();
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("07"));
    EXPECT_EQ(League().CurrentDay, 7);
    EXPECT_EQ(DayFile().size(), 7 * 86);
    EXPECT_TRUE(NextButton()->isEnabled());
    EXPECT_TRUE(PreviousButton()->isEnabled());
}

TEST_F(SheetCommandsTest, SwapSavesFirstAndCancelSwapsNothing)
{
    WriteDayTwo();
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    // The typed score is not stored yet. The swap saves it before it asks, so it reaches the file
    // even though the answer is Cancel.
    Score(7)->setFocus();
    QTest::keyClicks(Score(7), QStringLiteral("3"));
    services_.answers = {Services::Answer::Cancel};
    Action("MnPermuter")->trigger();
    EXPECT_EQ(services_.messages.last().text, QStringLiteral("Êtes-vous sûr de vouloir permuter ? ."));
    EXPECT_EQ(services_.messages.last().title, QStringLiteral("Confirmation ! :"));
    EXPECT_EQ(services_.messages.last().buttons, Services::Buttons::OkCancel);
    EXPECT_EQ(StoredDay(2).Scores(7), QStringLiteral("3 "));
    EXPECT_EQ(Club(1)->currentIndex(), 0);
    EXPECT_EQ(Score(1)->text(), QStringLiteral("1 "));
}

// Each pair trades its clubs and its scores, so F and 2 swap between boxes 5 and 6. The colour
// stays with the box, not with the team.
TEST_F(SheetCommandsTest, SwapOkExchangesSidesButNotColours)
{
    WriteDayTwo();
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    ASSERT_EQ(TextColour(Club(1)), PaletteColour(kLightRed)); // 1-3 at home
    services_.answers = {Services::Answer::Ok};
    Action("MnPermuter")->trigger();
    EXPECT_EQ(Club(1)->currentIndex(), 1);
    EXPECT_EQ(Club(2)->currentIndex(), 0);
    EXPECT_EQ(Score(1)->text(), QStringLiteral("3 "));
    EXPECT_EQ(Score(2)->text(), QStringLiteral("1 "));
    EXPECT_EQ(Score(5)->text(), QStringLiteral("2 "));
    EXPECT_EQ(Score(6)->text(), QStringLiteral("F "));
    EXPECT_EQ(TextColour(Club(1)), PaletteColour(kLightRed));
    // Not saved until the day is left.
    EXPECT_EQ(StoredDay(2).Teams(1), 0);
    Press(Qt::Key_F12);
    EXPECT_EQ(StoredDay(2).Teams(1), 1);
    EXPECT_EQ(StoredDay(2).Scores(6), QStringLiteral("F "));
}

TEST_F(SheetCommandsTest, EraseCommandsAskThenEraseAndSave)
{
    // What each erase command leaves in place: a team counts as kept only if every box still holds
    // team k-1.
    struct Case {
        const char* action;
        bool teamsKept;
        bool scoresKept;
        bool dateKept;
    };
    const Case cases[] = {{"mnEffaceJournee", false, false, false},
                          {"mnEffacerScores", true, false, true},
                          {"mnEffaceEquipes", false, true, true}};
    WriteDayTwo();
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    const QByteArray saved = DayFile();
    // Each action is tried with Cancel first, which must leave the screen and the file as they
    // were. It is then tried with Ok, which erases and saves without leaving the day.
    for (const Case& c : cases) {
        // Cancel changes nothing.
        services_.answers = {Services::Answer::Cancel};
        Action(c.action)->trigger();
        EXPECT_EQ(Club(1)->currentIndex(), 0) << c.action;
        EXPECT_EQ(DayFile(), saved) << c.action;

        services_.answers = {Services::Answer::Ok};
        Action(c.action)->trigger();
        const DayRecord r = StoredDay(2);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(r.Teams(k) == k - 1, c.teamsKept) << c.action << " " << k;
            EXPECT_EQ(Club(k)->currentIndex() == k - 1, c.teamsKept) << c.action << " " << k;
        }
        EXPECT_EQ(r.Scores(1) == QStringLiteral("1 "), c.scoresKept) << c.action;
        EXPECT_EQ(r.Scores(2), c.scoresKept ? QStringLiteral("3 ") : QStringLiteral("  ")) << c.action;
        EXPECT_EQ(r.Date, c.dateKept ? QStringLiteral("14/09/2026") : QString(10, QLatin1Char(' '))) << c.action;
        // Back to the day as stored before the next case.
        WriteDayTwo();
        Press(Qt::Key_F11);
        WriteDayTwo();
        Press(Qt::Key_F12);
    }
}

TEST_F(SheetCommandsTest, HelpAndAboutBoxesChangeNothing)
{
    WriteDayTwo();
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    const QByteArray saved = DayFile();
    Score(9)->setFocus();
    // F1 is pressed inside a score box. The day, that score and the file must still be unchanged
    // once both boxes are closed.
    QTest::keyClick(Score(9), Qt::Key_F1);
    ASSERT_EQ(services_.messages.size(), 1);
    const auto& help = services_.messages[0];
    EXPECT_EQ(help.title, QStringLiteral("      Aide"));
    EXPECT_EQ(help.icon, Services::Icon::Information);
    EXPECT_EQ(help.buttons, Services::Buttons::Ok);
    const QStringList lines = help.text.split(QStringLiteral("\r\n"));
    // Splitting on "\r\n" gives one more piece than there are lines, the last one empty.
    ASSERT_EQ(lines.size(), 10); // nine lines, each ended by a line break
    EXPECT_EQ(lines[0], QStringLiteral("Ce programme gère des championnats de 10 ,12 ,14 ,16 et 18 équipes. "));
    EXPECT_EQ(
        lines[1],
        QStringLiteral(
            "Créé pour des championnats de Football, vous pouvez l'adapter pour le Rugby, Hockey, Handball  ... "));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[6], QStringLiteral("Cliquez 2 fois pour afficher la date d'aujourd'hui ."));
    EXPECT_EQ(lines[8], QStringLiteral("surtout si vous désirez imprimer le CLASSEMENT . "));
    EXPECT_EQ(lines[9], QString());

    Action("mnPropos")->trigger();
    const auto& about = services_.messages[1];
    EXPECT_EQ(about.title, QStringLiteral("Bonjour..."));
    EXPECT_EQ(about.icon, Services::Icon::Information);
    const QStringList aboutLines = about.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(aboutLines.size(), 13);
    EXPECT_EQ(aboutLines[0], QStringLiteral(" "));
    EXPECT_EQ(aboutLines[1], QStringLiteral("Gestion de championnats de football ."));
    EXPECT_TRUE(aboutLines[2].isEmpty() && aboutLines[3].isEmpty() && aboutLines[8].isEmpty());
    EXPECT_TRUE(aboutLines[4].startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(aboutLines[4].contains(QStringLiteral("Zorvane")));

    EXPECT_EQ(League().CurrentDay, 2);
    EXPECT_EQ(Score(9)->text(), QStringLiteral("4 "));
    EXPECT_EQ(DayFile(), saved);
}

// Copying onto a day that already holds pairings or scores asks first; a No
// leaves both days as they are.
TEST_F(SheetCommandsTest, ReturnLegOntoADayInUseAsksBeforeReplacingIt)
{
    WriteDayTwo();
    // Day 12 gets a pairing and scores, which makes it a day in use.
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 12,
                 MakeDay(QStringLiteral("07/12/2026"), {4, 5}, {QStringLiteral("2 "), QStringLiteral("2 ")}));
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    const QByteArray before = DayFile();

    services_.inputs = {QStringLiteral("12")};
    // No leaves the file byte for byte as it was and stays on day 2.
    services_.answers = {Services::Answer::No};
    Action("mnCopier")->trigger();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("La journée 12 contient déjà des équipes ou des scores.\r\n"
                                                         "Voulez-vous la remplacer par le matche retour ?"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    EXPECT_EQ(services_.messages[0].buttons, Services::Buttons::YesNo);
    EXPECT_EQ(services_.messages[0].icon, Services::Icon::Information);
    EXPECT_EQ(DayFile(), before);
    EXPECT_EQ(League().CurrentDay, 2);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("2"));

    services_.inputs = {QStringLiteral("12")};
    services_.answers = {Services::Answer::Yes};
    // Yes replaces day 12 with day 2's return leg, so the first pair 0–1 becomes 1–0.
    Action("mnCopier")->trigger();
    EXPECT_EQ(League().CurrentDay, 12);
    EXPECT_EQ(StoredDay(12).Teams(1), 1);
    EXPECT_EQ(StoredDay(12).Teams(2), 0);

    // An empty target day is replaced without a question.
    services_.messages.clear();
    // Day 15 was never written, so the copy goes ahead without asking.
    services_.inputs = {QStringLiteral("15")};
    Action("mnCopier")->trigger();
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_EQ(League().CurrentDay, 15);
}

// A day with a team twice is not copied: the save before the copy refuses it.
TEST_F(SheetCommandsTest, ReturnLegStopsWhenTheDayShownCannotBeSaved)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    // Team 3 in two boxes makes day 1 impossible to save. The copy stops after the "Corrigez ! "
    // message: nothing is written, the sheet stays on day 1, and the bad edit stays on screen.
    Club(1)->setCurrentIndex(3);
    Club(2)->setCurrentIndex(3);
    services_.inputs = {QStringLiteral("10")};
    Action("mnCopier")->trigger();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Corrigez ! "));
    EXPECT_EQ(DayFile(), QByteArray());
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_EQ(Club(1)->currentIndex(), 3);
}

TEST_F(SheetCommandsTest, TheDateBoxRefusesCharactersTheFileCannotHold)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Date()->setFocus();
    // Characters that Windows-1252 cannot hold are dropped as they are typed, and the rest keep
    // their order.
    TypeText(Date(), QStringLiteral("1€2\u03A93\u4E2D/"));
    // "€" is in Windows-1252; Greek and Chinese letters are not.
    EXPECT_EQ(Date()->text(), QStringLiteral("1€23/"));
    Press(Qt::Key_F12);
    // Each of the five kept characters is stored as one byte at the start of the day file.
    EXPECT_EQ(DayFile().left(5), Hex("31 80 32 33 2F"));
}
