/*
 * Drives the creation of a new league through its forms, with real clicks and keystrokes. The path
 * runs from the selection form to the NewLeague name box, then to Description (points scheme, team
 * count, relegated count, titles), then to TeamList for the names, and finally to the sheet. The
 * fixture's helpers find widgets by form and object name, and the scripted services record every
 * message and play back queued answers. The tests check the bytes written to the .zrv file, the
 * one-blank .zrj file, the hidden lock file taken while a league is being created, and each
 * refusal, including one raised by a second copy of this program that holds a lock.
 */
#include "sheet/feuille3.h"
#include "store/collation.h"
#include "store/global.h"
#include "store/leaguelock.h"
#include "store/leaguesession.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "support/childtest.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>

namespace {

class NewLeagueTest : public GuiTest {
protected:
    // Shows the splash form and clicks its Command1 button. Every test that follows expects the
    // Selection form to be reachable after this.
    void ShowSelection()
    {
        Forms::Show(Forms::Touch(FormName::Splash));
        QTest::mouseClick(Find<QPushButton>(FormName::Splash, QStringLiteral("Command1")), Qt::LeftButton);
    }
    // The click lands 4 pixels from the left edge, at half the button's height, rather than at its
    // centre. A missing button fails the test with its name.
    void Click(const QString& form, const QString& name)
    {
        auto* button = Find<QAbstractButton>(form, name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // The league name box of the NewLeague form, or null once that form has been unloaded.
    QLineEdit* NameBox() { return Find<QLineEdit>(FormName::NewLeague, QStringLiteral("Text1")); }
    // "&Nouveau", then the name typed in front of ".zrv" (or over it) and OK.
    void TypeLeagueName(const QString& typed, bool overExtension = false)
    {
        // The NewLeague form is opened through boutonNouveau only when it is not already loaded.
        // After a refusal, the next name is typed into the same window.
        if (!Forms::Loaded(FormName::NewLeague))
            Click(FormName::Selection, QStringLiteral("boutonNouveau"));
        QLineEdit* box = NameBox();
        ASSERT_NE(box, nullptr);
        // With overExtension, the whole ".zrv" is replaced by the typed text. Otherwise the cursor
        // goes to the start, so that "ETE" becomes "ETE.zrv".
        if (overExtension)
            box->selectAll();
        else
            box->setCursorPosition(0);
        QTest::keyClicks(box, typed);
        Click(FormName::NewLeague, QStringLiteral("OKbton"));
    }
    // Each argument is the index of a radio button in its group; Indexed builds names such as
    // "Option2(4)". As the tests use them, team button k gives 2k + 2 teams (4 gives 10, 5 gives
    // 12, 8 gives 18), and relegated button k gives k - 8 (10 gives 2, 11 gives 3, 12 gives 4).
    void Describe(int schemeButton, int teamsButton, int relegatedButton)
    {
        const QString form = FormName::Description;
        Click(form, Indexed(QStringLiteral("Option1"), schemeButton));
        Click(form, Indexed(QStringLiteral("Option2"), teamsButton));
        Click(form, Indexed(QStringLiteral("Option3"), relegatedButton));
    }
    // Confirms the Description form, then waits until the team list is the active window. Later
    // asserts depend on focus and visibility that are only settled at that point.
    void DescriptionOk()
    {
        Click(FormName::Description, QStringLiteral("Command1"));
        QWidget* teamList = Forms::Loaded(FormName::TeamList);
        ASSERT_NE(teamList, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(teamList));
    }
    // The k-th team name box, named "Text1(k)", with k running from 1 to 18.
    QLineEdit* Name(int k) { return Find<QLineEdit>(FormName::TeamList, Indexed(QStringLiteral("Text1"), k)); }
    // Each box takes the focus before it is typed into. With first, the names can start at a later
    // slot, such as 11 for the extra teams.
    void TypeNames(const QStringList& names, int first = 1)
    {
        for (int i = 0; i < names.size(); ++i) {
            Name(first + i)->setFocus();
            TypeText(Name(first + i), names.at(i));
        }
    }
    // Command1 on the team list goes back to the Description form, which must become the active
    // window.
    void Parametres()
    {
        Click(FormName::TeamList, QStringLiteral("Command1"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::Description)));
    }
    // BoutonApres2 validates the names and, when they pass, writes the league file and opens the
    // sheet.
    void Suite() { Click(FormName::TeamList, QStringLiteral("BoutonApres2")); }
    // Hidden files are counted too, so the ".NAME.zrv.lock" file shows up in the folder listing.
    QStringList FolderFiles() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST_F(NewLeagueTest, ATwelveTeamLeagueIsWrittenByteForByteAndOpensOnTheSheet)
{
    ShowSelection();
    // Confirming the name unloads both NewLeague and Selection. It writes only a one-byte .zrj;
    // the .zrv file waits for the team list.
    TypeLeagueName(QStringLiteral("ETE"));
    EXPECT_EQ(Forms::Loaded(FormName::NewLeague), nullptr);
    EXPECT_EQ(Forms::Loaded(FormName::Selection), nullptr);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), QByteArray(" "));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrv"))));
    QWidget* description = Forms::Loaded(FormName::Description);
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->isVisible());

