/*
 * Drives the league selection window through its widgets and checks what each path leaves behind.
 * The splash's "Command1" button leads to the selection window. Its file list "File1", folder list
 * "Dir1" and "boutonAprès1" button then open a league on the sheet, or refuse it with a message.
 * Each test writes league files into the fixture folder dir_, clicks through, and inspects
 * Forms::Loaded, League(), the files on disk and services_.messages, where each message's text,
 * title, buttons and icon are recorded. services_.folder and services_.sample decide where the
 * leagues' folder is made and what it starts with.
 */
#include "app/register_forms.h"
#include "setup/folderbrowser.h"
#include "sheet/feuille3.h"
#include "store/collation.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace {

class SelectionTest : public GuiTest {
protected:
    // Touching and showing the splash, then clicking its "Command1" button, is the way into the
    // selection window, so tests that need the selection call this first.
    void ShowSelection()
    {
        Forms::Show(Forms::Touch(FormName::Splash));
        QTest::mouseClick(Find<QPushButton>(FormName::Splash, QStringLiteral("Command1")), Qt::LeftButton);
    }
    // Regular and hidden files only, without subfolders, so a test can compare the folder before
    // and after an action and prove that no file, such as a .zrv's .zrj, was created.
    QStringList FolderFiles() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST_F(SelectionTest, SplashOkLeadsToTheSelectionWindow)
{
    Forms::Show(Forms::Touch(FormName::Splash));
    QWidget* code = Forms::Loaded(FormName::Splash);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->windowTitle(), QStringLiteral("Zorvane"));
    EXPECT_EQ(Find<QLabel>(FormName::Splash, QStringLiteral("Label2"))->text(),
              QStringLiteral("Logiciel de gestion de championnats ."));
    // Enter presses the default button.
    QTest::keyClick(code, Qt::Key_Return);
    // Lets the events queued by the key press run before the test checks which windows are loaded.
    QApplication::processEvents();
    QWidget* selection = Forms::Loaded(FormName::Selection);
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(selection->windowTitle(), QStringLiteral("Saisie du championnat"));
    // The splash is unloaded, not merely hidden, once the selection window is up.
    EXPECT_EQ(Forms::Loaded(FormName::Splash), nullptr);
    // The selection window lists the league files of the program's folder.
    EXPECT_EQ(QDir::currentPath(), QDir(dir_.path()).canonicalPath());
}

TEST_F(SelectionTest, StartingTheProgramShowsTheSplashAndKeepsItRunningWithoutWindows)
{
    const QString name = QCoreApplication::applicationName();
    const QString desktop = QGuiApplication::desktopFileName();
    // Set to true first, so the false expected below can only come from StartProgram.
    QApplication::setQuitOnLastWindowClosed(true);
    QWidget* first = StartProgram();
    EXPECT_EQ(first, Forms::Loaded(FormName::Splash));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zorvane"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.zorvane.Zorvane"));
    // Windows are hidden, not closed: hiding the last one must not end it.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    // StartProgram changed both values; they are restored so later tests see the ones they started
    // with.
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(desktop);
}

TEST_F(SelectionTest, SuiteOrEscapeWithoutAFileSaysNothingWasChosen)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TwelveTeams()));
    ShowSelection();
    QWidget* selection = Forms::Loaded(FormName::Selection);
    // With no file chosen, the button click and then Escape each give the same warning, so exactly
    // two messages are recorded and the sheet never loads.
    QTest::mouseClick(Find<QPushButton>(FormName::Selection, QStringLiteral("boutonAprès1")), Qt::LeftButton);
    QTest::keyClick(selection, Qt::Key_Escape);
    ASSERT_EQ(services_.messages.size(), 2);
    for (const auto& m : services_.messages) {
        EXPECT_EQ(m.text, QStringLiteral("Aucun championnat n'a été sélectionné ! "));
        EXPECT_EQ(m.title, QStringLiteral(" Attention !"));
        EXPECT_EQ(m.buttons, Services::Buttons::Ok);
        EXPECT_EQ(m.icon, Services::Icon::None);
    }
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(Forms::Loaded(FormName::Sheet), nullptr);
}

