#include "diary/diarywalk.h"
#include "diary/playerlist.h"
#include "diary_fixture.h"
#include "matche_fixture.h"
#include "store/texts.h"

#include <QListWidget>

namespace {

class DiaryReportsGuiTest : public MatcheTest {
protected:
    // The league's first team is "Equipe A"; three matches of its diary.
    void WriteThreeMatches()
    {
        std::vector<DiaryRecord> matches = {
            Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}, {1, "1", true, true}}),
            Match("Nice", "Equipe A", "1", "1", 2, 1, {{0, "1"}, {2, "", true, false, true}}),
            Match("Equipe A", "Metz", "0", "2", 0, 2, {{1, "", true, false, false, true}}),
        };
        WriteDiary(Path(QStringLiteral("ETE.zrd")), matches, RosterOf({"MOI", "PAUL", "JEAN"}));
    }
    void OpenWithDiary()
    {
        OpenDiary();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        ASSERT_EQ(services_.messages.size(), 0); // the roster comes from record 1
    }
    QWidget* Window(const QString& name) { return Forms::Loaded(name); }
    template <class T = QWidget> T* In(const QString& form, const QString& name) { return Find<T>(form, name); }
    QListWidget* Lines() { return In<QListWidget>(FormName::MatchList, QStringLiteral("Listematches")); }
    QStringList LineTexts()
    {
        QStringList texts;
        for (int i = 0; i < Lines()->count(); ++i)
            texts << Lines()->item(i)->text();
        return texts;
    }
    QLabel* ListLabel(const QString& form, int column, int row)
    {
        return In<QLabel>(form, Indexed(column == 1 ? QStringLiteral("Label1") : QStringLiteral("Label2"), row));
    }
    void Trigger(const QString& form, const char* action)
    {
        QAction* a = Window(form)->findChild<QAction*>(QString::fromUtf8(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        QApplication::processEvents();
    }
    void Click(const QString& form, const char* button)
    {
        auto* b = In<QPushButton>(form, QString::fromUtf8(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(DiaryReportsGuiTest, TheMatchListInBothLayoutsOpensTheMatchDoubleClicked)
{
    // Twelve matches, the fifth erased.
    std::vector<DiaryRecord> matches;
    for (int n = 1; n <= 12; ++n)
        matches.push_back(n == 5 ? ErasedMatch() : Match("Equipe A", "Lyon", "1", "0", 1, 0, {{0, "1"}}));
    WriteDiary(Path(QStringLiteral("ETE.zrd")), matches, RosterOf({"MOI", "PAUL"}));
    OpenWithDiary();
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 4"));
    QTest::mouseClick(DateOfMatch(), Qt::LeftButton); // the blank date gives way
    TypeText(DateOfMatch(), QStringLiteral("01/01/2027"));

    Click(FormName::DiaryMatch, "ListeBT(1)");
    ASSERT_NE(Window(FormName::MatchList), nullptr);
    EXPECT_TRUE(Window(FormName::MatchList)->isVisible());
    EXPECT_FALSE(MatchWindow()->isVisible());
    // Match 4 was saved first, then the walk went to the first empty record.
    EXPECT_EQ(Stored(4).DateOfMatch, QStringLiteral("01/01/2027"));
    EXPECT_EQ(Diary().MatchNo, 13);
    const std::vector<DiaryRecord> head = ReadDiaryHead(Path(QStringLiteral("ETE.zrd"))).value;
    ASSERT_EQ(Lines()->count(), 12);
    EXPECT_EQ(LineTexts()[0], MatchLine(head[0], 1, MatchLineLayout::ScoresBesideTeams));
    EXPECT_EQ(LineTexts()[3].left(17), QStringLiteral(" 4   01/01/2027  "));
    EXPECT_EQ(LineTexts()[4].mid(17, 14), QString(14, QLatin1Char(' '))); // the erased match, blank

    // A double click opens the match, and coming back from any list or
    // sheet shows it again.
    const QPoint at = Lines()->visualItemRect(Lines()->item(11)).center();
    QTest::mouseClick(Lines()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Lines()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_FALSE(Window(FormName::MatchList)->isVisible());
    EXPECT_EQ(Number()->text(), QStringLiteral(" 12"));
    EXPECT_EQ(Diary().StartMatch, 12);

    Key(Qt::Key_F9); // the menu's layout: both teams, then both scores
    ASSERT_EQ(Lines()->count(), 12);
    EXPECT_EQ(LineTexts()[2], MatchLine(head[2], 3, MatchLineLayout::ScoresAfterTeams));
    Trigger(FormName::MatchList, "mnAide");
    EXPECT_EQ(services_.messages.last().text,
              QStringLiteral("Vous pouvez, en cliquant sur un matche  \r\nobtenir les informations le concernant .  "
                             "\r\n\r\n"));
    EXPECT_EQ(services_.messages.last().title, QStringLiteral("Aide  "));
    Trigger(FormName::MatchList, "mnRetour");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 12"));
    EXPECT_EQ(Lines()->count(), 0);
    Key(Qt::Key_F8);
    Trigger(FormName::Scorers, "mnRetour");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 12"));
}

TEST_F(DiaryReportsGuiTest, ScorersListRanksColoursAndListsAPlayersMatches)
{
    WriteThreeMatches();
    OpenWithDiary();
    Click(FormName::DiaryMatch, "ButeursBT(0)");
    const QString scorers = FormName::Scorers;
    ASSERT_NE(Window(scorers), nullptr);
    EXPECT_TRUE(Window(scorers)->isVisible());
    EXPECT_EQ(Window(scorers)->windowTitle(), QStringLiteral("Liste des buteurs : "));
    EXPECT_EQ(ListLabel(scorers, 1, 0)->text(), QStringLiteral("MOI"));
    EXPECT_EQ(ListLabel(scorers, 2, 0)->text(), QStringLiteral(" 3"));
    EXPECT_EQ(ListLabel(scorers, 1, 1)->text(), QStringLiteral("PAUL"));
    EXPECT_EQ(ListLabel(scorers, 1, 2)->text(), QString()); // JEAN scored nothing
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(BackColour(ListLabel(scorers, 2, r)), QColor(0, 0, 255)) << r;
    EXPECT_TRUE(In(scorers, QStringLiteral("Picture2"))->isVisibleTo(Window(scorers)));
    EXPECT_FALSE(In(scorers, QStringLiteral("Picture1"))->isVisibleTo(Window(scorers)));
    EXPECT_EQ(Diary().MatchNo, 4);

    // A click on a name: that player's matches.
    QTest::mouseClick(ListLabel(scorers, 1, 1), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    EXPECT_FALSE(Window(scorers)->isVisible());
    EXPECT_EQ(Window(FormName::MatchList)->windowTitle(),
              QStringLiteral("Liste des matches où le joueur  PAUL  a marqué :"));
    ASSERT_EQ(Lines()->count(), 1);
    EXPECT_TRUE(LineTexts()[0].startsWith(QStringLiteral(" 1   ")));
    EXPECT_EQ(ListLabel(scorers, 1, 0)->text(), QString()); // emptied
    Trigger(FormName::MatchList, "mnRetour");
    EXPECT_EQ(Window(FormName::MatchList)->windowTitle(), QString());

    // Appearances: three players, the picture of the appearances shown.
    Key(Qt::Key_F6);
    EXPECT_EQ(Window(scorers)->windowTitle(), QStringLiteral("Matches joués : "));
    EXPECT_EQ(ListLabel(scorers, 1, 0)->text(), QStringLiteral("PAUL"));
    EXPECT_EQ(ListLabel(scorers, 2, 0)->text(), QStringLiteral(" 2"));
    EXPECT_EQ(BackColour(ListLabel(scorers, 2, 5)), QColor(0, 128, 0));
    EXPECT_TRUE(In(scorers, QStringLiteral("Picture1"))->isVisibleTo(Window(scorers)));
    Trigger(scorers, "mnRetour");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(ListLabel(scorers, 1, 0)->text(), QString());
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
}

TEST_F(DiaryReportsGuiTest, ElevenPlayersReachTheRightColumnAndHideThePictureButNotAlwaysForGoals)
{
    // Eleven scorers of one goal each; slot 19's name sorts first, so it has
    // the eleventh row and is written last.
    std::array<QString, kRosterSize> roster;
    std::vector<Slot> players;
    for (int i = 0; i < 10; ++i)
        roster[size_t(i)] = QStringLiteral("JOUEUR %1").arg(QChar('K' + i));
    roster[19] = QStringLiteral("AAA");
    MatchShown s;
    s.home = QStringLiteral("Equipe A");
    s.away = QStringLiteral("Lyon");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19}) {
        s.goals[size_t(i)] = QStringLiteral("1");
        s.played[size_t(i)] = true;
    }
    WriteDiary(Path(QStringLiteral("ETE.zrd")), {RecordFromShown(s, DiaryRecord())}, roster);
    OpenWithDiary();

    const QString scorers = FormName::Scorers;
    Key(Qt::Key_F6);
    EXPECT_EQ(ListLabel(scorers, 1, 10)->text(), QStringLiteral("AAA"));
    EXPECT_FALSE(In(scorers, QStringLiteral("Picture1"))->isVisibleTo(Window(scorers)));
    Trigger(scorers, "mnRetour");
    Key(Qt::Key_F8);
    EXPECT_EQ(ListLabel(scorers, 1, 10)->text(), QStringLiteral("AAA"));
    EXPECT_TRUE(In(scorers, QStringLiteral("Picture2"))->isVisibleTo(Window(scorers)));
    Trigger(scorers, "mnRetour");
}

TEST_F(DiaryReportsGuiTest, CardListsColourAllCountsFromTheButtonsAndRankByRankFromTheMenu)
{
    WriteThreeMatches();
    OpenWithDiary();
    const QString cards = FormName::Cards;
    Click(FormName::DiaryMatch, "cartonR(1)");
    EXPECT_EQ(Window(cards)->windowTitle(), QStringLiteral("Cartons rouges : "));
    EXPECT_EQ(ListLabel(cards, 1, 0)->text(), QStringLiteral("JEAN"));
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(BackColour(ListLabel(cards, 2, r)), QColor(255, 0, 0)) << r;
    Trigger(cards, "mnRetour");

    // The menu item colours the rows of the ranks it gives: the three
    // players' and the shared last one; the others keep their red.
    Key(Qt::Key_F5);
    EXPECT_EQ(Window(cards)->windowTitle(), QStringLiteral("Cartons jaunes : "));
    EXPECT_EQ(ListLabel(cards, 1, 0)->text(), QStringLiteral("PAUL"));
    EXPECT_EQ(ListLabel(cards, 2, 0)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(ListLabel(cards, 1, 1)->text(), QString()); // emptied before the listing
    for (int r : {0, 1, 2, 19})
        EXPECT_EQ(BackColour(ListLabel(cards, 2, r)), QColor(255, 255, 0)) << r;
    for (int r = 3; r < 19; ++r)
        EXPECT_EQ(BackColour(ListLabel(cards, 2, r)), QColor(255, 0, 0)) << r;
    EXPECT_TRUE(In(cards, QStringLiteral("Picture1"))->isVisibleTo(Window(cards)));
    EXPECT_FALSE(In(cards, QStringLiteral("Picture2"))->isVisibleTo(Window(cards)));

    // The injured: a click lists the player's matches under its caption.
    Trigger(cards, "mnRetour");
    Key(Qt::Key_F3);
    const QString injured = FormName::Injured;
    EXPECT_EQ(Window(injured)->windowTitle(), QStringLiteral("Joueurs blessés :"));
    EXPECT_EQ(ListLabel(injured, 1, 0)->text(), QStringLiteral("PAUL"));
    Trigger(injured, "mnAide");
    EXPECT_EQ(services_.messages.last().text,
              QStringLiteral("Vous pouvez obtenir,en cliquant sur le nom  \r\nd'un joueur, la liste des matches "
                             "concernés.  \r\n\r\n"));
    QTest::mouseClick(ListLabel(injured, 1, 0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Window(FormName::MatchList)->windowTitle(),
              QStringLiteral("Liste des matches où le joueur  PAUL  a été blessé"));
    EXPECT_EQ(Lines()->count(), 1);
    EXPECT_EQ(ListLabel(injured, 1, 0)->text(), QStringLiteral("PAUL")); // kept
    Trigger(FormName::MatchList, "mnRetour");

    // The close box drops a list window; the diary window stays hidden.
    Key(Qt::Key_F3);
    Window(injured)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(injured), nullptr);
    EXPECT_FALSE(MatchWindow()->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_));
}

TEST_F(DiaryReportsGuiTest, BalanceSheetsFromTheButtonsTheMenusAndADoubleClick)
{
    WriteThreeMatches();
    OpenWithDiary();
    const QString sheet = FormName::Balance;
    const QChar dp = SystemDecimalPoint();
    auto value = [&](int i) { return In<QLabel>(sheet, Indexed(QStringLiteral("Label4"), i))->text(); };
    auto percent = [&](int i) { return In<QLabel>(sheet, Indexed(QStringLiteral("Label5"), i))->text(); };

    // Typed on match 1 and not yet saved: the sheet sees it.
    ScoreBox(0)->clear();
    TypeText(ScoreBox(0), QStringLiteral("4"));
    Click(FormName::DiaryMatch, "BilanBT");
    ASSERT_NE(Window(sheet), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(sheet)));
    EXPECT_FALSE(MatchWindow()->isVisible());
    EXPECT_EQ(Window(sheet)->windowTitle(), QStringLiteral("Bilan général de MOI par rapport à l'équipe de EQUIPE A"));
    EXPECT_EQ(In<QLabel>(sheet, QStringLiteral("Label1(0)"))->text(), QStringLiteral("MOI"));
    EXPECT_EQ(In<QLabel>(sheet, QStringLiteral("Label1(1)"))->text(), QStringLiteral("EQUIPE A"));
    EXPECT_EQ(value(0), QStringLiteral(" 3"));  // MOI's goals
    EXPECT_EQ(value(12), QStringLiteral(" 5")); // the team's: 4 + 1 + 0
    EXPECT_EQ(percent(0), QStringLiteral("60") + dp + QStringLiteral("00"));
    EXPECT_EQ(value(13), QStringLiteral(" 3"));
    EXPECT_EQ(value(34), QStringLiteral("1") + dp + QStringLiteral("33")); // 4 conceded in 3 matches
    EXPECT_EQ(Diary().MatchNo, 4);
    QTest::keyClick(Window(sheet), Qt::Key_Return); // "&Retour" is the default button
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));

    // A kind: the cup sheet counts match 2 only.
    Trigger(FormName::DiaryMatch, "mnBilCoupe");
    EXPECT_EQ(Window(sheet)->windowTitle(), QStringLiteral("Bilan en COUPE pour  MOI  par rapport à l'EQUIPE ."));
    EXPECT_EQ(value(13), QStringLiteral(" 1"));
    EXPECT_EQ(value(25), QStringLiteral(" 1"));
    EXPECT_EQ(percent(22), QStringLiteral("100") + dp + QStringLiteral("00"));
    EXPECT_EQ(value(14), QStringLiteral("1") + dp + QStringLiteral("00"));
    Click(sheet, "Command1");

    // A double click on a player's name: his sheet, three decimals.
    QTest::mouseDClick(Name(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(sheet)));
    EXPECT_EQ(Window(sheet)->windowTitle(), QStringLiteral("Bilan général de PAUL par rapport à l'équipe de EQUIPE A"));
    EXPECT_EQ(value(1), QStringLiteral(" 2"));
    EXPECT_EQ(value(2), QStringLiteral("0") + dp + QStringLiteral("500"));
    Click(sheet, "Command1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));

    // Nothing from the own-goals row or an empty slot.
    QTest::mouseDClick(M<QLabel>(QStringLiteral("Label7(20)")), Qt::LeftButton);
    QTest::mouseDClick(Name(7), Qt::LeftButton);
    EXPECT_TRUE(MatchWindow()->isVisible());
    EXPECT_FALSE(Window(sheet)->isVisible());
}

// One sheet after another in the same window: every label shows the sheet
// it is on, a count, a ratio or a percentage back at "0" when the new sheet
// has nothing to divide by, and the player's name label sized to the name.
TEST_F(DiaryReportsGuiTest, EachBalanceSheetReplacesTheLabelsOfTheSheetBefore)
{
    std::vector<DiaryRecord> matches = {
        Match("Equipe A", "Lyon", "3", "1", 1, 0, {{0, "2"}, {1, "1", true, true}}),
        Match("Nice", "Equipe A", "1", "1", 2, 1, {{0, "1"}, {2, "", true, false, true}}),
        Match("Equipe A", "Metz", "0", "2", 0, 2, {{1, "", true, false, false, true}}),
    };
    WriteDiary(Path(QStringLiteral("ETE.zrd")), matches, RosterOf({"MAXIMILIEN", "PAUL", "JEAN", "LUC"}));
    OpenWithDiary();
    const QString sheet = FormName::Balance;
    const QChar dp = SystemDecimalPoint();
    auto label = [&](const char* name, int i) {
        return In<QLabel>(sheet, Indexed(QString::fromLatin1(name), i))->text();
    };
    auto decimal = [&](const char* whole, const char* fraction) {
        return QString::fromLatin1(whole) + dp + QString::fromLatin1(fraction);
    };
    auto nameLabel = [&] { return In<QLabel>(sheet, QStringLiteral("Label1(0)")); };
    // Label4: 0 goals, 1 matches, 2 goals per match; Label5: 0 share of the
    // team's goals, 1 share of its matches, 2 and 3 matches without a goal
    // and with one, 11 matches won, all out of the matches he played.
    const struct {
        const char* label;
        int i;
        const char *first, *second; // MAXIMILIEN's general sheet, then LUC's
    } cells[] = {
        {"Label4", 0, " 3", " 0"},      {"Label4", 1, " 2", " 0"},      {"Label4", 2, "1,50", "0"},
        {"Label5", 0, "75,00", "0,00"}, {"Label5", 1, "66,67", "0,00"}, {"Label5", 2, "0,00", "0"},
        {"Label5", 3, "50,00", "0"},    {"Label5", 11, "50,00", "0"},   {"Label4", 21, " 1", " 0"},
    };
    auto expectSheet = [&](bool first) {
        for (const auto& c : cells) {
            const QString want = QString::fromLatin1(first ? c.first : c.second).replace(QLatin1Char(','), dp);
            EXPECT_EQ(label(c.label, c.i), want) << c.label << "(" << c.i << ")";
        }
        // The team's half is the same on both sheets.
        EXPECT_EQ(label("Label4", 12), QStringLiteral(" 4"));
        EXPECT_EQ(label("Label4", 13), QStringLiteral(" 3"));
        EXPECT_EQ(label("Label4", 14), first ? decimal("1", "33") : decimal("1", "333"));
    };

    Click(FormName::DiaryMatch, "BilanBT");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(sheet)));
    ASSERT_EQ(nameLabel()->text(), QStringLiteral("MAXIMILIEN"));
    expectSheet(true);
    const int longWidth = nameLabel()->width();
    EXPECT_EQ(longWidth, nameLabel()->sizeHint().width());
    Click(sheet, "Command1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));

    // LUC never played: nothing to divide by.
    QTest::mouseDClick(Name(3), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(sheet)));
    ASSERT_EQ(Window(sheet)->windowTitle(), QStringLiteral("Bilan général de LUC par rapport à l'équipe de EQUIPE A"));
    expectSheet(false);
    EXPECT_EQ(nameLabel()->text(), QStringLiteral("LUC"));
    EXPECT_EQ(nameLabel()->width(), nameLabel()->sizeHint().width());
    EXPECT_LT(nameLabel()->width(), longWidth);
    Click(sheet, "Command1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));

    // And back to the first sheet: its numbers and its name's size again.
    Click(FormName::DiaryMatch, "BilanBT");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(sheet)));
    expectSheet(true);
    EXPECT_EQ(nameLabel()->width(), longWidth);
    Click(sheet, "Command1");
}