    // Scheme button 1 gives 3, 1 and 0 points, team button 5 gives 12 teams, and relegated button
    // 11 gives 3.
    Describe(1, 5, 11); // 3-1-0, 12 teams, 3 relegated
    const QString form = FormName::Description;
    QTest::keyClicks(Find<QLineEdit>(form, QStringLiteral("Text1")), QStringLiteral("Coupe d'essai"));
    QTest::keyClicks(Find<QLineEdit>(form, QStringLiteral("Text2")), QStringLiteral("Honneur"));
    QTest::keyClicks(Find<QLineEdit>(form, QStringLiteral("Text3")), QStringLiteral("Senior"));
    DescriptionOk();
    EXPECT_FALSE(description->isVisible());
    // Reaching the team list shows one reminder message. It asks for the user's own team to go in
    // the first box.
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text,
              QStringLiteral("Inscrivez le nom de votre équipe tout en haut dans le rectangle gris ."));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Important ! :"));
    EXPECT_EQ(Find<QLabel>(FormName::TeamList, QStringLiteral("Labeltitre"))->text(), QStringLiteral("ETE"));
    EXPECT_EQ(QApplication::focusWidget(), Name(1));
    // The height depends on the team count: 3430 twips for 12 teams and 4330 for 18, that is 150
    // twips for each extra row.
    EXPECT_EQ(FormHeightTwips(Forms::Loaded(FormName::TeamList)), 3430);

    TypeNames(TwelveTeams());
    Suite();
    EXPECT_EQ(services_.messages.size(), 1);

    // The layout is 18 name slots of 20 bytes each (360 bytes), holding the names as typed in
    // single-byte characters. Next come three 16-bit little-endian point values. Then come three
    // 25-byte fields: title, category (typed in Text3) and division (typed in Text2). Two 16-bit
    // counts close it at 441: 360 + 6 + 75 + 4 = 445.
    const QByteArray expected = Hex("56 61 69 6C 6C 61 6E 74 65") + Blanks(11)               // Vaillante
                                + Hex("41 6C 6F 75 65 74 74 65 73") + Blanks(11)             // Alouettes
                                + Hex("C9 74 6F 69 6C 65") + Blanks(14)                      // Étoile
                                + Hex("5A E8 62 72 65 73") + Blanks(14)                      // Zèbres
                                + Hex("43 61 73 74 6F 72 73") + Blanks(13)                   // Castors
                                + Hex("42 72 75 79 E8 72 65 73") + Blanks(12)                // Bruyères
                                + Hex("53 61 69 6E 74 2D 44 65 6E 69 73") + Blanks(9)        // Saint-Denis
                                + Hex("4F 6C 79 6D 70 69 63") + Blanks(13)                   // Olympic
                                + Hex("4C 69 6F 6E 73") + Blanks(15)                         // Lions
                                + Hex("48 69 72 6F 6E 64 65 6C 6C 65 73") + Blanks(9)        // Hirondelles
                                + Hex("4D 6F 75 65 74 74 65 73") + Blanks(12)                // Mouettes
                                + Hex("44 72 61 67 6F 6E 73") + Blanks(13)                   // Dragons
                                + Blanks(6 * 20)                                             // hidden slots 13..18
                                + Hex("03 00 01 00 00 00")                                   // at 360: 3, 1, 0
                                + Hex("43 6F 75 70 65 20 64 27 65 73 73 61 69") + Blanks(12) // title
                                + Hex("53 65 6E 69 6F 72") + Blanks(19)                      // category
                                + Hex("48 6F 6E 6E 65 75 72") + Blanks(18)                   // division
                                + Hex("0C 00 03 00");                                        // at 441: 12 teams, 3 down
    ASSERT_EQ(expected.size(), 445);
    // Comparing hex strings makes a failure point at the differing byte.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrv"))).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), QByteArray(" "));

    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_FALSE(Forms::Loaded(FormName::TeamList)->isVisible());
    QStringList upper;
    for (const QString& t : TwelveTeams())
        upper << t.toUpper();
    // Combo boxes 1 to 12 each list the twelve names in capitals, sorted by SortedClubList. Boxes
    // 13 to 18 stay empty.
    for (int i = 1; i <= 18; ++i) {
        auto* club = Find<QComboBox>(FormName::Sheet, Indexed(QStringLiteral("club"), i));
        QStringList entries;
        for (int e = 0; e < club->count(); ++e)
            entries << club->itemText(e);
        EXPECT_EQ(entries, i <= 12 ? SortedClubList(upper) : QStringList()) << i;
    }
    EXPECT_EQ(FormHeightTwips(sheet), 3953);
    EXPECT_EQ(League().CurrentDay, 1);
    auto* menu = sheet->findChild<QAction*>(QStringLiteral("mnequipe"));
    // The menu names the team typed first (Vaillante), not the first one in sorted order
    // (Alouettes).
    EXPECT_EQ(menu->text(), QStringLiteral("Détails du matche de VAILLANTE"));
}

