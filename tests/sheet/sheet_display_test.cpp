/*
 * Tests what the sheet shows once it is opened through the selection form. Each test writes a
 * league file (ETE.zrv) and, usually, a day file (ETE.zrj). It then checks the sheet's widgets,
 * found by form name and object name: the date, the day label, the team combos, the score boxes,
 * their text colours, menu and button states, and which rows are visible for a given team count.
 * It also checks what SheetState keeps of the day that was read. The last test shows that
 * activation reads day 1 again only after another of the program's windows was active, saving
 * typed scores first.
 */
#include "sheet/colouring.h"
#include "sheet/feuille3.h"
#include "store/global.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "support/fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Team indexes of TwelveTeams() in club order.
enum Team {
    // The values count up from 0 in TwelveTeams() order, so the same value serves as a team index
    // in MakeDay and as a combo index; for example, team 3 shows as DRAGONS.
    ALOUETTES,
    BRUYERES,
    CASTORS,
    DRAGONS,
    ETOILE,
    HIRONDELLES,
    LIONS,
    MOUETTES,
    OLYMPIC,
    SAINT_DENIS,
    VAILLANTE,
    ZEBRES
};

class SheetDisplayTest : public GuiTest {
protected:
    // Slots are numbered from 1, giving object names such as "club(1)".
    QComboBox* Club(int i) { return Find<QComboBox>(FormName::Sheet, Indexed(QStringLiteral("club"), i)); }
    QLineEdit* Score(int i) { return Find<QLineEdit>(FormName::Sheet, Indexed(QStringLiteral("score"), i)); }
    QLineEdit* Date() { return Find<QLineEdit>(FormName::Sheet, QStringLiteral("DateText")); }
    QAction* Action(const char* name)
    {
        // Actions are children of the sheet's top widget, which carries the form's own name.
        return Find<QWidget>(FormName::Sheet, FormName::Sheet)->findChild<QAction*>(QString::fromLatin1(name));
    }
    QWidget* Open(const LeagueRecord& league)
    {
        // The league is written to disk and then opened through the selection form, so the sheet
        // loads it the same way it would in normal use.
        WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), league);
        return OpenThroughSelection(QStringLiteral("ETE.zrv"));
    }
    // What the sheet keeps of the day it shows.
    const SheetState& State() { return qobject_cast<Feuille3*>(Forms::Loaded(FormName::Sheet))->State(); }
};

} // namespace