TEST_F(SelectionTest, DoubleClickOpensATwelveTeamLeagueOnDayOne)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TwelveTeams(), 3, 1, 0, 3));
    // Set to 9 before opening, so the 1 checked below shows that opening a league starts it on day
    // one.
    League().CurrentDay = 9;
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(Forms::Loaded(FormName::Selection)->isVisible());
    EXPECT_EQ(League().LeagueFileName, QStringLiteral("ETE.zrv"));
    EXPECT_EQ(League().Record.TeamCount, 12);
    EXPECT_EQ(League().Record.RelegatedCount, 3);
    EXPECT_EQ(League().CurrentDay, 1);
    // Twelve teams give 3953 twips; the fourteen-team test below expects 4311, so the sheet's
    // height follows the team count.
    EXPECT_EQ(FormHeightTwips(sheet), 3953);

    QStringList upper;
    for (const QString& t : TwelveTeams())
        upper << t.toUpper() + QString(15 - t.size(), QLatin1Char(' '));
    const QStringList expected = SortedClubList(upper);
    EXPECT_EQ(expected.first().trimmed(), QStringLiteral("ALOUETTES"));
    // The sheet has 18 club combos. Only the first 12, one per team, hold the list and are
    // visible; the others stay empty and hidden, and none has an item selected.
    for (int i = 1; i <= 18; ++i) {
        auto* club = Find<QComboBox>(FormName::Sheet, Indexed(QStringLiteral("club"), i));
        ASSERT_NE(club, nullptr) << i;
        QStringList entries;
        for (int e = 0; e < club->count(); ++e)
            entries << club->itemText(e);
        EXPECT_EQ(entries, i <= 12 ? expected : QStringList()) << i;
        EXPECT_EQ(club->currentIndex(), -1) << i;
        EXPECT_EQ(club->isVisibleTo(sheet), i <= 12) << i;
    }
    // The match-day file is created beside the league file.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("ETE.zrj"))));
    EXPECT_TRUE(services_.messages.isEmpty());
}

TEST_F(SelectionTest, DamagedOrEmptyFilesAreRefusedAndNothingIsCreated)
{
    // Three refused files: eleven teams, ten teams whose last MakeLeague argument is 0 (the one
    // the twelve-team test reads back as RelegatedCount), and a file of zero bytes.
    LeagueRecord odd = MakeLeague(TeamsOf(11));
    WriteLeagueFile(Path(QStringLiteral("ONZE.zrv")), odd);
    LeagueRecord noRelegation = MakeLeague(TeamsOf(10), 3, 1, 0, 0);
    WriteLeagueFile(Path(QStringLiteral("SANS.zrv")), noRelegation);
    QFile empty(Path(QStringLiteral("VIDE.zrv")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QStringList before = FolderFiles();
    // Kept so the end of the test can prove that refusing the file did not rewrite it.
    const QByteArray oddBytes = FileBytes(Path(QStringLiteral("ONZE.zrv")));

    ShowSelection();
    for (const char* name : {"ONZE.zrv", "SANS.zrv", "VIDE.zrv"}) {
        // Cleared for each file, so each refusal must account for exactly one message, its text
        // ending with the file's name after a CRLF.
        services_.messages.clear();
        ClickFile(QString::fromLatin1(name), true);
        ASSERT_EQ(services_.messages.size(), 1) << name;
        EXPECT_EQ(services_.messages[0].text,
                  QStringLiteral("Ce fichier n'est pas un championnat valide :\r\n") + QString::fromLatin1(name));
        EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    }
    EXPECT_EQ(Forms::Loaded(FormName::Sheet), nullptr);
    EXPECT_TRUE(Forms::Loaded(FormName::Selection)->isVisible());
    // Same file list as before: a refused league never gets its .zrj.
    EXPECT_EQ(FolderFiles(), before);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("ONZE.zrv"))), oddBytes);
}

TEST_F(SelectionTest, ALeagueInAnotherFolderKeepsItsFilesThere)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("autres")));
    const QString other = Path(QStringLiteral("autres"));
    WriteLeagueFile(other + QStringLiteral("/HIVER.zrv"), MakeLeague(TeamsOf(10)));
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(12)));
    ShowSelection();
    auto* folders = Find<FolderList>(FormName::Selection, QStringLiteral("Dir1"));
    ASSERT_NE(folders, nullptr);
    // Pointing "Dir1" at "autres" makes the file list show that folder; the match-day file is then
    // made beside HIVER.zrv there, not in the fixture folder.
    ASSERT_TRUE(folders->SetPath(other));
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(League().Record.TeamCount, 10);
    EXPECT_TRUE(QFile::exists(other + QStringLiteral("/HIVER.zrj")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("HIVER.zrj"))));
}

TEST_F(SelectionTest, TheFileClickedFirstStaysChosenWhenTheFolderChanges)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("vide")));
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(14)));
    ShowSelection();
    // The false argument only selects ETE.zrv without opening it. The folder then changes to the
    // empty "vide" and the list empties, yet "boutonAprès1" still opens the league chosen first.
    ClickFile(QStringLiteral("ETE.zrv"), false);
    auto* folders = Find<FolderList>(FormName::Selection, QStringLiteral("Dir1"));
    ASSERT_TRUE(folders->SetPath(Path(QStringLiteral("vide"))));
    EXPECT_EQ(Find<QListWidget>(FormName::Selection, QStringLiteral("File1"))->count(), 0);
    QTest::mouseClick(Find<QPushButton>(FormName::Selection, QStringLiteral("boutonAprès1")), Qt::LeftButton);
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(League().Record.TeamCount, 14);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(FormHeightTwips(sheet), 4311);
}