TEST_F(NewLeagueTest, BadNamesAreRefusedAndTheBoxIsReset)
{
    ShowSelection();
    const QStringList before = FolderFiles();
    struct Case {
        const char* typed;
        const char* message;
    };
    // A capital extension, a missing extension, a forbidden character, and a name of dots that
    // ends in ".zrv" are each refused. Their messages are shown verbatim.
    const Case cases[] = {
        {"ETE.ZRV", "il faut écrire   .zrv \n\rà la fin du nom de championnat"},
        {"ETE", "il faut écrire   .zrv \n\rà la fin du nom de championnat"},
        {"a/b.zrv", "Le nom du championnat ne doit contenir aucun des caractères\r\n/ \\ : * ? \" < > |"},
        {"a:b*?.zrv", "Le nom du championnat ne doit contenir aucun des caractères\r\n/ \\ : * ? \" < > |"},
        {"..zrv", "Le nom du championnat ne doit contenir aucun des caractères\r\n/ \\ : * ? \" < > |"},
    };
    for (const Case& c : cases) {
        services_.messages.clear();
        // true makes each typed name replace the whole box, including the ".zrv" the previous
        // refusal put back.
        TypeLeagueName(QString::fromUtf8(c.typed), true);
        ASSERT_EQ(services_.messages.size(), 1) << c.typed;
        EXPECT_EQ(services_.messages[0].text, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
        EXPECT_EQ(services_.messages[0].icon, Services::Icon::Information);
        ASSERT_NE(NameBox(), nullptr) << c.typed;
        // After a refusal the box goes back to just ".zrv", and no league file name is recorded.
        EXPECT_EQ(NameBox()->text(), QStringLiteral(".zrv")) << c.typed;
        EXPECT_EQ(League().LeagueFileName, QString()) << c.typed;
    }
    // A refused name creates no file at all, not even the .zrj.
    EXPECT_EQ(FolderFiles(), before);
    // The box takes 12 characters at most.
    NameBox()->clear();
    // The box keeps the first 12 characters and drops the rest.
    QTest::keyClicks(NameBox(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(NameBox()->text(), QStringLiteral("ABCDEFGHIJKL"));
    // annuleBton unloads the NewLeague form and brings the Selection form back. The events are
    // processed before both are checked.
    Click(FormName::NewLeague, QStringLiteral("annuleBton"));
    QApplication::processEvents();
    EXPECT_EQ(Forms::Loaded(FormName::NewLeague), nullptr);
    EXPECT_TRUE(Forms::Loaded(FormName::Selection)->isVisible());
    EXPECT_EQ(FolderFiles(), before);
}

TEST_F(NewLeagueTest, AnExistingLeagueNameIsRefusedAndItsFilesAreUntouched)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    // An existing league, its match-day file and a 592-byte diary are set up so that each can be
    // checked untouched after the refusal.
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 3, MakeDay(QStringLiteral("01/01/2026"), {1, 2}, {}));
    QFile diary(Path(QStringLiteral("ETE.zrd")));
    ASSERT_TRUE(diary.open(QIODevice::WriteOnly));
    diary.write(QByteArray(592, 'd'));
    diary.close();
    const QByteArray league = FileBytes(Path(QStringLiteral("ETE.zrv")));
    const QByteArray days = FileBytes(Path(QStringLiteral("ETE.zrj")));

    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text,
              QStringLiteral("Un championnat porte déjà ce nom.\r\nChoisissez un autre nom."));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    ASSERT_NE(NameBox(), nullptr);
    // Unlike a badly formed name, a taken name stays in the box as typed, extension included.
    EXPECT_EQ(NameBox()->text(), QStringLiteral("ETE.zrv"));
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrv"))), league);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), days);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrd"))), QByteArray(592, 'd'));
    EXPECT_FALSE(Forms::Loaded(FormName::Description) && Forms::Loaded(FormName::Description)->isVisible());
}

// Run by the test below in a second program: starts creating ETE.zrv in the
// folder its parent gives, as a program between "OK" and "&Suite" does (only
// the match-day file and the lock show it), says so and waits to be killed.
TEST(NewLeagueElsewhere, DISABLED_CreatesTheLeagueUntilKilled)
{
    // The parent passes the shared folder through this environment variable. The test refuses to
    // run without it.
    const QString shared = qEnvironmentVariable("ZORVANE_TEST_SHARED_FOLDER");
    ASSERT_FALSE(shared.isEmpty());
    QDir::setCurrent(shared);
    // BeginCreation takes the league's lock and writes the match-day file. The parent checks both.
    ASSERT_EQ(LeagueSession::Get().BeginCreation(QStringLiteral("ETE.zrv")), LeagueSession::CreationResult::Begun);
    // The "held" file is created only after the lock is taken, so the parent can wait for it as
    // its signal.
    QFile held(QStringLiteral("held"));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.close();
    // Sleeps well past the parent's wait, so the lock stays held until the parent kills this
    // process.
    QThread::sleep(120);
}