// The number column of a line is five characters wide: a line's number is
// the match it opens, however many digits it has.
TEST_F(DiaryReportsGuiTest, ADoubleClickOpensTheMatchOfItsLineBeyondMatch999)
{
    QByteArray bytes;
    const std::array<QString, kRosterSize> roster = RosterOf({"MOI"});
    for (int n = 1; n <= 1000; ++n) {
        DiaryRecord r = WithRoster(Match("Equipe A", "Lyon", "1", "0"), roster);
        r.DateOfMatch = QStringLiteral("%1").arg(n);
        bytes += EncodeDiary(r);
    }
    QFile file(Path(QStringLiteral("ETE.zrd")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    OpenWithDiary();

    for (int n : {1000, 100, 7}) {
        SCOPED_TRACE(n);
        Key(Qt::Key_F9);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window(FormName::MatchList)));
        ASSERT_EQ(Lines()->count(), 1000);
        QListWidgetItem* item = Lines()->item(n - 1);
        ASSERT_TRUE(item->text().startsWith(QLatin1Char(' ') + QString::number(n)));
        Lines()->scrollToItem(item);
        const QPoint at = Lines()->visualItemRect(item).center();
        QTest::mouseClick(Lines()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Lines()->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        EXPECT_EQ(Number()->text(), QLatin1Char(' ') + QString::number(n));
        EXPECT_EQ(DateOfMatch()->text(), FitText(QString::number(n), 10));
        EXPECT_EQ(Diary().StartMatch, n);
    }
}

// A shorter list after a longer one in the same window, without "&Retour"
// in between (the diary window brought back from the main window): nothing
// of the first shows under the second's caption.
TEST_F(DiaryReportsGuiTest, EachListingStartsFromEmptyRows)
{
    WriteThreeMatches();
    OpenWithDiary();
    const QString scorers = FormName::Scorers;
    Key(Qt::Key_F6);
    ASSERT_EQ(ListLabel(scorers, 1, 2)->text(), QStringLiteral("JEAN"));
    ASSERT_TRUE(Window(scorers)->isVisible());
    SwitchTo(sheet_);
    Action("mnequipe")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));

    Key(Qt::Key_F8);
    EXPECT_EQ(Window(scorers)->windowTitle(), QStringLiteral("Liste des buteurs : "));
    EXPECT_EQ(ListLabel(scorers, 1, 0)->text(), QStringLiteral("MOI"));
    EXPECT_EQ(ListLabel(scorers, 1, 1)->text(), QStringLiteral("PAUL"));
    for (int r = 2; r < kRosterSize; ++r) {
        EXPECT_EQ(ListLabel(scorers, 1, r)->text(), QString()) << r;
        EXPECT_EQ(ListLabel(scorers, 2, r)->text(), QString()) << r;
    }
    // A click on an empty row lists nothing.
    QTest::mouseClick(ListLabel(scorers, 1, 2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Window(scorers)->isVisible());
}

