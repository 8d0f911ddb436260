#include "diary/diarywalk.h"
#include "matche_fixture.h"

#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

namespace {

const QString kPrompt = QStringLiteral("Veuillez entrer le nom des joueurs de l'équipe .\n\r"
                                       "Votre nom en premier.(Si vous êtes joueur dans l'équipe.");

} // namespace

TEST_F(MatcheTest, ANewDiaryAsksForTheRosterAndKeepsItWhenApplied)
{
    OpenDiary();
    ASSERT_NE(MatchWindow(), nullptr);
    EXPECT_EQ(MatchWindow()->windowTitle(), QStringLiteral("Description du matche"));
    EXPECT_FALSE(MatchWindow()->isVisible());
    ASSERT_NE(RosterWindow(), nullptr);
    EXPECT_TRUE(RosterWindow()->isVisible());
    EXPECT_EQ(RosterWindow()->windowTitle(), QStringLiteral("Joueurs"));
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, kPrompt);
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Liste des joueurs :"));
    // Opening the diary made its file, empty.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("ETE.zrd"))));
    EXPECT_TRUE(DiaryBytes().isEmpty());

    TypeRoster({QStringLiteral("moi"), QStringLiteral(" Paul"), QStringLiteral("abcdefghijklm")});
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_FALSE(RosterWindow()->isVisible());
    EXPECT_EQ(Name(0)->text(), QStringLiteral("MOI"));
    EXPECT_EQ(Name(1)->text(), QStringLiteral("PAUL"));
    EXPECT_EQ(Name(2)->text(), QStringLiteral("ABCDEFGHIJKLM")); // whole until record 1 is read
    EXPECT_TRUE(Goals(2)->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(Name(3)), static_cast<QWidget*>(Goals(3)),
                       static_cast<QWidget*>(Tick("Check1", 3)), static_cast<QWidget*>(Tick("bl", 19))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));

    // The roster is in record 1 at once; the record is still an empty match.
    const QByteArray bytes = DiaryBytes();
    ASSERT_EQ(bytes.size(), kDiaryRecordSize);
    EXPECT_EQ(bytes.mid(150, 36), QByteArray("MOI         PAUL        ABCDEFGHIJKL"));
    EXPECT_EQ(bytes.mid(186, 12), QByteArray(12, ' '));
    EXPECT_EQ(bytes.mid(0, 150), QByteArray(150, '\0')); // record 1 covers the new file's blank byte
    EXPECT_EQ(bytes.mid(390), QByteArray(kDiaryRecordSize - 390, '\0'));

    // Leaving without writing a match keeps the roster: coming back does
    // not ask again, and shows the names as record 1 holds them.
    QTest::mouseClick(M<QPushButton>(QStringLiteral("RetourBT")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_FALSE(MatchWindow()->isVisible());
    EXPECT_EQ(Noma(0)->text(), QString()); // the roster boxes are emptied
    EXPECT_EQ(DiaryBytes(), bytes);        // nothing to write
    OpenDiary();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(Name(2)->text(), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_FALSE(Name(3)->isEnabled());
}

TEST_F(MatcheTest, TheRosterRefusesNamesThatWouldMeetAndItsCloseBoxDropsIt)
{
    OpenDiary();
    // "Paul" and "PAUL " would both be the player PAUL.
    TypeRoster({QStringLiteral("moi"), QStringLiteral("Paul"), QString(), QString(), QStringLiteral("PAUL ")});
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages[1].text, QStringLiteral("Il faut écrire des noms de joueurs différents "));
    EXPECT_EQ(services_.messages[1].title, QStringLiteral("Attention !"));
    EXPECT_TRUE(RosterWindow()->isVisible());
    EXPECT_FALSE(MatchWindow()->isVisible());
    EXPECT_TRUE(DiaryBytes().isEmpty()); // nothing stored
    EXPECT_TRUE(Noma(0)->hasFocus() || QApplication::focusWidget() == Noma(0));

    // The close box drops the window and its names; the diary stays hidden.
    RosterWindow()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RosterWindow(), nullptr);
    EXPECT_FALSE(MatchWindow()->isVisible());
    EXPECT_TRUE(sheet_->isVisible());
    // Next time the roster is asked for again, its boxes empty.
    OpenDiary();
    ASSERT_NE(RosterWindow(), nullptr);
    EXPECT_EQ(Noma(1)->text(), QString());
    EXPECT_EQ(services_.messages.size(), 3);
}

