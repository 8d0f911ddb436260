/*
 * Drives the standings window end to end through the sheet fixture. Each test writes league and
 * day files, then opens the sheet. It presses F9 to save the current day and raise the standings
 * form. It then reads that form's cell texts, colours, visibility and sizes by object name. The
 * helpers below look up controls on the form F9 loaded, so they need F9 to have run first.
 * Printing, help and error output are checked through the fixture's services_ record of printed
 * images and messages.
 */
#include "reports/feuille4.h"
#include "sheet_fixture.h"
#include "store/ui/formnames.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class StandingsTest : public SheetTest {
protected:
    // The duplicate test allows this to be null, so it checks the result before calling isVisible.
    QWidget* Standings() { return Forms::Loaded(FormName::Standings); }
    QLabel* Cell(const char* column, int row)
    {
        return Find<QLabel>(FormName::Standings, Indexed(QString::fromLatin1(column), row));
    }
    QLabel* Label(const QString& name) { return Find<QLabel>(FormName::Standings, name); }
    // Dereferences Standings() at once, so call it only after F9 has loaded the form; menu actions
    // are found by object name.
    QAction* StandingsAction(const char* name) { return Standings()->findChild<QAction*>(QString::fromLatin1(name)); }
    // F9 on the sheet, then the standings window active.
    void F9()
    {
        Press(Qt::Key_F9);
        ASSERT_NE(Standings(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Standings()));
    }
    // Day 1 of 16 teams: "Equipe A" (the user's club, index 0) against
    // "Equipe B" with `scoreA` and `scoreB`, every other pairing 1-0 for the
    // team earlier in the alphabet.
    void SixteenTeamDay(const char* scoreA, const char* scoreB)
    {
        QList<int> teams;
        QStringList scores;
        // Pairs follow team order, so each even index from 2 gets 1 and each odd index gets 0: C
        // beats D, E beats F, and so on through O beating P.
        for (int t = 0; t < 16; ++t) {
            teams << t;
            scores << (t < 2 ? QString::fromLatin1(t == 0 ? scoreA : scoreB)
                             : (t % 2 == 0 ? QStringLiteral("1 ") : QStringLiteral("0 ")));
        }
        WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1, MakeDay(QStringLiteral("06/09/2026"), teams, scores));
    }
    bool Bold(QLabel* label) { return label->font().bold(); }
};

} // namespace