TEST_F(NewLeagueTest, ALeagueAnotherProgramIsCreatingIsRefusedUntilThatProgramIsGone)
{
    // The variable is set just before start and removed right after, so only the child receives
    // the folder.
    qputenv("ZORVANE_TEST_SHARED_FOLDER", dir_.path().toLocal8Bit());
    QProcess other;
    // Runs this same test program again with only the disabled helper test selected.
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=NewLeagueElsewhere.DISABLED_CreatesTheLeagueUntilKilled")});
    qunsetenv("ZORVANE_TEST_SHARED_FOLDER");
    ASSERT_TRUE(other.waitForStarted());
    // Polls for the child's signal: at most 3000 tries of 20 ms, or 60 seconds.
    for (int waited = 0; !QFile::exists(Path(QStringLiteral("held"))) && waited < 3000; ++waited)
        QThread::msleep(20);
    // If the signal never comes, the child's output is printed to explain why.
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral("held")))) << other.readAll().toStdString();
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral(".ETE.zrv.lock"))));

    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    ASSERT_EQ(services_.messages.size(), 1);
    const QStringList lines = services_.messages[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    // The first line names the holding program by its file name and says it runs on this machine.
    EXPECT_EQ(lines[0], QStringLiteral("Ce championnat est déjà ouvert par %1 sur cette machine : ETE.zrv")
                            .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    EXPECT_TRUE(
        lines[1].startsWith(QStringLiteral("Il est tenu par ")) &&
        lines[1].contains(QStringLiteral(" (processus %1) sur cette machine depuis le ").arg(other.processId())))
        << lines[1].toStdString();
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    // A program running here is not asked to be taken over.
    EXPECT_EQ(services_.messages[0].buttons, ScriptedServices::Buttons::Ok);
    // The window stays with the name, the creation has not started.
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_TRUE(NameBox()->isVisible());
    EXPECT_EQ(NameBox()->text(), QStringLiteral("ETE.zrv"));
    EXPECT_FALSE(Forms::Loaded(FormName::Description) && Forms::Loaded(FormName::Description)->isVisible());
    const QString league = QFileInfo(Path(QStringLiteral("ETE.zrv"))).absoluteFilePath();
    // The refused attempt must not leave this session holding the league.
    EXPECT_NE(LeagueSession::Get().LockedLeague(), league);
    // The single blank in the .zrj file comes from the child's BeginCreation, not from this
    // program.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), QByteArray(" "));

    // The other program gone (killed: its lock stays behind), the same name
    // starts this program's creation, and "&Retour" gives the league up.
    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    // The child's lock file is still there after the kill.
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral(".ETE.zrv.lock"))));
    // The same name is confirmed again. The stale lock of the dead process is taken without a new
    // message (the count stays at 1).
    Click(FormName::NewLeague, QStringLiteral("OKbton"));
    EXPECT_EQ(services_.messages.size(), 1);
    DescriptionOk();
    EXPECT_EQ(LeagueSession::Get().LockedLeague(), league);
    // A separate LeagueLock sees the league as held elsewhere while this session holds it.
    LeagueLock third;
    EXPECT_EQ(third.Take(Path(QStringLiteral("ETE.zrv"))), LeagueLock::Result::HeldElsewhere);
    // "&Retour" gives the league up: the lock file is deleted, and the separate lock can then take
    // it.
    Click(FormName::TeamList, QStringLiteral("boutonAvant2"));
    EXPECT_TRUE(LeagueSession::Get().LockedLeague().isEmpty());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".ETE.zrv.lock"))));
    EXPECT_EQ(third.Take(Path(QStringLiteral("ETE.zrv"))), LeagueLock::Result::Taken);
}

// A new league whose name another machine's program holds (it is creating
// it in a shared folder, or was, and that machine is off): "Non" leaves the
// name in its box and nothing begun, "Oui" begins the creation under this
// program's lock.
TEST_F(NewLeagueTest, ANameAnotherMachineHoldsIsBegunOnlyWhenTheUserSaysYes)
{
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    // A lock file written as by another machine's program, in the line form the message reads
    // back: process 4242, user zorvane, machine autre-pc.
    const QByteArray foreign("4242\nzorvane\nautre-pc\n0123456789abcdef0123456789abcdef\nboot\n");
    {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(foreign);
    }
    ShowSelection();
    // Queues "No" as the answer to the question that the foreign lock raises.
    services_.answers = {ScriptedServices::Answer::No};
    TypeLeagueName(QStringLiteral("ETE"));
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].buttons, ScriptedServices::Buttons::YesNo);
    EXPECT_TRUE(services_.messages[0].text.startsWith(
        QStringLiteral("Ce championnat est déjà ouvert par Zorvane sur la machine autre-pc : ETE.zrv\r\n"
                       "Il est tenu par zorvane (processus 4242) sur la machine autre-pc depuis le ")))
        << services_.messages[0].text.toStdString();
    EXPECT_TRUE(services_.messages[0].text.endsWith(QStringLiteral("\r\nOuvrir quand même ce championnat ?")));
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_TRUE(NameBox()->isVisible());
    EXPECT_FALSE(Forms::Loaded(FormName::Description) && Forms::Loaded(FormName::Description)->isVisible());
    // Answering No begins nothing: no .zrj file, no held league, and the foreign lock is left byte
    // for byte.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrj"))));
    EXPECT_TRUE(LeagueSession::Get().LockedLeague().isEmpty());
    EXPECT_EQ(FileBytes(lockPath), foreign);

    services_.answers = {ScriptedServices::Answer::Yes};
    Click(FormName::NewLeague, QStringLiteral("OKbton"));
    // Confirming again asks the question a second time, and the queued Yes is taken.
    EXPECT_EQ(services_.messages.size(), 2);
    DescriptionOk();
    EXPECT_EQ(LeagueSession::Get().LockedLeague(), QFileInfo(Path(QStringLiteral("ETE.zrv"))).absoluteFilePath());
    // The lock is rewritten with this process's id on its first line.
    EXPECT_TRUE(FileBytes(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), QByteArray(" "));
    Click(FormName::TeamList, QStringLiteral("boutonAvant2"));
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST_F(NewLeagueTest, ExtensionAloneIsAccepted)
{
    ShowSelection();
    // An empty stem leaves just ".zrv", which is accepted: the files become ".zrv" and ".zrj", and
    // the title label is empty.
    TypeLeagueName(QString());
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_EQ(League().LeagueFileName, QStringLiteral(".zrv"));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral(".zrj"))));
    EXPECT_EQ(Find<QLabel>(FormName::TeamList, QStringLiteral("Labeltitre"))->text(), QString());
    // Hides the Description form the test leaves open.
    Forms::Loaded(FormName::Description)->hide();
}