TEST_F(SheetDisplayTest, DayOneIsShownAndColouredAtActivation)
{
    // The k-th team and the k-th two-character score fill slot k. Consecutive slots (1,2), (3,4)
    // and so on face each other.
    DayRecord day = MakeDay(QStringLiteral("05/03/2026"),
                            {VAILLANTE, ALOUETTES, ETOILE, CASTORS, HIRONDELLES, LIONS, MOUETTES, OLYMPIC, SAINT_DENIS,
                             BRUYERES, DRAGONS, ZEBRES},
                            {QStringLiteral("3 "), QStringLiteral("1 "), QStringLiteral("f "), QStringLiteral("2 "),
                             QStringLiteral("T "), QStringLiteral("0 "), QStringLiteral("2 "), QStringLiteral("2 "),
                             QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("1F"), QStringLiteral("0 ")});
    // A nonzero Reserved value lets the test check that the sheet keeps a field it does not
    // display.
    day.Reserved = 42;
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1, day);
    QWidget* sheet = Open(MakeLeague(TwelveTeams()));
    ASSERT_NE(sheet, nullptr);

    EXPECT_EQ(Date()->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(Find<QLabel>(FormName::Sheet, QStringLiteral("journeelabel"))->text(), QStringLiteral("1"));
    EXPECT_EQ(Club(1)->currentText().trimmed(), QStringLiteral("VAILLANTE"));
    EXPECT_EQ(Club(12)->currentText().trimmed(), QStringLiteral("ZÈBRES"));
    EXPECT_EQ(Score(3)->text(), QStringLiteral("F ")); // shown upper-case
    EXPECT_EQ(Score(9)->text(), QStringLiteral("  "));

    struct Expect {
        int slot;
        int club;
        int score;
    };
    // A played match's loser turns light red, the side holding an f mark turns magenta, and the
    // side holding a T mark turns green. Draws and unplayed pairs stay black. Each expectation is
    // checked on both the combo and its score box.
    const Expect colours[] = {
        {1, kBlack, kBlack},     {2, kLightRed, kLightRed},  // 3-1
        {3, kMagenta, kMagenta}, {4, kBlack, kBlack},        // forfeit against 2
        {5, kGreen, kGreen},     {6, kBlack, kBlack},        // tapis vert against 0
        {7, kBlack, kBlack},     {8, kBlack, kBlack},        // 2-2
        {9, kBlack, kBlack},     {10, kBlack, kBlack},       // not played
        {11, kBlack, kBlack},    {12, kLightRed, kLightRed}, // 1F counts 1
    };
    for (const Expect& e : colours) {
        EXPECT_EQ(TextColour(Club(e.slot)), PaletteColour(e.club)) << e.slot;
        EXPECT_EQ(TextColour(Score(e.slot)), PaletteColour(e.score)) << e.slot;
    }

    const SheetState& s = State();
    EXPECT_EQ(s.DayDate, QStringLiteral("05/03/2026"));
    EXPECT_EQ(s.DayTeamNames(1).trimmed(), QStringLiteral("VAILLANTE"));
    // Only the displayed text is upper-cased. The state keeps "f " exactly as read from the file.
    EXPECT_EQ(s.DayScores(3), QStringLiteral("f ")); // as read, before colouring
    EXPECT_EQ(s.KeptReserved, 42);
    // The menu entry names slot 1's team with its trailing blanks, which is why the test compares
    // untrimmed text.
    EXPECT_EQ(Action("mnequipe")->text(), QStringLiteral("Détails du matche de VAILLANTE      "));
    // Day 1 has no previous day, so the previous-day entry and button are off and the next-day
    // ones are on.
    EXPECT_FALSE(Action("mnPrecedent")->isEnabled());
    EXPECT_TRUE(Action("mnSuivante")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(FormName::Sheet, QStringLiteral("boutonavant(1)"))->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(FormName::Sheet, QStringLiteral("Command1(0)"))->isEnabled());
}

TEST_F(SheetDisplayTest, ADayNeverSavedShowsNothingAndIndexesOutOfRangeShowNoTeam)
{
    // Only four slots are written. Team 12 is one past ZEBRES (11) and -5 is negative, so neither
    // can select a team.
    DayRecord day = MakeDay(QString(), {12, -5, 3, 0},
                            {QStringLiteral("1 "), QStringLiteral("2 "), QStringLiteral("  "), QStringLiteral("  ")});
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1, day);
    QWidget* sheet = Open(MakeLeague(TwelveTeams()));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Club(1)->currentIndex(), -1);
    EXPECT_EQ(Club(2)->currentIndex(), -1);
    EXPECT_EQ(Club(3)->currentIndex(), DRAGONS);
    // Slot 4: team 0 with a blank score is a written slot.
    EXPECT_EQ(Club(4)->currentIndex(), ALOUETTES);
    EXPECT_EQ(Score(4)->text(), QStringLiteral("  "));
    // Slots 5..12 were never written: no team, no score.
    for (int k = 5; k <= 12; ++k) {
        EXPECT_EQ(Club(k)->currentIndex(), -1) << k;
        EXPECT_EQ(Score(k)->text(), QString()) << k;
        EXPECT_EQ(TextColour(Club(k)), PaletteColour(kBlack)) << k;
    }
    // A date of ten blanks shows as an empty box, ready for typing.
    EXPECT_EQ(Date()->text(), QString());
    // An out-of-range team leaves no name in the state either.
    EXPECT_EQ(State().DayTeamNames(1), QString());
}