TEST_F(MatcheTest, ThreeMatchesTypedWithTheKeyboardAreFoundAgainAsTyped)
{
    OpenWithRoster();
    // Match 1: every kind of field, typed.
    TypeMatch(QStringLiteral("  paris SG"), QStringLiteral("LYON"), QStringLiteral("2"), QStringLiteral("1"));
    QTest::keyClick(M<QComboBox>(QStringLiteral("typeDeMatch")), Qt::Key_Down); // Amical
    QTest::keyClick(M<QComboBox>(QStringLiteral("typeDeMatch")), Qt::Key_Down); // Championnat
    QTest::keyClick(M<QComboBox>(QStringLiteral("resulta")), Qt::Key_Down);     // G
    QTest::mouseDClick(DateOfMatch(), Qt::LeftButton);
    TypeText(M<QPlainTextEdit>(QStringLiteral("commentaires")), QStringLiteral("Très beau"));
    TypeText(Goals(0), QStringLiteral("2"));
    QTest::keyClick(Tick("Check1", 0), Qt::Key_Space);
    QTest::keyClick(Tick("Check1", 1), Qt::Key_Space);
    QTest::keyClick(Tick("Cj", 1), Qt::Key_Space);
    TypeText(M<QLineEdit>(QStringLiteral("butcsc")), QStringLiteral("1"));
    Key(Qt::Key_F12);

    // Match 2 comes up empty, the next match out of reach until a name has
    // a second character.
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(Team(0)->text(), QString());
    EXPECT_EQ(Goals(0)->text(), QString());
    EXPECT_FALSE(Tick("Check1", 0)->isChecked());
    EXPECT_EQ(Name(0)->text(), QStringLiteral("MOI"));
    EXPECT_FALSE(M<QPushButton>(QStringLiteral("Command2"))->isEnabled());
    EXPECT_FALSE(MatchAction("mnaprés")->isEnabled());
    EXPECT_TRUE(M<QPushButton>(QStringLiteral("Command1"))->isEnabled());
    TypeText(Team(0), QStringLiteral("N"));
    EXPECT_FALSE(M<QPushButton>(QStringLiteral("Command2"))->isEnabled());
    TypeText(Team(0), QStringLiteral("antes"));
    EXPECT_TRUE(M<QPushButton>(QStringLiteral("Command2"))->isEnabled());
    EXPECT_TRUE(MatchAction("mnaprés")->isEnabled());
    TypeMatch(QString(), QStringLiteral("moi fc"), QStringLiteral("0"), QStringLiteral("3"));
    QTest::keyClick(Tick("bl", 2), Qt::Key_Space);
    Key(Qt::Key_F12);
    // Match 3, left with Enter in a text box: saved, not dropped.
    TypeMatch(QStringLiteral("Brest"), QStringLiteral("Moi fc"), QStringLiteral("1"), QStringLiteral("1"));
    TypeText(Goals(1), QStringLiteral("1"));
    QTest::keyClick(Team(1), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_FALSE(MatchWindow()->isVisible());

    ASSERT_EQ(DiaryBytes().size(), 3 * kDiaryRecordSize);
    const DiaryRecord first = Stored(1);
    EXPECT_EQ(first.HomeTeam, QStringLiteral("Paris sg    "));
    EXPECT_EQ(first.AwayTeam, QStringLiteral("Lyon        "));
    EXPECT_EQ(first.MatchKind, 1);
    EXPECT_EQ(first.MatchResult, 0);
    EXPECT_EQ(first.HomeScore, QStringLiteral("2 "));
    EXPECT_EQ(first.DateOfMatch, QStringLiteral("13/12/2026"));
    EXPECT_EQ(first.Atmosphere, -1);
    EXPECT_EQ(first.Comments.trimmed(), QStringLiteral("Très beau"));
    EXPECT_EQ(first.PlayerName[0], QStringLiteral("MOI         "));
    EXPECT_EQ(first.PlayerGoals[0], QStringLiteral("2 "));
    EXPECT_EQ(first.PlayerPlayed[0] + 2 * first.PlayerPlayed[1] + 4 * first.YellowCard[1], 7);
    EXPECT_EQ(first.OwnGoals, QStringLiteral("1 "));
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Nantes      "));
    EXPECT_EQ(Stored(2).Injured[2], 1);
    EXPECT_EQ(Stored(3).PlayerGoals[1], QStringLiteral("1 "));

    // Back again: match 1 as stored, then 2 and 3 as typed.
    OpenDiary();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris sg    "));
    EXPECT_EQ(M<QComboBox>(QStringLiteral("typeDeMatch"))->currentText(), QStringLiteral("Championnat"));
    EXPECT_EQ(ScoreBox(0)->text(), QStringLiteral("2 "));
    EXPECT_EQ(DateOfMatch()->text(), QStringLiteral("13/12/2026"));
    EXPECT_EQ(M<QPlainTextEdit>(QStringLiteral("commentaires"))->toPlainText().trimmed(), QStringLiteral("Très beau"));
    EXPECT_EQ(Goals(0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(Tick("Cj", 1)->isChecked());
    EXPECT_FALSE(Tick("Cj", 0)->isChecked());
    EXPECT_FALSE(M<QPushButton>(QStringLiteral("Command1"))->isEnabled());
    const QByteArray before = DiaryBytes();
    Key(Qt::Key_F12);
    EXPECT_EQ(Team(1)->text(), QStringLiteral("Moi fc      "));
    EXPECT_TRUE(Tick("bl", 2)->isChecked());
    EXPECT_FALSE(Tick("Check1", 0)->isChecked()); // cleared between matches
    Key(Qt::Key_F12);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Brest       "));
    EXPECT_EQ(Goals(1)->text(), QStringLiteral("1"));
    // Moving through unchanged matches rewrote them as they were.
    EXPECT_EQ(DiaryBytes(), before);

    // F11 goes back to match 2 as stored.
    Key(Qt::Key_F11);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Nantes      "));
    EXPECT_EQ(ScoreBox(1)->text(), QStringLiteral("3 "));
}

TEST_F(MatcheTest, EraseCommandsAndMovingPastAnErasedMatch)
{
    OpenWithRoster();
    for (const char* home : {"Alpha", "Beta", "Gamma"}) {
        TypeMatch(QString::fromLatin1(home), QStringLiteral("Moi"), QStringLiteral("1"), QStringLiteral("0"));
        TypeText(Goals(0), QStringLiteral("1"));
        QTest::keyClick(Tick("Check1", 0), Qt::Key_Space);
        QTest::keyClick(Tick("cr", 1), Qt::Key_Space);
        Key(Qt::Key_F12);
    }
    Key(Qt::Key_F11);
    Key(Qt::Key_F11);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 2"));

    MatchAction("mnbuts")->trigger();
    EXPECT_EQ(Goals(0)->text(), QString());
    EXPECT_EQ(Stored(2).PlayerGoals[0], QStringLiteral("  "));
    EXPECT_EQ(Stored(2).PlayerPlayed[0], 1);

    MatchAction("mnjoueCartonBlesse")->trigger();
    EXPECT_FALSE(Tick("Check1", 0)->isChecked());
    EXPECT_FALSE(Tick("cr", 1)->isChecked());
    EXPECT_EQ(Stored(2).PlayerPlayed[0], 0);
    EXPECT_EQ(Stored(2).RedCard[1], 0);
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Beta        "));

    MatchAction("mnMatch")->trigger();
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(Team(0)->text(), QString());
    EXPECT_EQ(ScoreBox(0)->text(), QString());
    const QByteArray erased = DiaryBytes().mid(kDiaryRecordSize, kDiaryRecordSize);
    EXPECT_EQ(erased.mid(0, 4), Hex("FF FF FF FF"));
    EXPECT_EQ(erased.mid(4, 24), QByteArray(24, ' '));
    EXPECT_EQ(erased.mid(30, 14), QByteArray(14, ' '));
    EXPECT_EQ(erased.mid(150, 12), QByteArray("MOI         ")); // the roster's copy stays
    EXPECT_EQ(Stored(3).HomeTeam, QStringLiteral("Gamma       "));
    EXPECT_EQ(DiaryBytes().size(), 3 * kDiaryRecordSize);

    // Moving on from the erased match goes to match 3 without writing it.
    const QByteArray before = DiaryBytes();
    Key(Qt::Key_F12);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Gamma       "));
    EXPECT_EQ(DiaryBytes(), before);
    // Read back, the erased match shows its 12 blanks and is passed over
    // both ways.
    Key(Qt::Key_F11);
    EXPECT_EQ(Team(0)->text(), QString(12, QLatin1Char(' ')));
    Key(Qt::Key_F11);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
    EXPECT_EQ(DiaryBytes(), before);
    // From the last match, blank names go nowhere.
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 4"));
    Key(Qt::Key_F12);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 4"));
}

TEST_F(MatcheTest, KeyFiltersAndTheDateDoubleClick)
{
    OpenWithRoster();
    QLineEdit* score = ScoreBox(0);
    QTest::keyClicks(score, QStringLiteral("2a3"));
    EXPECT_EQ(score->text(), QStringLiteral("23"));
    QTest::keyClicks(score, QStringLiteral("4"));
    EXPECT_EQ(score->text(), QStringLiteral("23")); // two characters at most
    QTest::keyClick(score, Qt::Key_Backspace);
    EXPECT_EQ(score->text(), QStringLiteral("2"));
    // A blank read back from the file gives way to the first digit.
    score->setText(QStringLiteral("  "));
    QTest::keyClicks(score, QStringLiteral("7"));
    EXPECT_EQ(score->text(), QStringLiteral("7"));
    QTest::keyClicks(Goals(0), QStringLiteral("x5"));
    EXPECT_EQ(Goals(0)->text(), QStringLiteral("5"));
    // Team names take any character the file can hold; leading blanks typed
    // into an empty box vanish with the next character.
    TypeText(Team(0), QStringLiteral("  Évian€Ω"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Évian€"));

    services_.today = QDate(2000, 3, 5);
    QTest::mouseDClick(DateOfMatch(), Qt::LeftButton);
    EXPECT_EQ(DateOfMatch()->text(), QStringLiteral("05/03/2000"));
}

TEST_F(MatcheTest, AFailedWriteIsToldAndTheMatchStaysOnScreen)
{
    OpenWithRoster();
    TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("1"), QStringLiteral("2"));
    // The diary file replaced by a folder.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("ETE.zrd"))));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ETE.zrd")));
    const int shown = services_.messages.size();

    Key(Qt::Key_F12);
    ASSERT_EQ(services_.messages.size(), shown + 1);
    EXPECT_EQ(services_.messages.last().text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrd"));
    EXPECT_EQ(services_.messages.last().title, QStringLiteral("Attention !"));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris"));
    EXPECT_EQ(ScoreBox(1)->text(), QStringLiteral("2"));

    // Nor does "&Retour" leave what could not be saved.
    QTest::mouseClick(M<QPushButton>(QStringLiteral("RetourBT")), Qt::LeftButton);
    EXPECT_EQ(services_.messages.size(), shown + 2);
    EXPECT_TRUE(MatchWindow()->isVisible());
    // An erase that cannot be stored leaves the match shown as it is.
    MatchAction("mnMatch")->trigger();
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris"));

    // Once the file can be written again, the match is saved.
    ASSERT_TRUE(QDir(dir_.path()).rmdir(QStringLiteral("ETE.zrd")));
    Key(Qt::Key_F12);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(Stored(1).HomeTeam, QStringLiteral("Paris       "));
}

TEST_F(MatcheTest, RosterCommandChangesTheNamesShown)
{
    OpenWithRoster();
    MatchAction("mnliste")->trigger();
    ASSERT_TRUE(RosterWindow()->isVisible());
    EXPECT_TRUE(MatchWindow()->isVisible());
    EXPECT_EQ(services_.messages.last().text, QStringLiteral("Veuillez entrer le nom des joueurs de l'équipe ."));
    EXPECT_EQ(Noma(1)->text(), QStringLiteral("PAUL"));
    Noma(1)->clear();
    TypeText(Noma(1), QStringLiteral("pierre"));
    TypeText(Noma(5), QStringLiteral("jean"));
    QTest::mouseClick(Find<QPushButton>(FormName::Roster, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Name(1)->text(), QStringLiteral("PIERRE"));
    EXPECT_EQ(Name(5)->text(), QStringLiteral("JEAN"));
    EXPECT_TRUE(Goals(5)->isEnabled());
    EXPECT_EQ(Stored(1).PlayerName[1], QStringLiteral("PIERRE      "));
    EXPECT_EQ(Stored(1).PlayerName[5], QStringLiteral("JEAN        "));
}

TEST_F(MatcheTest, MenusShortcutsTooltipsAndHelp)
{
    OpenWithRoster();
    const struct {
        const char* name;
        const char* caption;
        int key;
    } actions[] = {{"mnaprés", "A&près", Qt::Key_F12},
                   {"mnavant", "A&vant", Qt::Key_F11},
                   {"mnmatchs", "&Liste des matches", Qt::Key_F9},
                   {"mnbuteurs", "Bu&teurs", Qt::Key_F8},
                   {"mnBilGeneral", "&Général", Qt::Key_F7},
                   {"mnBilChamp", "&Championnat", 0},
                   {"mnBilCoupe", "C&oupe", 0},
                   {"mnBilAmi", "&Amical", 0},
                   {"mnjoue", "&Joués", Qt::Key_F6},
                   {"mncj", "&Jaunes", Qt::Key_F5},
                   {"mncr", "&Rouges", Qt::Key_F4},
                   {"mnBlesse", "&Blessés", Qt::Key_F3},
                   {"mnliste", "Li&ste joueurs", 0},
                   {"mnretour", "Re&tour", Qt::Key_F2},
                   {"mnMatch", "Le matche ", 0},
                   {"mnbuts", "Les buts", 0},
                   {"mnjoueCartonBlesse", "Joueurs,Cartons,Blessés", 0},
                   {"mnaide", "Aide", 0}};
    for (const auto& a : actions) {
        QAction* action = MatchAction(a.name);
        ASSERT_NE(action, nullptr) << a.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(a.caption)) << a.name;
        EXPECT_EQ(action->shortcut(), a.key ? QKeySequence(a.key) : QKeySequence()) << a.name;
    }
    const struct {
        const char* name;
        const char* tip;
    } tips[] = {{"Command2", "Matche suivant"},
                {"Command1", "Matche précédent"},
                {"ListeBT(1)", "Liste de tous les matches"},
                {"BilanBT", "Bilan général tous les matches confondus"},
                {"BTchampionnat(0)", "Bilan en championnat"},
                {"JouéBT(0)", "Nombre de matches joués par chaque joueur"},
                {"Command3", "Joueurs blessés"},
                {"resulta", "résultat du matche"},
                {"equipeA(0)", "Nom de l'équipe qui a reçu"},
                {"equipeA(1)", "Nom de l'équipe qui s'est déplacée"},
                {"dater", "Double clique pour inscrire la date d'aujourd'hui"},
                {"ambiance", "1 sympa - 3 horreur!"},
                {"Label7(12)", "Double clique pour afficher le bilan de ce joueur."},
                {"Cj(1)", "Cochez si le joueur a été averti"},
                {"bl(0)", "Cochez cette case si le joueur a été blessé"}};
    for (const auto& t : tips) {
        QWidget* w = M(QString::fromUtf8(t.name));
        ASSERT_NE(w, nullptr) << t.name;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(t.tip)) << t.name;
    }
    EXPECT_EQ(M<QComboBox>(QStringLiteral("Terrain"))->itemText(2), QStringLiteral("Synthétique"));
    EXPECT_EQ(M<QComboBox>(QStringLiteral("Climat"))->count(), 6);
    EXPECT_EQ(M<QLabel>(QStringLiteral("Label7(20)"))->text(), QStringLiteral("Contre son camp"));
    EXPECT_EQ(BackColour(Name(0)), BackColour(M(QStringLiteral("Label7(20)"))));
    EXPECT_NE(BackColour(Name(0)), BackColour(Name(1)));

    MatchAction("mnaide")->trigger();
    const auto& help = services_.messages.last();
    EXPECT_EQ(help.title, QStringLiteral("Descriptif  "));
    EXPECT_EQ(help.icon, Services::Icon::Information);
    EXPECT_TRUE(help.text.startsWith(QStringLiteral(" Bonjour  !\r\n\r\nCe programme")));
    EXPECT_TRUE(help.text.endsWith(QStringLiteral("sur son nom.\r\nSalut . \r\n")));
    EXPECT_EQ(help.text.count(QStringLiteral("\r\n")), 15);
}

TEST_F(MatcheTest, MatchNumberZeroIsMatchOne)
{
    OpenWithRoster();
    auto* matche = qobject_cast<Matche*>(MatchWindow());
    TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QString(), QString());
    int n = 0;
    ASSERT_TRUE(matche->WriteDiaryMatch(n));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(DiaryBytes().size(), kDiaryRecordSize);
    EXPECT_EQ(Stored(1).HomeTeam, QStringLiteral("Paris       "));
    n = 0;
    Team(0)->clear();
    matche->ReadDiaryMatch(n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris       "));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
}

TEST_F(MatcheTest, OpeningTheDiarySavesTheDayShownAndAnotherLeagueEmptiesTheMatch)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Press(Qt::Key_F12);
    Press(Qt::Key_F12);
    ASSERT_EQ(DayLabel()->text(), QStringLiteral("3"));
    Club(1)->setCurrentIndex(2);
    Club(2)->setCurrentIndex(4);
    TypeText(Score(1), QStringLiteral("4"));
    OpenDiary();
    // Day 3 saved as typed, day 1 brought up beside the diary.
    EXPECT_EQ(StoredDay(3).Teams(1), 2);
    EXPECT_EQ(StoredDay(3).Scores(1), QStringLiteral("4 "));
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_TRUE(sheet_->isVisible());

    TypeRoster({QStringLiteral("moi")});
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("2"), QStringLiteral("1"));
    QTest::keyClick(Tick("Check1", 0), Qt::Key_Space);
    Key(Qt::Key_F2); // "Re&tour" saves the match and leaves
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_EQ(Stored(1).HomeTeam, QStringLiteral("Paris       "));
    // Going back to the league list and choosing a league: nothing of this
    // diary's match stays on the window.
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris"));
    Press(Qt::Key_F6);
    ClickFile(QStringLiteral("ETE.zrv"), false);
    EXPECT_EQ(Team(0)->text(), QString());
    EXPECT_EQ(ScoreBox(0)->text(), QString());
    EXPECT_FALSE(Tick("Check1", 0)->isChecked());
}

// The diary window stays on screen beside the main window and the roster:
// going to them and back loses nothing typed.
TEST_F(MatcheTest, AMatchBeingTypedIsSavedWhenAnotherWindowTakesOverAndStaysOnComingBack)
{
    OpenWithRoster();
    TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("2"), QStringLiteral("1"));
    Key(Qt::Key_F12);
    TypeMatch(QStringLiteral("Brest"), QStringLiteral("Nice"), QStringLiteral("3"), QStringLiteral("0"));
    TypeText(Goals(1), QStringLiteral("2"));
    ASSERT_EQ(DiaryBytes().size(), kDiaryRecordSize);

    // The main window takes over: match 2 is saved before it.
    SwitchTo(sheet_);
    EXPECT_TRUE(MatchWindow()->isVisible());
    ASSERT_EQ(DiaryBytes().size(), 2 * kDiaryRecordSize);
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Brest       "));
    EXPECT_EQ(Stored(2).PlayerGoals[1], QStringLiteral("2 "));
    // Coming back reads nothing over it and writes nothing.
    const QByteArray saved = DiaryBytes();
    SwitchTo(MatchWindow());
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Brest"));
    EXPECT_EQ(Goals(1)->text(), QStringLiteral("2"));
    EXPECT_TRUE(M<QPushButton>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(DiaryBytes(), saved);

    // Typing goes on; the main window's diary command brings the window
    // back as it was left.
    TypeText(DateOfMatch(), QStringLiteral("01/02/2027"));
    SwitchTo(sheet_);
    EXPECT_EQ(Stored(2).DateOfMatch, QStringLiteral("01/02/2027"));
    Action("mnequipe")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(DateOfMatch()->text(), QStringLiteral("01/02/2027"));

    // A match without a team name is not saved, nor read over.
    Key(Qt::Key_F12);
    ASSERT_EQ(Number()->text(), QStringLiteral(" 3"));
    TypeText(ScoreBox(0), QStringLiteral("4"));
    SwitchTo(sheet_);
    SwitchTo(MatchWindow());
    EXPECT_EQ(DiaryBytes().size(), 2 * kDiaryRecordSize);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(ScoreBox(0)->text(), QStringLiteral("4"));

    // The roster window takes over: match 3, named now, is saved; "&Suite"
    // brings the new names to the match still on screen.
    TypeText(Team(0), QStringLiteral("Metz"));
    MatchAction("mnliste")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(RosterWindow()));
    EXPECT_EQ(Stored(3).HomeTeam, QStringLiteral("Metz        "));
    EXPECT_EQ(Stored(3).HomeScore, QStringLiteral("4 "));
    TypeText(Noma(3), QStringLiteral("luc"));
    QTest::mouseClick(Find<QPushButton>(FormName::Roster, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Metz"));
    EXPECT_EQ(Name(3)->text(), QStringLiteral("LUC"));
    EXPECT_TRUE(Goals(3)->isEnabled());

    // Leaving through "&Retour" saves what was typed since.
    TypeText(ScoreBox(1), QStringLiteral("1"));
    Key(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_EQ(Stored(3).AwayScore, QStringLiteral("1 "));
    EXPECT_EQ(Stored(2).DateOfMatch, QStringLiteral("01/02/2027"));
    EXPECT_EQ(Stored(1).HomeTeam, QStringLiteral("Paris       "));
}

TEST_F(MatcheTest, AMatchThatCannotBeSavedKeepsTheUserOnTheDiaryWindow)
{
    OpenWithRoster();
    TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("1"), QStringLiteral("2"));
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("ETE.zrd"))));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ETE.zrd")));
    const qsizetype shown = services_.messages.size();

    Forms::Show(sheet_);
    WaitForMessages(shown + 1);
    ASSERT_EQ(services_.messages.size(), shown + 1);
    EXPECT_EQ(services_.messages.last().text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrd"));
    EXPECT_EQ(services_.messages.last().title, QStringLiteral("Attention !"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    QTest::qWait(50); // nothing else comes: one message, the diary window in front
    EXPECT_EQ(services_.messages.size(), shown + 1);
    EXPECT_TRUE(MatchWindow()->isActiveWindow());
    EXPECT_EQ(Number()->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris"));
    EXPECT_EQ(ScoreBox(1)->text(), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("ETE.zrd"))).isDir());

    // Once the file can be written, the main window takes over and the
    // match is in the file.
    ASSERT_TRUE(QDir(dir_.path()).rmdir(QStringLiteral("ETE.zrd")));
    SwitchTo(sheet_);
    EXPECT_EQ(services_.messages.size(), shown + 1);
    EXPECT_EQ(Stored(1).HomeTeam, QStringLiteral("Paris       "));
    EXPECT_EQ(Stored(1).AwayScore, QStringLiteral("2 "));
}

// A team box holding nothing but blanks names no team: no command stores
// the match (it would be stored with zero bytes for names, an empty record
// that ends every walk of the diary).
TEST_F(MatcheTest, TeamBoxesOfBlanksNameNoTeamForAnySave)
{
    OpenWithRoster();
    TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("2"), QStringLiteral("1"));
    Key(Qt::Key_F12);
    const QByteArray stored = DiaryBytes();
    ASSERT_EQ(stored.size(), kDiaryRecordSize);

    auto back = [this](const QString& list) {
        return [this, list] {
            Forms::Loaded(list)->findChild<QAction*>(QStringLiteral("mnRetour"))->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
        };
    };
    const struct {
        const char* command;
        std::function<void()> run;
        std::function<void()> back;
    } commands[] = {
        {"F12", [this] { Key(Qt::Key_F12); }, [] {}},
        {"F11", [this] { Key(Qt::Key_F11); }, [] {}},
        {"liste", [this] { Key(Qt::Key_F9); }, back(FormName::MatchList)},
        {"buteurs", [this] { Key(Qt::Key_F8); }, back(FormName::Scorers)},
        {"jaunes", [this] { Key(Qt::Key_F5); }, back(FormName::Cards)},
        {"blesses", [this] { Key(Qt::Key_F3); }, back(FormName::Injured)},
        {"bilan", [this] { Key(Qt::Key_F7); },
         [this] {
             QTest::mouseClick(Find<QPushButton>(FormName::Balance, QStringLiteral("Command1")), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
         }},
        {"feuille", [this] { SwitchTo(sheet_); }, [this] { SwitchTo(MatchWindow()); }},
        {"retour", [this] { Key(Qt::Key_F2); },
         [this] {
             ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
             OpenDiary();
             ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
         }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        if (Number()->text() == QStringLiteral(" 1"))
            Key(Qt::Key_F12);
        ASSERT_EQ(Number()->text(), QStringLiteral(" 2"));
        Team(0)->clear();
        Team(1)->clear();
        TypeText(Team(0), QStringLiteral("  "));
        TypeText(ScoreBox(0), QStringLiteral("3"));
        ASSERT_TRUE(Team(0)->text().trimmed().isEmpty());
        ASSERT_FALSE(Team(0)->text().isEmpty());
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(DiaryBytes(), stored);
        c.back();
    }
    // The match named at last is stored, and a walk finds it.
    Key(Qt::Key_F12);
    TypeMatch(QStringLiteral("Metz"), QString(), QString(), QString());
    Key(Qt::Key_F12);
    ASSERT_EQ(DiaryBytes().size(), 2 * kDiaryRecordSize);
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Metz        "));
    EXPECT_EQ(ListMatches(ReadDiaryHead(Path(QStringLiteral("ETE.zrd"))).value, MatchLineLayout::ScoresAfterTeams)
                  .lines.size(),
              2);
}

// "&Retour" empties the roster boxes while the roster window may still be
// open: "&Suite" on those empty boxes never replaces the stored roster.
TEST_F(MatcheTest, EmptyRosterBoxesNeverReplaceTheStoredRoster)
{
    OpenWithRoster();
    MatchAction("mnliste")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(RosterWindow()));
    SwitchTo(MatchWindow());
    Key(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    // "&Retour" takes the roster window away with the diary, its boxes
    // emptied.
    EXPECT_FALSE(RosterWindow()->isVisible());
    ASSERT_EQ(Noma(0)->text(), QString());
    const QByteArray before = DiaryBytes();
    // Were it on screen with its boxes empty, "&Suite" would still keep the
    // stored roster.
    Forms::Show(RosterWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(RosterWindow()));

    QTest::mouseClick(Find<QPushButton>(FormName::Roster, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(DiaryBytes(), before);
    EXPECT_EQ(Stored(1).PlayerName[0], QStringLiteral("MOI         "));
    EXPECT_EQ(Name(0)->text(), QStringLiteral("MOI"));
    EXPECT_EQ(Name(2)->text(), QStringLiteral("JACQUES"));
    EXPECT_TRUE(Goals(2)->isEnabled());
    EXPECT_FALSE(Goals(3)->isEnabled());
    EXPECT_EQ(services_.messages.size(), 2); // the roster is not asked for again

    // A roster typed anew still replaces it.
    MatchAction("mnliste")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(RosterWindow()));
    Noma(2)->clear();
    TypeText(Noma(2), QStringLiteral("Marc"));
    QTest::mouseClick(Find<QPushButton>(FormName::Roster, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Stored(1).PlayerName[2], QStringLiteral("MARC        "));
}

// Two names that record 1 would hold equal (cut to 12 characters, in
// capitals, trimmed) are refused; names that stay apart are taken.
TEST_F(MatcheTest, RosterNamesThatRecordOneWouldHoldEqualAreRefused)
{
    OpenDiary();
    const struct {
        const char* first;
        const char* second;
        bool refused;
    } cases[] = {
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLN", true},
        {"Paul", "PAUL", true},
        {"ÿves", "Ÿves", true},
        {" Paul", "paul ", true},
        {"ABCDEFGHIJKL", "ABCDEFGHIJK", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(RosterWindow()->isVisible());
        const qsizetype shown = services_.messages.size();
        Noma(1)->clear();
        Noma(7)->clear();
        TypeText(Noma(0), QStringLiteral("moi"));
        TypeText(Noma(1), QString::fromUtf8(c.first));
        TypeText(Noma(7), QString::fromUtf8(c.second));
        QTest::keyClick(Noma(0), Qt::Key_Return);
        QApplication::processEvents();
        if (c.refused) {
            ASSERT_EQ(services_.messages.size(), shown + 1);
            EXPECT_EQ(services_.messages.last().text, QStringLiteral("Il faut écrire des noms de joueurs différents "));
            EXPECT_TRUE(DiaryBytes().isEmpty());
            Noma(0)->clear();
        } else {
            EXPECT_EQ(services_.messages.size(), shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
            EXPECT_EQ(Stored(1).PlayerName[1], QStringLiteral("ABCDEFGHIJKL"));
            EXPECT_EQ(Stored(1).PlayerName[7], QStringLiteral("ABCDEFGHIJK "));
        }
    }
}

// A diary file that cannot be read is not taken for a new diary: the user
// is told, and nothing is written over it.
TEST_F(MatcheTest, ADiaryThatCannotBeReadIsToldAndLeftAlone)
{
    const QString path = QStringLiteral("ETE.zrd");
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"dossier", [](const QString& p) { return QDir().mkdir(p); }},
        {"fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!sheet_) {
            ASSERT_NE(OpenTeams(10), nullptr);
        }
        ASSERT_TRUE(c.make(Path(path)));
        const qsizetype shown = services_.messages.size();
        OpenDiary();
        ASSERT_EQ(services_.messages.size(), shown + 1);
        EXPECT_EQ(services_.messages.last().text, QStringLiteral("Impossible de lire le fichier ETE.zrd"));
        EXPECT_EQ(services_.messages.last().title, QStringLiteral("Attention !"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_));
        EXPECT_FALSE(MatchWindow()->isVisible());
        EXPECT_TRUE(RosterWindow() == nullptr || !RosterWindow()->isVisible());
        EXPECT_FALSE(QFileInfo(Path(path)).isFile());
        // Still so on the next try; once the file is gone, a new diary.
        OpenDiary();
        EXPECT_EQ(services_.messages.size(), shown + 2);
        ASSERT_TRUE(QFile::remove(Path(path)) || QDir().rmdir(Path(path)));
        OpenDiary();
        ASSERT_EQ(services_.messages.size(), shown + 3);
        EXPECT_EQ(services_.messages.last().title, QStringLiteral("Liste des joueurs :"));
        RosterWindow()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(Path(path));
        SwitchTo(sheet_);
    }
}