TEST_F(NewLeagueTest, TeamNamesMustAllBeThereAndAllDifferent)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    struct Case {
        QStringList names;
        const char* message;
    };
    // "Paris" and " PARIS " count as the same team once the blanks and the case are ignored.
    QStringList samePlace = TeamsOf(10);
    samePlace[3] = QStringLiteral("Paris");
    samePlace[7] = QStringLiteral(" PARIS ");
    QStringList missing = TeamsOf(10);
    // An empty tenth name gets the "toutes les équipes" message.
    missing[9] = QString();
    QStringList blanks = TeamsOf(10);
    // Names made only of blanks get the "différentes" message, not the one for a missing name.
    blanks[2] = QStringLiteral("   ");
    blanks[5] = QStringLiteral(" ");
    const Case cases[] = {
        {samePlace, "Il faut écrire le nom des équipes\r\n   et toutes différentes ."},
        {missing, "Il faut écrire le nom de toutes les équipes\r\n"},
        {blanks, "Il faut écrire le nom des équipes\r\n   et toutes différentes ."},
    };
    for (const Case& c : cases) {
        // Every box is emptied before each case, so no name is carried over from the previous one.
        for (int k = 1; k <= 10; ++k)
            Name(k)->clear();
        TypeNames(c.names);
        services_.messages.clear();
        Suite();
        ASSERT_EQ(services_.messages.size(), 1);
        EXPECT_EQ(services_.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
        // After a refusal the focus returns to the first name box, and the league file is still
        // not written.
        EXPECT_EQ(QApplication::focusWidget(), Name(1));
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrv"))));
        EXPECT_EQ(Name(4)->text(), c.names[3]); // the boxes keep their texts
    }
}

TEST_F(NewLeagueTest, NameBoxesRefuseWhatTheFileCannotHold)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    auto* title = Find<QLineEdit>(FormName::Description, QStringLiteral("Text1"));
    // Ω is dropped from the title because the file cannot hold it, while € is kept.
    TypeText(title, QStringLiteral("Coupe Ω€"));
    EXPECT_EQ(title->text(), QStringLiteral("Coupe €"));
    DescriptionOk();
    Name(2)->setFocus();
    // A team name box keeps 15 characters here and drops Ω.
    TypeText(Name(2), QStringLiteral("RéΩussite du Grand Est"));
    EXPECT_EQ(Name(2)->text(), QStringLiteral("Réussite du Gra")); // 15 characters, no Ω
}

TEST_F(NewLeagueTest, ChangingTheTeamCountThroughParametres)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    TypeNames(TeamsOf(10));
    Parametres();
    QWidget* teamList = Forms::Loaded(FormName::TeamList);
    EXPECT_FALSE(teamList->isVisible());
    // Scheme button 0 with team button 8 gives 18 teams.
    Describe(0, 8, 9); // 18 teams
    DescriptionOk();
    // The reminder message appears again each time the team list is reached.
    EXPECT_EQ(services_.messages.size(), 2); // the message comes each time
    for (int k = 1; k <= 18; ++k)
        EXPECT_TRUE(Name(k)->isVisibleTo(teamList)) << k;
    EXPECT_EQ(Name(11)->text(), QString());
    EXPECT_EQ(FormHeightTwips(teamList), 4330);
    // With 18 teams, slots 11 to 18 are empty, so Suite refuses.
    Suite();
    EXPECT_EQ(services_.messages.last().text, QStringLiteral("Il faut écrire le nom de toutes les équipes\r\n"));

    const QStringList more = {QStringLiteral("Equipe K"), QStringLiteral("Equipe L"), QStringLiteral("Equipe M"),
                              QStringLiteral("Equipe N"), QStringLiteral("Equipe O"), QStringLiteral("Equipe P"),
                              QStringLiteral("Equipe Q"), QStringLiteral("Equipe R")};
    TypeNames(more, 11);
    Parametres();
    // Back to 12 teams with 4 relegated; slots 13 to 18 are hidden but keep their texts.
    Describe(0, 5, 12); // back to 12 teams, 4 relegated
    DescriptionOk();
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(Name(k)->isVisibleTo(teamList), k <= 12) << k;
    EXPECT_EQ(FormHeightTwips(teamList), 3430);
    Suite();
    const LeagueRecord written = DecodeLeague(FileBytes(Path(QStringLiteral("ETE.zrv"))));
    EXPECT_EQ(written.TeamCount, 12);
    EXPECT_EQ(written.RelegatedCount, 4);
    EXPECT_EQ(written.WinPoints, 4);
    // The hidden slots 13 to 18 are still written to the file with their names, even though the
    // league has 12 teams.
    EXPECT_EQ(written.Names(13).trimmed(), QStringLiteral("Equipe M"));
    EXPECT_EQ(written.Names(18).trimmed(), QStringLiteral("Equipe R"));
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // The sheet lists only the 12 teams that count.
    EXPECT_EQ(Find<QComboBox>(FormName::Sheet, QStringLiteral("club(1)"))->count(), 12);
}

