// One league, one writer: the lock a program holds while a league is open.
#include "sheet_fixture.h"
#include "store/leaguelock.h"
#include "store/leaguesession.h"
#include "support/childtest.h"
#include "support/cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The folder a child test works in, given by its parent.
const char* const kSharedFolder = "ZORVANE_TEST_SHARED_FOLDER";

QString HeldText(const QString& name)
{
    return QStringLiteral("Ce championnat est déjà ouvert dans une autre fenêtre de Zorvane : ") + name;
}

class LeagueLockTest : public SheetTest {
protected:
    CliRun Calendar(const QString& league = QStringLiteral("ETE.zrv"))
    {
        return Cli({QStringLiteral("calendrier"), Path(league)});
    }
};

} // namespace

TEST(LeagueLock, IsAHiddenFileBesideTheLeagueHeldOnceAndRemovedOnRelease)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    EXPECT_EQ(LeagueLock::LockPathOf(league), dir.filePath(QStringLiteral(".ETE.zrv.lock")));
    LeagueLock lock;
    ASSERT_EQ(lock.Take(league), LeagueLock::Result::Taken);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral(".ETE.zrv.lock"))));
    EXPECT_EQ(lock.Take(league), LeagueLock::Result::Taken);
    EXPECT_EQ(lock.HeldLeague(), QFileInfo(league).absoluteFilePath());
    // Another holder in the same program is refused too.
    LeagueLock other;
    EXPECT_EQ(other.Take(league), LeagueLock::Result::HeldElsewhere);
    EXPECT_TRUE(other.HeldLeague().isEmpty());
    // Taking another league releases the first one.
    ASSERT_EQ(lock.Take(dir.filePath(QStringLiteral("HIVER.zrv"))), LeagueLock::Result::Taken);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(".ETE.zrv.lock"))));
    EXPECT_EQ(other.Take(league), LeagueLock::Result::Taken);
    lock.Release();
    other.Release();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(LeagueLockTest, TheWindowHoldsTheLeagueWritingCommandsAreRefusedReportsStillRun)
{
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(12)));
    ASSERT_NE(OpenTeams(10), nullptr);
    const QByteArray before = DayFile();
    // The selection lists the leagues only, never the lock beside them.
    Press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Selection)));
    auto* files = Find<QListWidget>(FormName::Selection, QStringLiteral("File1"));
    ASSERT_NE(files, nullptr);
    QStringList listed;
    for (int i = 0; i < files->count(); ++i)
        listed << files->item(i)->text();
    EXPECT_EQ(listed, QStringList({QStringLiteral("ETE.zrv"), QStringLiteral("HIVER.zrv")}));
    // Back on the league: it is held again.
    ClickFile(QStringLiteral("ETE.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    ASSERT_TRUE(League().IsOpen);
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral(".ETE.zrv.lock"))));

    const CliRun refused = Calendar();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, HeldText(Path(QStringLiteral("ETE.zrv"))) + QLatin1Char('\n'));
    QFile csv(Path(QStringLiteral("j.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("1,12/09/2026,Equipe A,Equipe B,1,0\n");
    csv.close();
    const CliRun import =
        Cli({QStringLiteral("importer"), Path(QStringLiteral("ETE.zrv")), Path(QStringLiteral("j.csv"))});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_TRUE(import.err.startsWith(HeldText(Path(QStringLiteral("ETE.zrv")))));
    EXPECT_EQ(DayFile(), before);
    for (const char* command : {"journees", "classement", "statistiques"})
        EXPECT_EQ(Cli({QString::fromLatin1(command), Path(QStringLiteral("ETE.zrv"))}).exitCode, 0) << command;
    // Another league is free.
    EXPECT_EQ(Calendar(QStringLiteral("HIVER.zrv")).exitCode, 0);

    // Another league opened: the first one is free again, the new one held.
    Press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Selection)));
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".ETE.zrv.lock"))));
    EXPECT_EQ(Calendar().exitCode, 0);
    EXPECT_NE(DayFile(), before);
    EXPECT_EQ(Calendar(QStringLiteral("HIVER.zrv")).exitCode, 1);
    // Back to the selection: nothing is held.
    Press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Selection)));
    EXPECT_EQ(Calendar(QStringLiteral("HIVER.zrv")).exitCode, 0);
}