TEST_F(SelectionTest, AFailedSaveIsShownAndReported)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    auto* sheet = qobject_cast<Feuille3*>(OpenThroughSelection(QStringLiteral("ETE.zrv")));
    ASSERT_NE(sheet, nullptr);
    // The match-day file is replaced by a device that takes no byte.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("ETE.zrj"))));
    // Every write to /dev/full fails for lack of space, so WriteDay returns false and shows the
    // write message naming ETE.zrj.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), Path(QStringLiteral("ETE.zrj"))));
    EXPECT_FALSE(sheet->WriteDay()); // day 1, as the sheet shows it
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
}

// Asking for a window nobody registered is a fault of the program: loud in
// the tests, logged and empty-handed otherwise.
TEST_F(SelectionTest, AnUnknownWindowNameFailsLoudly)
{
    // In strict mode an unknown name ends the process with this text, which EXPECT_DEATH checks in
    // a child process. With strict mode off, Touch returns nullptr. Strict mode is turned back on
    // so later tests still fail loudly.
    EXPECT_DEATH(Forms::Touch(QStringLiteral("fenetreInconnue")), "Fenêtre inconnue : fenetreInconnue");
    Forms::SetStrict(false);
    EXPECT_EQ(Forms::Touch(QStringLiteral("fenetreInconnue")), nullptr);
    Forms::SetStrict(true);
}

// A FIFO named like a league would freeze the program at the double click; a
// FIFO as the match-day file would freeze the sheet. Neither is ever opened.
TEST_F(SelectionTest, FifosAndDevicesAreNeitherListedNorRead)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    // A FIFO, a link to /dev/null and a folder, all named like leagues; none of them appears in
    // "File1", which lists only ETE.zrv.
    ASSERT_EQ(mkfifo(Path(QStringLiteral("TUBE.zrv")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), Path(QStringLiteral("NUL.zrv"))));
    ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("DOSSIER.zrv"))));
    // The match-day file itself is a FIFO, so the sheet still opens and becomes active but shows
    // the read failure.
    ASSERT_EQ(mkfifo(Path(QStringLiteral("ETE.zrj")).toLocal8Bit().constData(), 0600), 0);
    ShowSelection();
    auto* files = Find<QListWidget>(FormName::Selection, QStringLiteral("File1"));
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("ETE.zrv"));

    ClickFile(QStringLiteral("ETE.zrv"), true);
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    ASSERT_FALSE(services_.messages.isEmpty());
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible de lire le fichier ETE.zrj"));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    // A save is refused too, and the FIFO stays a FIFO.
    services_.messages.clear();
    // A typed score followed by F12 asks for a save, which must fail with the write message.
    Find<QLineEdit>(FormName::Sheet, QStringLiteral("score(1)"))->setText(QStringLiteral("3"));
    QTest::keyClick(sheet, Qt::Key_F12);
    ASSERT_FALSE(services_.messages.isEmpty());
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrj"));
    // Not a regular file afterwards: the save did not replace the FIFO.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("ETE.zrj"))).isFile());

    // Chosen anyway (a name typed elsewhere), the FIFO is refused as no league.
    EXPECT_EQ(LeagueSession::Get().Open(QStringLiteral("TUBE.zrv")), LeagueSession::OpenResult::NotALeague);
}

// A leagues' folder that cannot be made is named in a message and the
// program stops: it never lists, nor creates leagues in, the folder it was
// started from.
TEST_F(SelectionTest, ALeaguesFolderThatCannotBeMadeStopsTheProgram)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    // A plain file sits where a parent of services_.folder would have to be a folder, so the
    // leagues' folder under it cannot be made.
    const QString file = Path(QStringLiteral("pas-un-dossier"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    services_.folder = file + QStringLiteral("/Zorvane");
    ShowSelection();
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("Impossible de créer le dossier des championnats :\r\n") +
                                              services_.folder + QStringLiteral("\r\nZorvane va s'arrêter."));
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    // The quit went through services once. Nothing was listed, the current folder did not move,
    // and the selection window is disabled.
    EXPECT_EQ(services_.quitCount, 1);
    EXPECT_EQ(QDir::currentPath(), QDir(dir_.path()).canonicalPath());
    EXPECT_EQ(Find<QListWidget>(FormName::Selection, QStringLiteral("File1"))->count(), 0);
    EXPECT_FALSE(Forms::Loaded(FormName::Selection)->isEnabled());
}

// Installed, a first start makes the leagues' folder and gives it the sample
// league, which the selection then lists.
TEST_F(SelectionTest, AFirstStartMakesTheLeaguesFolderWithTheSample)
{
    const QString sample = Path(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkpath(sample));
    WriteLeagueFile(sample + QStringLiteral("/EXEMPLE.zrv"), MakeLeague(TeamsOf(12)));
    // The sample folder holds EXEMPLE.zrv, and services_.folder does not exist yet. After
    // ShowSelection it exists, is the current folder and lists the sample, all without a message.
    services_.sample = sample;
    services_.folder = Path(QStringLiteral("home/.local/share/Zorvane"));
    ShowSelection();
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_EQ(QDir::currentPath(), QDir(services_.folder).canonicalPath());
    auto* files = Find<QListWidget>(FormName::Selection, QStringLiteral("File1"));
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("EXEMPLE.zrv"));
}