TEST_F(SheetDisplayTest, MissingDayFileShowsAnEmptyDay)
{
    // No day file is written before opening, so the sheet must cope with a missing file.
    QWidget* sheet = Open(MakeLeague(TeamsOf(10)));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Date()->text(), QString());
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(Club(k)->currentIndex(), -1);
        EXPECT_EQ(Score(k)->text(), QString());
    }
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), QByteArray()); // read, never written
}

TEST_F(SheetDisplayTest, RowsAndHeightFollowTheTeamCount)
{
    struct Case {
        int teams;
        int height;
    };
    // Each extra team adds 179 twips: 16 teams gives 3595 + 6 × 179 = 4669, and 18 gives 4669 + 2
    // × 179 = 5027.
    for (const Case c : {Case{10, 3595}, Case{16, 4669}, Case{18, 5027}}) {
        QWidget* sheet = Open(MakeLeague(TeamsOf(c.teams)));
        ASSERT_NE(sheet, nullptr) << c.teams;
        EXPECT_EQ(FormHeightTwips(sheet), c.height) << c.teams;
        // The widget's height is the form height minus the caption, converted to pixels.
        EXPECT_EQ(sheet->height(), Px(c.height - kCaptionTwips)) << c.teams;
        for (int i = 1; i <= 18; ++i) {
            EXPECT_EQ(Club(i)->isVisibleTo(sheet), i <= c.teams) << c.teams << " club " << i;
            EXPECT_EQ(Score(i)->isVisibleTo(sheet), i <= c.teams) << c.teams << " score " << i;
        }
        // Line6(teams/2) is the first frame past the league and is hidden. With 10 teams, Line6(5)
        // is hidden and Line6(4) is shown. With 18 teams there is no such frame to check.
        if (c.teams < 18) {
            auto* mark = Find<QFrame>(FormName::Sheet, Indexed(QStringLiteral("Line6"), c.teams / 2));
            EXPECT_FALSE(mark->isVisibleTo(sheet)) << c.teams;
        }
        auto* lastMark = Find<QFrame>(FormName::Sheet, Indexed(QStringLiteral("Line6"), c.teams / 2 - 1));
        EXPECT_TRUE(lastMark->isVisibleTo(sheet)) << c.teams;
        // The rows shown fit in the window.
        EXPECT_LE(Club(c.teams)->mapTo(sheet, QPoint(0, Club(c.teams)->height())).y(), sheet->height());
        // Forms and league state are reset so that the next case opens from scratch.
        Forms::UnloadAll();
        League() = LeagueState{};
    }
}

TEST_F(SheetDisplayTest, ActivationRereadsDayOneOnlyWhenAnotherWindowOfTheProgramWasActive)
{
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1,
                 MakeDay(QStringLiteral("01/01/2026"), {0, 1}, {QStringLiteral("1 "), QStringLiteral("0 ")}));
    QWidget* sheet = Open(MakeLeague(TeamsOf(10)));
    ASSERT_NE(sheet, nullptr);
    Score(1)->setText(QStringLiteral("7"));

    // A dialog that is not one of the program's windows comes and goes: the
    // sheet keeps what was typed.
    QWidget box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    Forms::Show(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(Score(1)->text(), QStringLiteral("7"));

    // Back from another window of the program: the typed score is saved,
    // then day 1 is read again.
    QWidget* selection = Forms::Loaded(FormName::Selection);
    Forms::Show(selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
    League().CurrentDay = 4;
    Forms::Show(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(Score(1)->text(), QStringLiteral("7 "));
    // The file's first record is day 1, so the typed score was written before the reread.
    EXPECT_EQ(DecodeDay(FileBytes(Path(QStringLiteral("ETE.zrj"))).left(kDayRecordSize)).Scores(1),
              QStringLiteral("7 "));
    EXPECT_EQ(League().CurrentDay, 1);
    selection->hide();
}