// Run by the test below in a second program: the league its parent holds is
// refused with the message, another league of the folder opens.
TEST_F(LeagueLockTest, DISABLED_ASecondProgramOnTheSameFolder)
{
    const QString shared = qEnvironmentVariable(kSharedFolder);
    ASSERT_FALSE(shared.isEmpty());
    services_.folder = shared;
    QDir::setCurrent(shared);
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    EXPECT_FALSE(League().IsOpen);
    EXPECT_TRUE(sheet == nullptr || !sheet->isVisible());
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages.at(0).text, HeldText(QStringLiteral("ETE.zrv")));
    EXPECT_EQ(services_.messages.at(0).title, QStringLiteral("Attention !"));
    // The selection is still there to choose another league.
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    EXPECT_TRUE(League().IsOpen);
    EXPECT_EQ(League().LeagueFileName, QStringLiteral("HIVER.zrv"));
    ASSERT_NE(LoadedForm(FormName::Sheet), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Sheet)));
    LeagueSession::Get().Close();
}

TEST_F(LeagueLockTest, ASecondProgramIsRefusedTheLeagueTheFirstHasOpen)
{
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(12)));
    ASSERT_NE(OpenTeams(10), nullptr);
    qputenv(kSharedFolder, dir_.path().toLocal8Bit());
    EXPECT_TRUE(ChildTestPasses("LeagueLockTest.DISABLED_ASecondProgramOnTheSameFolder"));
    qunsetenv(kSharedFolder);
    // The first program still holds its league.
    EXPECT_TRUE(League().IsOpen);
    EXPECT_EQ(Calendar().exitCode, 1);
}

// Run by the test below: takes the lock of the shared folder's league, says
// so with a file, and waits to be killed.
TEST(LeagueLockHolder, DISABLED_HoldsTheLeagueUntilKilled)
{
    const QString shared = qEnvironmentVariable(kSharedFolder);
    ASSERT_FALSE(shared.isEmpty());
    LeagueLock lock;
    ASSERT_EQ(lock.Take(QDir(shared).filePath(QStringLiteral("ETE.zrv"))), LeagueLock::Result::Taken);
    QFile held(QDir(shared).filePath(QStringLiteral("held")));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.close();
    QThread::sleep(120);
}

TEST_F(LeagueLockTest, TheLockOfAKilledProgramIsRecognisedAndTaken)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    qputenv(kSharedFolder, dir_.path().toLocal8Bit());
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=LeagueLockHolder.DISABLED_HoldsTheLeagueUntilKilled")});
    qunsetenv(kSharedFolder);
    ASSERT_TRUE(holder.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(Path(QStringLiteral("held"))) && waited.elapsed() < 60000)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral("held")))) << holder.readAll().toStdString();

    EXPECT_EQ(Calendar().exitCode, 1);
    holder.kill(); // SIGKILL: the holder cannot release anything
    ASSERT_TRUE(holder.waitForFinished());
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral(".ETE.zrv.lock"))));

    // The lock left behind names a program that is gone: the window opens the
    // league, and a writing command is then refused because of the window.
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(services_.messages.isEmpty());
    EXPECT_TRUE(League().IsOpen);
    EXPECT_EQ(Calendar().exitCode, 1);
    LeagueSession::Get().Close();
    EXPECT_EQ(Calendar().exitCode, 0);
}