TEST_F(NewLeagueTest, RetourAbandonsTheCreation)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    TypeNames(TeamsOf(3));
    // boutonAvant2 ("&Retour") abandons the creation. No .zrv is written, and the .zrj keeps its
    // single blank.
    Click(FormName::TeamList, QStringLiteral("boutonAvant2"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrv"))));
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ETE.zrj"))), QByteArray(" "));
    // All 18 name boxes are cleared, not only the 3 that were typed.
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(Name(k)->text(), QString()) << k;
    EXPECT_FALSE(Forms::Loaded(FormName::TeamList)->isVisible());
    QWidget* selection = Forms::Loaded(FormName::Selection);
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->isVisible());
    // Loaded afresh: no file chosen.
    services_.messages.clear();
    // The Selection form is loaded afresh with no file chosen, so going on is refused with a
    // message.
    Click(FormName::Selection, QStringLiteral("boutonAprès1"));
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Aucun championnat n'a été sélectionné ! "));
}

TEST_F(NewLeagueTest, ASecondCreationStartsFromTheDefaults)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    // These choices and the title must not carry over into the next creation.
    Describe(3, 8, 12);
    QTest::keyClicks(Find<QLineEdit>(FormName::Description, QStringLiteral("Text1")), QStringLiteral("Premier"));
    DescriptionOk();
    Click(FormName::TeamList, QStringLiteral("boutonAvant2"));

    TypeLeagueName(QStringLiteral("HIVER"));
    const QString form = FormName::Description;
    // The defaults are team button 4 (10 teams), scheme button 0 (4, 2 and 1 points) and relegated
    // button 10 (2 relegated).
    EXPECT_TRUE(Find<QRadioButton>(form, QStringLiteral("Option2(4)"))->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(form, QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(form, QStringLiteral("Option3(10)"))->isChecked());
    EXPECT_EQ(Find<QLineEdit>(form, QStringLiteral("Text1"))->text(), QString());
    const LeagueState& s = League();
    EXPECT_EQ(s.Record.TeamCount, 10);
    EXPECT_EQ(s.Record.WinPoints, 4);
    EXPECT_EQ(s.Record.DrawPoints, 2);
    EXPECT_EQ(s.Record.LossPoints, 1);
    EXPECT_EQ(s.Record.RelegatedCount, 2);
    Forms::Loaded(form)->hide();
}

TEST_F(NewLeagueTest, ADayTypedInANewLeagueIsThereAfterReopening)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    TypeNames(TeamsOf(10));
    Suite();
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    auto* club1 = Find<QComboBox>(FormName::Sheet, QStringLiteral("club(1)"));
    auto* club2 = Find<QComboBox>(FormName::Sheet, QStringLiteral("club(2)"));
    // In the sorted list of Equipe A to J, index 3 is EQUIPE D and index 8 is EQUIPE I.
    club1->setCurrentIndex(3);
    club2->setCurrentIndex(8);
    auto* score1 = Find<QLineEdit>(FormName::Sheet, QStringLiteral("score(1)"));
    score1->setFocus();
    QTest::keyClicks(score1, QStringLiteral("4"));
    // F12 saves the day that is on the sheet.
    QTest::keyClick(sheet, Qt::Key_F12);

    // A new run of the program.
    Forms::UnloadAll();
    League() = LeagueState{};
    ShowSelection();
    ClickFile(QStringLiteral("ETE.zrv"), true);
    sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(Find<QComboBox>(FormName::Sheet, QStringLiteral("club(1)"))->currentText().trimmed(),
              QStringLiteral("EQUIPE D"));
    EXPECT_EQ(Find<QComboBox>(FormName::Sheet, QStringLiteral("club(2)"))->currentText().trimmed(),
              QStringLiteral("EQUIPE I"));
    // The score comes back as stored, padded to two characters.
    EXPECT_EQ(Find<QLineEdit>(FormName::Sheet, QStringLiteral("score(1)"))->text(), QStringLiteral("4 "));
    EXPECT_EQ(League().Record.WinPoints, 4);
}

TEST_F(NewLeagueTest, ALeagueFileThatCannotBeWrittenIsNotOpened)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    TypeNames(TeamsOf(10));
    // A folder with the league file's name makes the write fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ETE.zrv")));
    services_.messages.clear();
    Suite();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrv"));
    EXPECT_TRUE(Forms::Loaded(FormName::TeamList)->isVisible());
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    EXPECT_FALSE(sheet && sheet->isVisible());
    // After the failure the team list stays up with its names, and the sheet does not open.
    EXPECT_EQ(Name(1)->text(), QStringLiteral("Equipe A"));
}

// The first day of a new league: the match-day file holds one blank byte,
// which must neither show in the date box nor push the typed date aside.
TEST_F(NewLeagueTest, TheFirstDateOfANewLeagueIsSavedAsTyped)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    TypeNames(TeamsOf(10));
    Suite();
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    auto* date = Find<QLineEdit>(FormName::Sheet, QStringLiteral("DateText"));
    // The one blank byte in the .zrj file must not show up in the date box.
    EXPECT_EQ(date->text(), QString());
    date->setFocus();
    QTest::keyClicks(date, QStringLiteral("06/09/2026"));
    QTest::keyClick(sheet, Qt::Key_F12);
    // Only the first day record is decoded, and it must hold the date exactly as typed.
    EXPECT_EQ(DecodeDay(FileBytes(Path(QStringLiteral("ETE.zrj"))).left(kDayRecordSize)).Date,
              QStringLiteral("06/09/2026"));
}