TEST_F(StandingsTest, SixteenTeamsWithThreeRelegatedAndTheUserFirst)
{
    // With A beating B 7-0, A has 3 points and 7 goals. The seven 1-0 winners C to O tie and keep
    // alphabetical order, and the seven losers D to P follow them. B ends last on -7.
    SixteenTeamDay("7 ", "0 ");
    ASSERT_NE(Open(MakeLeague(TeamsOf(16), 3, 1, 0, 3)), nullptr);
    F9();
    QWidget* w = Standings();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Classement du championnat"));
    // Sixteen rows give 6680 twips; the eighteen-team test expects 7300, which is 620 more for two
    // extra rows.
    EXPECT_EQ(FormHeightTwips(w), 6680);
    EXPECT_EQ(Label(QStringLiteral("Label4"))->text(), QStringLiteral("COUPE D'ESSAI - SENIOR"));
    EXPECT_EQ(Label(QStringLiteral("Label5"))->text(), QStringLiteral("Honneur"));

    const char* expectedClubs[16] = {"A", "C", "E", "G", "I", "K", "M", "O", "D", "F", "H", "J", "L", "N", "P", "B"};
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(Cell("equipe", r)->text(),
                  QStringLiteral("EQUIPE %1       ").arg(QLatin1String(expectedClubs[r - 1])))
            << r;
    // Row 1 is A: 3 points, 1 played, 7 for, all 7 under dom and none under ext. Row 16 is B, with
    // 7 against, one loss and a difference of -7.
    EXPECT_EQ(Cell("pointe", 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(Cell("joue", 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(Cell("pour", 1)->text(), QStringLiteral("7"));
    EXPECT_EQ(Cell("dom", 1)->text(), QStringLiteral("7"));
    EXPECT_EQ(Cell("ext", 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(Cell("diff", 16)->text(), QStringLiteral("-7"));
    EXPECT_EQ(Cell("contre", 16)->text(), QStringLiteral("7"));
    EXPECT_EQ(Cell("perdu", 16)->text(), QStringLiteral("1"));

    // The user's club leads: bold, light grey, black instead of blue.
    for (const char* column : Feuille4::kColumns) {
        EXPECT_TRUE(Bold(Cell(column, 1))) << column;
        EXPECT_EQ(BackColour(Cell(column, 1)), PaletteColour(7)) << column;
        EXPECT_EQ(TextColour(Cell(column, 1)), PaletteColour(0)) << column;
    }
    // Relegation zone: rows 14 to 16 light red and bold; others black.
    for (int r = 2; r <= 16; ++r) {
        const bool down = r >= 14;
        EXPECT_EQ(TextColour(Cell("pointe", r)), PaletteColour(down ? 12 : 0)) << r;
        EXPECT_EQ(TextColour(Label(Indexed(QStringLiteral("Label2"), r))), PaletteColour(down ? 12 : 0)) << r;
        EXPECT_EQ(Bold(Cell("equipe", r)), down) << r;
        // Outside row 1, the pointe column sits on palette 14 and joue on palette 15, in or out of
        // the red zone.
        EXPECT_EQ(BackColour(Cell("pointe", r)), PaletteColour(14)) << r;
        EXPECT_EQ(BackColour(Cell("joue", r)), PaletteColour(15)) << r;
    }
    // Rows 17 and 18 exist on the form but stay hidden for a sixteen-team league, both the cells
    // and their Label2 companions.
    for (int r = 1; r <= 18; ++r) {
        EXPECT_EQ(Cell("equipe", r)->isVisibleTo(w), r <= 16) << r;
        EXPECT_EQ(Label(Indexed(QStringLiteral("Label2"), r))->isVisibleTo(w), r <= 16) << r;
    }
    // A successful F9 leaves CurrentDay at 1 and raises no message.
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_TRUE(services_.messages.isEmpty());
}

TEST_F(StandingsTest, TheUserInTheRelegationZoneAndTheLeaderInBlue)
{
    // With the score reversed, B leads and A falls to row 16. The leader's points are palette 9
    // and bold. The user's row keeps a palette 7 background and palette 0 text even when
    // relegated, while row 15 shows palette 12.
    SixteenTeamDay("0 ", "7 ");
    ASSERT_NE(Open(MakeLeague(TeamsOf(16), 3, 1, 0, 3)), nullptr);
    F9();
    EXPECT_EQ(Cell("equipe", 1)->text().trimmed(), QStringLiteral("EQUIPE B"));
    EXPECT_EQ(TextColour(Cell("pointe", 1)), PaletteColour(9));
    EXPECT_TRUE(Bold(Cell("pointe", 1)));
    EXPECT_EQ(BackColour(Cell("pointe", 1)), PaletteColour(14));
    EXPECT_EQ(Cell("equipe", 16)->text().trimmed(), QStringLiteral("EQUIPE A"));
    EXPECT_EQ(TextColour(Cell("pointe", 16)), PaletteColour(0));
    EXPECT_EQ(BackColour(Cell("pointe", 16)), PaletteColour(7));
    EXPECT_TRUE(Bold(Cell("pointe", 16)));
    EXPECT_EQ(TextColour(Cell("pointe", 15)), PaletteColour(12));
}

TEST_F(StandingsTest, ADuplicateOnTheDayIsShownNotSavedAndStopsTheCommand)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    // Each F12 stores the current day and moves on, so after two presses the file holds days 1 and
    // 2 and the sheet shows day 3.
    Press(Qt::Key_F12);
    Press(Qt::Key_F12);
    ASSERT_EQ(League().CurrentDay, 3);
    // Both selectors pick the same team, which makes a duplicate on day 3.
    Club(1)->setCurrentIndex(4);
    Club(4)->setCurrentIndex(4);
    Press(Qt::Key_F9);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Corrigez ! "));
    // Nothing reached the file: day 3 was never written.
    EXPECT_EQ(DayFile().size(), 2 * kDayRecordSize);
    EXPECT_EQ(League().CurrentDay, 3);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("3"));
    EXPECT_FALSE(Standings() && Standings()->isVisible());
}

TEST_F(StandingsTest, FromDaySevenWithNewScoresThePanelShowsTheDayJustSaved)
{
    // Seven stored days, each with A beating B 1-0 and C against D left blank.
    for (int d = 1; d <= 7; ++d)
        WriteDayFile(Path(QStringLiteral("ETE.zrj")), d,
                     MakeDay(QStringLiteral("%1/10/2026").arg(d, 2, 10, QLatin1Char('0')), {0, 1, 2, 3},
                             {QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("  "), QStringLiteral("  ")}));
    ASSERT_NE(OpenTeams(10), nullptr);
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_F12);
    ASSERT_EQ(League().CurrentDay, 7);
    // Score 3 is typed as key clicks while scores 1 and 2 are set directly, giving the 0, 2 and 5
    // the panel reads back.
    Score(3)->setFocus();
    QTest::keyClicks(Score(3), QStringLiteral("5"));
    Score(1)->setText(QStringLiteral("0"));
    Score(2)->setText(QStringLiteral("2"));
    F9();
    // Team A won days 1 to 6 and lost day 7; team C won day 7 by 5-0.
    EXPECT_EQ(Cell("equipe", 1)->text().trimmed(), QStringLiteral("EQUIPE A"));
    // A keeps row 1 with six wins and one loss; C is second on the 5 goals of day 7.
    EXPECT_EQ(Cell("gagne", 1)->text(), QStringLiteral("6"));
    EXPECT_EQ(Cell("perdu", 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(Cell("equipe", 2)->text().trimmed(), QStringLiteral("EQUIPE C"));
    EXPECT_EQ(Cell("pour", 2)->text(), QStringLiteral("5"));
    // The panel: day 7 as F9 saved it, numbered " 7".
    EXPECT_EQ(Label(QStringLiteral("journee"))->text(), QStringLiteral(" 7"));
    EXPECT_EQ(Label(QStringLiteral("Datematche"))->text(), QStringLiteral("07/10/2026"));
    EXPECT_EQ(Label(QStringLiteral("Label7(0)"))->text(), QStringLiteral("EQUIPE A"));
    EXPECT_EQ(Label(QStringLiteral("Label8(0)"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Label(QStringLiteral("Label8(1)"))->text(), QStringLiteral("2"));
    EXPECT_EQ(Label(QStringLiteral("Label8(2)"))->text(), QStringLiteral("5"));
    // The user's club in the panel is on white.
    EXPECT_EQ(BackColour(Label(QStringLiteral("Label7(0)"))), PaletteColour(15));
    // Other clubs in the panel sit on RGB 224 grey.
    EXPECT_EQ(BackColour(Label(QStringLiteral("Label7(1)"))), QColor(224, 224, 224));
    // As in the first test, CurrentDay returns to 1 after F9.
    EXPECT_EQ(League().CurrentDay, 1);
}

TEST_F(StandingsTest, RetourThenAnEighteenTeamLeagueInTheSameRun)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    F9();
    QWidget* w = Standings();
    // With ten teams, Label7(10), Shape3(12) and the taller Shape2 stay out of view; the
    // eighteen-team league later shows Label7(17), Shape3(18) and a Shape2 of 4995 twips.
    EXPECT_FALSE(Label(QStringLiteral("Label7(10)"))->isVisibleTo(w));
    EXPECT_FALSE(Find<QFrame>(FormName::Standings, QStringLiteral("Shape3(12)"))->isVisibleTo(w));
    EXPECT_EQ(Find<QFrame>(FormName::Standings, QStringLiteral("Shape2"))->property("twipsHeight").toInt(), 2836);

    // Quitting hides the form but leaves all eighteen row cells visible again, and returns the
    // sheet to the front with day 1.
    StandingsAction("mnquitter")->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Cell("equipe", 18)->isVisibleTo(w));
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_EQ(League().CurrentDay, 1);

    // F6 opens the file selection. The 18-team file is written while it is open, so RefreshFiles
    // is called before ClickFile loads it into the sheet.
    Press(Qt::Key_F6);
    QWidget* selection = Forms::Loaded(FormName::Selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(18)));
    dynamic_cast<SelectionPort*>(selection)->RefreshFiles();
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    F9();
    EXPECT_EQ(FormHeightTwips(w), 7300);
    for (int r = 1; r <= 18; ++r)
        EXPECT_TRUE(Cell("equipe", r)->isVisibleTo(w)) << r;
    EXPECT_EQ(Cell("equipe", 18)->text().trimmed(), QStringLiteral("EQUIPE R"));
    EXPECT_TRUE(Label(QStringLiteral("Label7(17)"))->isVisibleTo(w));
    EXPECT_TRUE(Find<QFrame>(FormName::Standings, QStringLiteral("Shape3(18)"))->isVisibleTo(w));
    EXPECT_EQ(Find<QFrame>(FormName::Standings, QStringLiteral("Shape2"))->property("twipsHeight").toInt(), 4995);
    for (int r = 16; r <= 18; ++r) // two relegated by default in the fixture
        EXPECT_EQ(TextColour(Cell("pointe", r)), PaletteColour(r >= 17 ? 12 : 0)) << r;
}

TEST_F(StandingsTest, PrintingWithAndWithoutTheDayPanel)
{
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1,
                 MakeDay(QStringLiteral("06/09/2026"), {0, 1}, {QStringLiteral("3 "), QStringLiteral("1 ")}));
    ASSERT_NE(OpenTeams(10), nullptr);
    F9();
    QWidget* w = Standings();
    // mnClass prints the standings alone at Px(8715) wide; mnClaJ adds the day panel for
    // Px(11505); both widths scale with the image's device pixel ratio.
    StandingsAction("mnClass")->trigger();
    ASSERT_EQ(services_.printed.size(), 1);
    const QImage standingsOnly = services_.printed[0];
    EXPECT_EQ(standingsOnly.width(), Px(8715) * standingsOnly.devicePixelRatio());

    StandingsAction("mnClaJ")->trigger();
    ASSERT_EQ(services_.printed.size(), 2);
    const QImage withDay = services_.printed[1];
    EXPECT_EQ(withDay.width(), Px(11505) * withDay.devicePixelRatio());
    // The red day number of the panel is on the page.
    bool red = false;
    // Scans from x 604 onward for pure red, the colour of the panel's day number.
    for (int y = 0; y < withDay.height() && !red; ++y)
        for (int x = 604; x < withDay.width() && !red; ++x)
            red = withDay.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    // After both prints the form is back to 8775 twips wide and centred on its screen within two
    // pixels.
    EXPECT_EQ(FormWidthTwips(w), 8775);
    EXPECT_EQ(w->width(), Px(8775));
    const QRect screen = w->screen()->geometry();
    EXPECT_NEAR(w->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_TRUE(services_.messages.isEmpty());
}

TEST_F(StandingsTest, AFailingPrinterIsReportedAndTheWidthRestored)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    F9();
    // With the printer failing, each print command reports one untitled message. The form still
    // returns to 8775 twips after the panel print.
    services_.printerWorks = false;
    StandingsAction("mnClaJ")->trigger();
    StandingsAction("mnClass")->trigger();
    ASSERT_EQ(services_.messages.size(), 2);
    for (const auto& m : services_.messages) {
        EXPECT_EQ(m.text, QStringLiteral("Impossible d'imprimer !"));
        EXPECT_EQ(m.title, QString());
    }
    EXPECT_EQ(FormWidthTwips(Standings()), 8775);
}

TEST_F(StandingsTest, HelpText)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    F9();
    StandingsAction("mnaide")->trigger();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention  "));
    EXPECT_EQ(services_.messages[0].icon, Services::Icon::Information);
    // The help text joins ten lines with CRLF; only the even lines are checked here.
    const QStringList lines = services_.messages[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral(" Important !"));
    EXPECT_EQ(lines[2], QStringLiteral("En cliquant sur IMPRIMER vous allez imprimer le classement (évidement !)  "));
    EXPECT_EQ(lines[4], QStringLiteral("précédente. Vérifiez donc ,en faisant RETOUR dans le menu ,que la journée "));
    EXPECT_EQ(lines[6], QStringLiteral("JOURNEE DE CHAMPIONNAT."));
    EXPECT_EQ(lines[8], QStringLiteral(" "));
}

// A damaged league file with two equal names: every team still gets a row.
TEST_F(StandingsTest, TwoEqualNamesStillGiveEveryTeamItsRow)
{
    QStringList names = TeamsOf(10);
    // Copies EQUIPE D over EQUIPE E, so two teams share a name; both must still get a row, and no
    // row may be blank.
    names[4] = names[3];
    ASSERT_NE(Open(MakeLeague(names)), nullptr);
    F9();
    QStringList shown;
    for (int r = 1; r <= 10; ++r)
        shown << Cell("equipe", r)->text().trimmed();
    EXPECT_EQ(shown.count(QStringLiteral("EQUIPE D")), 2);
    EXPECT_FALSE(shown.contains(QString()));
}