// Where the lock goes: beside the league's real file, whatever name leads to
// it, and beside a league not made yet in its folder's real path.
TEST(LeagueLockPlace, EveryNameOfALeagueFileLeadsToOneLock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir real(QDir(dir.path()).canonicalPath());
    ASSERT_TRUE(real.mkdir(QStringLiteral("ligues")));
    ASSERT_TRUE(real.mkdir(QStringLiteral("ailleurs")));
    const QString leagues = real.filePath(QStringLiteral("ligues"));
    WriteLeagueFile(QDir(leagues).filePath(QStringLiteral("F.zrv")), MakeLeague(TeamsOf(10)));
    const auto link = [&](const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(target, real.filePath(name))) << name.toStdString();
    };
    link(QStringLiteral("F.zrv"), QStringLiteral("ligues/L.zrv"));                         // beside it, relative
    link(real.filePath(QStringLiteral("ligues/F.zrv")), QStringLiteral("ailleurs/A.zrv")); // elsewhere
    link(QStringLiteral("../ailleurs/A.zrv"), QStringLiteral("ligues/B.zrv"));             // a link to a link
    link(leagues, QStringLiteral("raccourci"));                                            // a linked folder
    link(QStringLiteral("NOUVEAU.zrv"), QStringLiteral("ligues/N.zrv"));                   // to a league not made yet

    const QString lockOfF = QDir(leagues).filePath(QStringLiteral(".F.zrv.lock"));
    const struct {
        const char* typed;
        QString lock;
    } cases[] = {
        {"ligues/F.zrv", lockOfF},
        {"ligues/L.zrv", lockOfF},
        {"ailleurs/A.zrv", lockOfF},
        {"ligues/B.zrv", lockOfF},
        {"raccourci/F.zrv", lockOfF},
        {"raccourci/../ligues/./F.zrv", lockOfF},
        {"raccourci/NOUVEAU.zrv", QDir(leagues).filePath(QStringLiteral(".NOUVEAU.zrv.lock"))},
        {"ligues/N.zrv", QDir(leagues).filePath(QStringLiteral(".NOUVEAU.zrv.lock"))},
        {"ailleurs/AUTRE.zrv", real.filePath(QStringLiteral("ailleurs/.AUTRE.zrv.lock"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeagueLock::LockPathOf(real.filePath(QString::fromLatin1(c.typed))), c.lock) << c.typed;

    // Held through one name, refused through every other.
    LeagueLock held;
    ASSERT_EQ(held.Take(real.filePath(QStringLiteral("ailleurs/A.zrv"))), LeagueLock::Result::Taken);
    EXPECT_EQ(held.HeldLeague(), real.filePath(QStringLiteral("ailleurs/A.zrv")));
    EXPECT_TRUE(QFile::exists(lockOfF));
    for (const char* typed : {"ligues/F.zrv", "ligues/L.zrv", "raccourci/F.zrv"}) {
        LeagueLock other;
        EXPECT_EQ(other.Take(real.filePath(QString::fromLatin1(typed))), LeagueLock::Result::HeldElsewhere) << typed;
    }
    // Its other names are the same lock for its holder.
    EXPECT_EQ(held.Take(real.filePath(QStringLiteral("ligues/L.zrv"))), LeagueLock::Result::Taken);
    EXPECT_TRUE(QFile::exists(lockOfF));
}

// Two names of one league, the window on one and a command on the other: the
// window holds the league's real file, so the command is refused whichever
// name it is given, and writes nothing.
TEST_F(LeagueLockTest, ACommandThroughLinksToTheLeagueTheWindowHoldsIsRefused)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("ETE.zrv")), Path(QStringLiteral("L.zrv"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("ETE.zrj")), Path(QStringLiteral("L.zrj"))));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("autre")));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("ETE.zrv")), Path(QStringLiteral("autre/L.zrv"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("ETE.zrj")), Path(QStringLiteral("autre/L.zrj"))));
    const QByteArray before = DayFile();
    for (const char* name : {"L.zrv", "autre/L.zrv"}) {
        const CliRun refused = Calendar(QString::fromLatin1(name));
        EXPECT_EQ(refused.exitCode, 1) << name;
        EXPECT_TRUE(refused.err.startsWith(HeldText(Path(QString::fromLatin1(name))) + QLatin1Char('\n')))
            << refused.err.toStdString();
    }
    EXPECT_EQ(DayFile(), before);
    // No lock beside the links: the one lock is the window's.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".L.zrv.lock"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("autre/.L.zrv.lock"))));

    // Back to the selection: the command writes through the link.
    Press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Selection)));
    EXPECT_EQ(Calendar(QStringLiteral("L.zrv")).exitCode, 0);
    EXPECT_NE(DayFile(), before);
}