// Names that sort differently as typed and as stored (padded with blanks)
// must give the same club order on creation and on reopening, or every
// stored index names the wrong team.
TEST_F(NewLeagueTest, TheClubOrderIsTheSameWhenTheLeagueIsReopened)
{
    // Each pair sorts differently as typed and as stored padded with blanks.
    const QList<QStringList> cases = {
        {QStringLiteral("ST-"), QStringLiteral("ST")},
        {QStringLiteral("A'"), QStringLiteral("A")},
    };
    for (const QStringList& pair : cases) {
        ShowSelection();
        TypeLeagueName(QStringLiteral("ETE"));
        DescriptionOk();
        QStringList names = TeamsOf(10);
        names[3] = pair.at(0);
        names[4] = pair.at(1);
        TypeNames(names);
        Suite();
        QWidget* sheet = Forms::Loaded(FormName::Sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        auto* club = Find<QComboBox>(FormName::Sheet, QStringLiteral("club(1)"));
        QStringList created;
        for (int e = 0; e < club->count(); ++e)
            created << club->itemText(e).trimmed();

        // No scripted answers are queued before F6 leaves the sheet.
        services_.answers = {};
        // F6 leaves the sheet for the Selection form, from which the league is reopened.
        QTest::keyClick(sheet, Qt::Key_F6);
        QWidget* selection = Forms::Loaded(FormName::Selection);
        ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
        ClickFile(QStringLiteral("ETE.zrv"), true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        QStringList reopened;
        for (int e = 0; e < club->count(); ++e)
            reopened << club->itemText(e).trimmed();
        EXPECT_EQ(reopened, created) << pair.join(QLatin1Char('/')).toStdString();
        // The sample writer and the reports sort with the same function.
        EXPECT_EQ(ClubListOf(DecodeLeague(FileBytes(Path(QStringLiteral("ETE.zrv"))))).size(), 10);
        QStringList stored;
        for (const QString& e : ClubListOf(DecodeLeague(FileBytes(Path(QStringLiteral("ETE.zrv"))))))
            stored << e.trimmed();
        EXPECT_EQ(stored, created);

        // Clears the forms, the session's lock, the state and the files, so the next pair starts
        // from an empty folder.
        Forms::UnloadAll();
        LeagueSession::Get().Close();
        League() = LeagueState{};
        for (const QString& f : FolderFiles())
            QFile::remove(Path(f));
    }
}

TEST_F(NewLeagueTest, ASecondLeagueWithMoreTeamsShowsAllItsNameBoxes)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    // The first league hides boxes 11 to 18. The second one must show them again.
    DescriptionOk(); // 10 teams: boxes 11..18 hidden
    TypeNames(TeamsOf(10));
    Suite();
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::Selection)));

    TypeLeagueName(QStringLiteral("HIVER"));
    // Scheme button 0, team button 8 and relegated button 10 give 18 teams with 2 relegated.
    Describe(0, 8, 10); // 18 teams
    DescriptionOk();
    QWidget* teamList = Forms::Loaded(FormName::TeamList);
    for (int k = 1; k <= 18; ++k)
        EXPECT_TRUE(Name(k)->isVisibleTo(teamList)) << k;
    TypeNames(TeamsOf(18));
    const int before = services_.messages.size();
    Suite();
    EXPECT_EQ(services_.messages.size(), before); // no "Il faut écrire le nom de toutes les équipes"
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(DecodeLeague(FileBytes(Path(QStringLiteral("HIVER.zrv")))).TeamCount, 18);
}

TEST_F(NewLeagueTest, ARefusedNameLeavesTheOpenLeaguesRulesAlone)
{
    // The open league uses 12 teams, 3, 1 and 0 points, and 3 relegated, which are the values
    // checked after each refused name.
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(12), 3, 1, 0, 3));
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::Selection)));
    const struct {
        const char* typed;
        bool over;
    } refused[] = {{"ETE", false}, {"sans extension", true}, {"a/b", false}};
    for (const auto& r : refused) {
        TypeLeagueName(QString::fromUtf8(r.typed), r.over);
        EXPECT_EQ(League().Record.TeamCount, 12) << r.typed;
        EXPECT_EQ(League().Record.WinPoints, 3) << r.typed;
        EXPECT_EQ(League().Record.DrawPoints, 1) << r.typed;
        EXPECT_EQ(League().Record.LossPoints, 0) << r.typed;
        EXPECT_EQ(League().Record.RelegatedCount, 3) << r.typed;
        // Puts ".zrv" back so that the next typed name starts from the same box.
        NameBox()->setText(QStringLiteral(".zrv"));
    }
    Click(FormName::NewLeague, QStringLiteral("annuleBton"));
}