// A file whose roster holds one name twice ("Paul" and "PAUL", "ÿ" and "Ÿ"
// read back in capitals): every player keeps his row, and a click lists the
// matches of that row's own player, each once.
TEST_F(DiaryReportsGuiTest, EqualNamesInTheFileKeepARowEachAndTheirOwnMatches)
{
    std::vector<DiaryRecord> matches = {
        Match("Equipe A", "Lyon", "1", "0", 1, 0, {{0}, {1}, {2}, {3}, {4}}),
        Match("Equipe A", "Nice", "1", "0", 1, 0, {{0}, {1}, {3}}),
        Match("Equipe A", "Metz", "1", "0", 1, 0, {{0}, {2}}),
    };
    WriteDiary(Path(QStringLiteral("ETE.zrd")), matches, RosterOf({"MOI", "Paul", "PAUL", "ÿ", "Ÿ"}));
    OpenWithDiary();
    ASSERT_EQ(Name(1)->text(), QStringLiteral("PAUL"));
    ASSERT_EQ(Name(2)->text(), QStringLiteral("PAUL"));

    const QString scorers = FormName::Scorers;
    Key(Qt::Key_F6);
    const char* rows[][2] = {{"MOI", " 3"}, {"Ÿ", " 2"}, {"PAUL", " 2"}, {"PAUL", " 2"}, {"Ÿ", " 1"}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(ListLabel(scorers, 1, r)->text(), QString::fromUtf8(rows[r][0])) << r;
        EXPECT_EQ(ListLabel(scorers, 2, r)->text(), QString::fromUtf8(rows[r][1])) << r;
    }
    EXPECT_EQ(ListLabel(scorers, 1, 5)->text(), QString());

    // Row 3 is the PAUL of slot 2: matches 1 and 3, once each.
    QTest::mouseClick(ListLabel(scorers, 1, 3), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Window(FormName::MatchList)->isVisible());
    ASSERT_EQ(Lines()->count(), 2);
    EXPECT_TRUE(LineTexts()[0].startsWith(QStringLiteral(" 1   ")));
    EXPECT_TRUE(LineTexts()[1].startsWith(QStringLiteral(" 3   ")));
    Trigger(FormName::MatchList, "mnRetour");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    Key(Qt::Key_F6);
    QTest::mouseClick(ListLabel(scorers, 1, 2), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(Lines()->count(), 2);
    EXPECT_TRUE(LineTexts()[1].startsWith(QStringLiteral(" 2   ")));
    Trigger(FormName::MatchList, "mnRetour");
}

// The whole diary, then one player's matches, then the whole diary again in
// the same window, each left another way: a line opens its own listing's
// match, never the one at its row in the listing before.
TEST_F(DiaryReportsGuiTest, EachListingsLinesOpenTheirOwnMatches)
{
    WriteThreeMatches();
    OpenWithDiary();
    auto openLine = [&](int row) {
        const QPoint at = Lines()->visualItemRect(Lines()->item(row)).center();
        QTest::mouseClick(Lines()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Lines()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    };

    Key(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(FormName::MatchList)));
    ASSERT_EQ(Lines()->count(), 3);
    Trigger(FormName::MatchList, "mnRetour");
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));

    // PAUL played matches 1 and 3: his second line is match 3.
    Key(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(FormName::Scorers)));
    ASSERT_EQ(ListLabel(FormName::Scorers, 1, 0)->text(), QStringLiteral("PAUL"));
    QTest::mouseClick(ListLabel(FormName::Scorers, 1, 0), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(FormName::MatchList)));
    ASSERT_EQ(Lines()->count(), 2);
    ASSERT_TRUE(LineTexts()[1].startsWith(QStringLiteral(" 3   ")));
    openLine(1);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Diary().StartMatch, 3);

    // Left by a double click, then the whole diary: line 2 is match 2.
    Key(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(FormName::MatchList)));
    ASSERT_EQ(Lines()->count(), 3);
    openLine(1);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(Diary().StartMatch, 2);
}
