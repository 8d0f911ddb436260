#include "app/register_forms.h"
#include "setup/folderbrowser.h"
#include "store/dayfile.h"
#include "store/global.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/services.h"
#include "support/childtest.h"
#include "support/fixtures.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The program started with arguments, as the desktop entry starts it for a
// league double-clicked in the file manager (Exec=zorvane %f).
class StartupTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        name_ = QCoreApplication::applicationName();
        desktop_ = QGuiApplication::desktopFileName();
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ailleurs")));
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(name_);
        QGuiApplication::setDesktopFileName(desktop_);
        GuiTest::TearDown();
    }
    QString Elsewhere(const QString& fileName) const { return Path(QStringLiteral("ailleurs/") + fileName); }
    QStringList FilesOf(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList Listed()
    {
        QStringList names;
        auto* files = Find<QListWidget>(FormName::Selection, QStringLiteral("File1"));
        for (int i = 0; files && i < files->count(); ++i)
            names << files->item(i)->text();
        return names;
    }

    QString name_;
    QString desktop_;
};

} // namespace

TEST_F(StartupTest, ALeagueOnTheCommandLineOpensOnItsSheetBesideItsOwnFiles)
{
    WriteLeagueFile(Elsewhere(QStringLiteral("ETE.zrv")), MakeLeague(TwelveTeams(), 3, 1, 0, 3));
    WriteLeagueFile(Elsewhere(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(10)));
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(16)));
    League().CurrentDay = 7;

    QWidget* first = StartProgram({Elsewhere(QStringLiteral("ETE.zrv"))});
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(first, sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_TRUE(services_.messages.isEmpty());
    // No splash, and the selection stays hidden behind the sheet.
    EXPECT_EQ(Forms::Loaded(FormName::Splash), nullptr);
    ASSERT_NE(Forms::Loaded(FormName::Selection), nullptr);
    EXPECT_FALSE(Forms::Loaded(FormName::Selection)->isVisible());
    // The league of that folder, not the one of the same name in the
    // program's folder.
    EXPECT_EQ(League().LeagueFileName, QStringLiteral("ETE.zrv"));
    EXPECT_EQ(League().Record.TeamCount, 12);
    EXPECT_EQ(League().Record.RelegatedCount, 3);
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_EQ(QDir::currentPath(), QDir(Path(QStringLiteral("ailleurs"))).canonicalPath());
    EXPECT_TRUE(QFile::exists(Elsewhere(QStringLiteral("ETE.zrj"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrj"))));

    // "C&hampionnat" goes back to the selection, which lists the leagues
    // beside the one opened; another one opens from there.
    QTest::keyClick(sheet, Qt::Key_F6);
    QWidget* selection = Forms::Loaded(FormName::Selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("ETE.zrv"), QStringLiteral("HIVER.zrv")}));
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(League().LeagueFileName, QStringLiteral("HIVER.zrv"));
    EXPECT_EQ(League().Record.TeamCount, 10);
    EXPECT_TRUE(QFile::exists(Elsewhere(QStringLiteral("HIVER.zrj"))));
    EXPECT_TRUE(services_.messages.isEmpty());
}

// A name without a folder is the user's: it is found from the folder the
// program was started in, not from the program's folder that the selection
// window makes current.
TEST_F(StartupTest, ARelativeNameIsFoundFromTheFolderTheProgramStartedIn)
{
    WriteLeagueFile(Elsewhere(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(14)));
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    ASSERT_TRUE(QDir::setCurrent(Path(QStringLiteral("ailleurs"))));
    StartProgram({QStringLiteral("ETE.zrv")});
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(League().Record.TeamCount, 14);
    EXPECT_TRUE(QFile::exists(Elsewhere(QStringLiteral("ETE.zrj"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrj"))));
}

// Whatever is wrong with the file, the message is the one the selection
// window gives for the same file, and the selection window comes up for the
// user to choose another; no file is created anywhere.
TEST_F(StartupTest, AMissingOrInvalidLeagueIsRefusedWithTheSelectionsMessage)
{
    QFile empty(Elsewhere(QStringLiteral("VIDE.zrv")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    WriteLeagueFile(Elsewhere(QStringLiteral("ONZE.zrv")), MakeLeague(TeamsOf(11)));
    ASSERT_TRUE(QDir(Path(QStringLiteral("ailleurs"))).mkdir(QStringLiteral("DOSSIER.zrv")));
    ASSERT_EQ(mkfifo(Elsewhere(QStringLiteral("TUBE.zrv")).toLocal8Bit().constData(), 0600), 0);
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));

    const struct {
        const char* path; // in the folder "ailleurs" of the program's folder
        const char* shown;
    } cases[] = {
        {"ABSENT.zrv", "ABSENT.zrv"},   {"VIDE.zrv", "VIDE.zrv"}, {"ONZE.zrv", "ONZE.zrv"},
        {"DOSSIER.zrv", "DOSSIER.zrv"}, {"TUBE.zrv", "TUBE.zrv"}, {"nulle/part/ETE.zrv", "ETE.zrv"},
        {"notes.txt", "notes.txt"},
    };
    const QStringList before = FilesOf(Path(QStringLiteral("ailleurs")));
    const QStringList programFolder = FilesOf(dir_.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        services_.messages.clear();
        QWidget* first = StartProgram({Elsewhere(QString::fromLatin1(c.path))});
        ASSERT_EQ(services_.messages.size(), 1);
        EXPECT_EQ(services_.messages[0].text,
                  QStringLiteral("Ce fichier n'est pas un championnat valide :\r\n") + QString::fromLatin1(c.shown));
        EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
        EXPECT_EQ(services_.messages[0].buttons, Services::Buttons::Ok);
        QWidget* selection = Forms::Loaded(FormName::Selection);
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(first, selection);
        EXPECT_TRUE(selection->isVisible());
        EXPECT_EQ(Forms::Loaded(FormName::Sheet), nullptr);
        EXPECT_FALSE(League().IsOpen);
        EXPECT_EQ(FilesOf(Path(QStringLiteral("ailleurs"))), before);
        EXPECT_EQ(FilesOf(dir_.path()), programFolder);
        Forms::UnloadAll();
    }
}

// The same file double-clicked in the selection window gives the same words.
TEST_F(StartupTest, TheSelectionWindowSaysTheSameOfTheSameFile)
{
    WriteLeagueFile(Path(QStringLiteral("ONZE.zrv")), MakeLeague(TeamsOf(11)));
    StartProgram({Path(QStringLiteral("ONZE.zrv"))});
    ASSERT_EQ(services_.messages.size(), 1);
    const auto fromCommandLine = services_.messages[0];
    services_.messages.clear();
    ClickFile(QStringLiteral("ONZE.zrv"), true);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, fromCommandLine.text);
    EXPECT_EQ(services_.messages[0].title, fromCommandLine.title);
}

// The windows speak French; so do the buttons Qt draws in its standard
// dialogs, whatever the user's language, once the program has started.
TEST_F(StartupTest, StandardDialogButtonsAreFrenchAfterTheStart)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(dir + QStringLiteral("/qtbase_fr.qm")))
        GTEST_SKIP() << "qtbase_fr.qm absent de " << dir.toStdString() << " (paquet qt6-translations-l10n)";
    StartProgram();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quitter "), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Non"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_TRUE(LoadQtFrenchTexts()); // loaded once, and it stays
}

// The desktop entry and the program agree: the task bar groups the window
// under the entry through its class (X11) or its desktop file name (Wayland),
// and the entry hands a league file to the program.
TEST_F(StartupTest, TheDesktopEntryNamesTheWindowsClassAndPassesTheLeague)
{
    QFile file(QStringLiteral(ZORVANE_DESKTOP_ENTRY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    StartProgram();
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    EXPECT_EQ(QFileInfo(file).completeBaseName(), QGuiApplication::desktopFileName());
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("zorvane %f"));
    EXPECT_EQ(entry.value(QStringLiteral("MimeType")), QStringLiteral("application/x-zorvane-league;"));
    Forms::UnloadAll();
}

namespace {

// Played in a child process, on the real services: the question of
// "&Quitter" is a real message box, answered by a click on its button as the
// user gives it, and the program's event loop runs until something ends it.
// The answer ("oui" or "non") and the folder come from the parent.
class QuitChild : public GuiTest {};

} // namespace

TEST_F(QuitChild, DISABLED_QuitsThroughTheRealQuestion)
{
    const QString folder = qEnvironmentVariable("ZORVANE_TEST_FOLDER");
    const bool yes = qEnvironmentVariable("ZORVANE_TEST_ANSWER") == QLatin1String("oui");
    ASSERT_FALSE(folder.isEmpty());
    Services::Install(nullptr);
    QWidget* sheet = StartProgram({folder + QStringLiteral("/ETE.zrv")});
    ASSERT_EQ(sheet, Forms::Loaded(FormName::Sheet));
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // A score typed and never saved by a day move.
    auto* score = sheet->findChild<QLineEdit*>(Indexed(QStringLiteral("score"), 1));
    ASSERT_NE(score, nullptr);
    QTest::keyClicks(score, QStringLiteral("4"));

    int asked = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++asked;
        EXPECT_EQ(box->text(), QStringLiteral("Souhaitez-vous réellement quitter Zorvane ? "));
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        if (!yes) // still here a while later: the test ends the loop itself
            QTimer::singleShot(1500, [sheet] { QCoreApplication::exit(sheet->isVisible() ? 7 : 8); });
    });
    answer.start(50);
    QTimer::singleShot(100, [sheet] { sheet->findChild<QAction*>(QStringLiteral("mnQuitter"))->trigger(); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); }); // never a hang
    const int code = QApplication::exec();
    answer.stop();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(code, yes ? 0 : 7);
    // On a Yes the day typed is in the file; on a No nothing was written.
    const QByteArray days = FileBytes(folder + QStringLiteral("/ETE.zrj"));
    const DayRecord day1 = DecodeDay(days.left(kDayRecordSize));
    EXPECT_EQ(day1.Scores(1) == QStringLiteral("4 "), yes) << days.toHex().toStdString();
}

TEST_F(StartupTest, QuitAskedOfTheRealProgramEndsItOnYesAndNotOnNo)
{
    for (const char* answer : {"oui", "non"}) {
        QTemporaryDir folder;
        WriteLeagueFile(folder.filePath(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
        qputenv("ZORVANE_TEST_FOLDER", folder.path().toLocal8Bit());
        qputenv("ZORVANE_TEST_ANSWER", answer);
        EXPECT_TRUE(ChildTestPasses("QuitChild.DISABLED_QuitsThroughTheRealQuestion")) << answer;
        qunsetenv("ZORVANE_TEST_FOLDER");
        qunsetenv("ZORVANE_TEST_ANSWER");
    }
}