TEST_F(NewLeagueTest, LeaguesWithCapitalExtensionsAreListedAndFindTheirDays)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.ZRV")), MakeLeague(TeamsOf(10)));
    WriteDayFile(Path(QStringLiteral("ETE.ZRJ")), 1,
                 MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("3 "), QStringLiteral("1 ")}));
    WriteLeagueFile(Path(QStringLiteral("PRINTEMPS.Zrv")), MakeLeague(TeamsOf(12)));
    ShowSelection();
    auto* files = Find<QListWidget>(FormName::Selection, QStringLiteral("File1"));
    QStringList listed;
    for (int i = 0; i < files->count(); ++i)
        listed << files->item(i)->text();
    // Extensions in capitals or mixed case are listed as they are written on disk.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("ETE.ZRV"), QStringLiteral("PRINTEMPS.Zrv")}));

    ClickFile(QStringLiteral("ETE.ZRV"), true);
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(Find<QLineEdit>(FormName::Sheet, QStringLiteral("score(1)"))->text(), QStringLiteral("3 "));
    EXPECT_EQ(Find<QLineEdit>(FormName::Sheet, QStringLiteral("DateText"))->text(), QStringLiteral("01/09/2026"));
    // Saving goes to the same file; no lower-case twin appears.
    Find<QLineEdit>(FormName::Sheet, QStringLiteral("score(1)"))->setText(QStringLiteral("5"));
    QTest::keyClick(sheet, Qt::Key_F12);
    // Saving writes into ETE.ZRJ, the file it was read from.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrj"))));
    EXPECT_EQ(DecodeDay(FileBytes(Path(QStringLiteral("ETE.ZRJ")))).Scores(1), QStringLiteral("5 "));
    // A league without a match-day file gets the lower-case name.
    EXPECT_EQ(DayFileNameOf(QStringLiteral("PRINTEMPS.Zrv")), QStringLiteral("PRINTEMPS.zrj"));
    EXPECT_EQ(DiaryFileNameOf(QStringLiteral("ETE.ZRV")), QStringLiteral("ETE.zrd"));
    // A new league cannot take the name of one that differs only by case.
    QTest::keyClick(sheet, Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::Selection)));
    // "ete" is refused because ETE.ZRV exists, which shows that names are compared without regard
    // to case.
    TypeLeagueName(QStringLiteral("ete"));
    ASSERT_FALSE(services_.messages.isEmpty());
    EXPECT_EQ(services_.messages.last().text,
              QStringLiteral("Un championnat porte déjà ce nom.\r\nChoisissez un autre nom."));
    Click(FormName::NewLeague, QStringLiteral("annuleBton"));
}

TEST_F(NewLeagueTest, NamesEqualOnceInCapitalsAreRefused)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    QStringList names = TeamsOf(10);
    // "ÿ" and "Ÿ" become the same name in capitals, so they are refused as duplicates.
    names[1] = QStringLiteral("ÿ");
    names[2] = QStringLiteral("Ÿ");
    TypeNames(names);
    services_.messages.clear();
    Suite();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text,
              QStringLiteral("Il faut écrire le nom des équipes\r\n   et toutes différentes ."));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrv"))));
    // "µ" keeps its form in capitals, so it differs from "?" and "M".
    Name(2)->setText(QStringLiteral("µ"));
    Name(3)->setText(QStringLiteral("?"));
    Suite();
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("ETE.zrv"))));
}

TEST_F(NewLeagueTest, LeagueNamesHoldOnlyWhatTheFilesCan)
{
    ShowSelection();
    const QStringList refused = {
        QStringLiteral("A\u0085B"), QStringLiteral("A\u009BB"), QStringLiteral("\u202Eabc"), QStringLiteral("a\u2215b"),
        QStringLiteral(" "),        QStringLiteral(" ETE"),     QStringLiteral("ETE "),      QStringLiteral("\u4E2D"),
    };
    for (const QString& stem : refused) {
        services_.messages.clear();
        if (!Forms::Loaded(FormName::NewLeague))
            Click(FormName::Selection, QStringLiteral("boutonNouveau"));
        // The name is set directly, bypassing the box's 12-character limit on typing.
        NameBox()->setText(stem + QStringLiteral(".zrv"));
        Click(FormName::NewLeague, QStringLiteral("OKbton"));
        ASSERT_EQ(services_.messages.size(), 1) << stem.toStdString();
        EXPECT_TRUE(services_.messages[0].text.startsWith(
            QStringLiteral("Le nom du championnat ne doit contenir aucun des caractères")))
            << stem.toStdString();
    }
    // None of the refused names wrote a file.
    EXPECT_EQ(FolderFiles(), QStringList());
    // An accented letter and a hyphen are accepted.
    NameBox()->setText(QStringLiteral("Été-1.zrv"));
    Click(FormName::NewLeague, QStringLiteral("OKbton"));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Été-1.zrj"))));
}

// The league file cannot grow past a size limit: the creation says so, stays
// on the team list with every name typed, writes nothing, and goes on once
// the system lets it.
TEST_F(NewLeagueTest, DISABLED_ALeagueCreatedUnderAFileSizeLimit)
{
    ShowSelection();
    TypeLeagueName(QStringLiteral("ETE"));
    DescriptionOk();
    TypeNames(TeamsOf(10));
    const QStringList before = FolderFiles();
    services_.messages.clear();
    // A limit of 200 bytes is below the 445 bytes the league file needs.
    LimitFileSize(200);
    Suite();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrv"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    EXPECT_TRUE(Forms::Loaded(FormName::TeamList)->isVisible());
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    EXPECT_FALSE(sheet && sheet->isVisible());
    EXPECT_EQ(Name(1)->text(), QStringLiteral("Equipe A"));
    EXPECT_EQ(Name(10)->text(), QStringLiteral("Equipe J"));
    // The failed write leaves the folder exactly as it was.
    EXPECT_EQ(FolderFiles(), before);

    // Once the limit is raised to 1 MiB, the same Suite succeeds without any new message.
    LimitFileSize(1 << 20);
    Suite();
    EXPECT_EQ(services_.messages.size(), 1);
    sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(CheckLeagueFile(Path(QStringLiteral("ETE.zrv"))), LeagueFileCheck::Valid);
}

TEST(NewLeagueFaults, ALeagueFileRefusedByTheSystemIsToldAndNothingWritten)
{
    // The disabled size-limit test is reached only through ChildTestPasses, by its full name.
    EXPECT_TRUE(ChildTestPasses("NewLeagueTest.DISABLED_ALeagueCreatedUnderAFileSizeLimit"));
}
