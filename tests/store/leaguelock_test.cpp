// One league, one writer: the lock a program holds while a league is open.
#include "setup/folderbrowser.h"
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
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// The folder a child test works in, given by its parent.
const char* const kSharedFolder = "ZORVANE_TEST_SHARED_FOLDER";

// The name of this test program, as a lock it holds names it.
QString ThisProgram()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The first line of the refusal of a league this test program holds.
QString HeldText(const QString& name)
{
    return QStringLiteral("Ce championnat est déjà ouvert par %1 sur cette machine : ").arg(ThisProgram()) + name;
}

// The line that names this test program as the holder of a lock.
QString HeldHereLine()
{
    return QStringLiteral("Il est tenu par %1 (processus %2) sur cette machine depuis le ")
        .arg(ThisProgram())
        .arg(QCoreApplication::applicationPid());
}

// A lock written by a program of another machine (a shared folder, a USB
// stick): its process number, program, machine name, machine and boot
// identities, as lock files hold them.
QByteArray ForeignLock(const char* host = "autre-pc")
{
    return QByteArray("4242\nzorvane\n") + host +
           "\n0123456789abcdef0123456789abcdef\nfedcba98-7654-3210-fedc-ba9876543210\n";
}

// Dates the file `path` (not what a link there leads to).
void SetModified(const QString& path, const QDateTime& when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    const timespec times[2] = {{time_t(ms / 1000), long(ms % 1000) * 1000000},
                               {time_t(ms / 1000), long(ms % 1000) * 1000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

// A lock file as a program left it: `bytes`, written `ageSeconds` ago
// (negative: dated in the future).
void WriteLock(const QString& path, const QByteArray& bytes, qint64 ageSeconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    SetModified(path, QDateTime::currentDateTime().addSecs(-ageSeconds));
}

// Whether the lock at `path` names this process as its holder.
bool HeldByThisProgram(const QString& path)
{
    return FileBytes(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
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
    const QStringList lines = refused.err.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << refused.err.toStdString(); // the last one empty
    EXPECT_EQ(lines[0], HeldText(Path(QStringLiteral("ETE.zrv"))));
    EXPECT_TRUE(lines[1].startsWith(HeldHereLine())) << lines[1].toStdString();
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
    // Its holder runs on this machine: the message says who, and no
    // question offers to open the league anyway.
    ASSERT_EQ(services_.messages.size(), 1);
    const QStringList lines = services_.messages.at(0).text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], HeldText(QStringLiteral("ETE.zrv")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Il est tenu par ")) &&
                lines[1].contains(QStringLiteral(" sur cette machine depuis le ")))
        << lines[1].toStdString();
    EXPECT_EQ(services_.messages.at(0).title, QStringLiteral("Attention !"));
    EXPECT_EQ(services_.messages.at(0).buttons, ScriptedServices::Buttons::Ok);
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

// Locks left behind by programs stopped at every point of their life, and
// locks of programs that cannot be checked from here: which are taken over
// without asking, and which are kept until the user says so.
TEST(LeagueLockLeftBehind, EachLockIsTakenOverOrKeptAsItsHolderAllows)
{
    const struct {
        const char* what;
        QByteArray bytes;
        qint64 ageSeconds;
        bool unreadable;
        LeagueLock::Result result;
    } cases[] = {
        {"empty, killed between creating and writing it long ago", "", 3600, false, LeagueLock::Result::Taken},
        {"empty, a little older than the grace time", "", 11, false, LeagueLock::Result::Taken},
        {"empty, a little younger than the grace time", "", 8, false, LeagueLock::Result::HeldElsewhere},
        {"empty, being written now", "", 0, false, LeagueLock::Result::HeldElsewhere},
        {"empty, dated in the future by a wrong clock", "", -3600, false, LeagueLock::Result::HeldElsewhere},
        {"garbage", "\x01\x02 pas un verrou\n", 3600, false, LeagueLock::Result::Taken},
        {"garbage, young", "\x01\x02 pas un verrou\n", 1, false, LeagueLock::Result::HeldElsewhere},
        {"unreadable, old", "x", 3600, true, LeagueLock::Result::Taken},
        {"unreadable, young", "x", 1, true, LeagueLock::Result::HeldElsewhere},
        {"another machine's, old", ForeignLock(), 30 * 24 * 3600, false, LeagueLock::Result::HeldElsewhere},
        {"another machine's, without machine identity", "4242\nzorvane\nautre-pc\n", 3600, false,
         LeagueLock::Result::HeldElsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
        const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
        WriteLock(lockPath, c.bytes, c.ageSeconds);
        if (c.unreadable) {
            ASSERT_TRUE(QFile::setPermissions(lockPath, {}));
        }
        LeagueLock lock;
        EXPECT_EQ(lock.Take(league), c.result);
        QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
        if (c.result == LeagueLock::Result::Taken) {
            EXPECT_TRUE(HeldByThisProgram(lockPath));
            EXPECT_FALSE(QFile::exists(lockPath + QStringLiteral(".rmlock")));
            continue;
        }
        EXPECT_EQ(FileBytes(lockPath), c.bytes);
        EXPECT_TRUE(lock.HeldLeague().isEmpty());
        EXPECT_EQ(lock.RefusedLockPath(), lockPath);
        EXPECT_EQ(lock.Holder().kind, LockHolder::Kind::File);
        EXPECT_FALSE(lock.Holder().RunsHere());
        // None of these runs here: the user may take it over.
        const LockHolder shown = lock.Holder();
        EXPECT_EQ(lock.Take(league, &shown), LeagueLock::Result::Taken);
        EXPECT_TRUE(HeldByThisProgram(lockPath));
    }
}

TEST(LeagueLockLeftBehind, TheRefusalSaysWhoHoldsTheLockAndSinceWhen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, ForeignLock("salle-des-sports"), 0);
    SetModified(lockPath, QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    LeagueLock lock;
    ASSERT_EQ(lock.Take(league), LeagueLock::Result::HeldElsewhere);
    const LockHolder& holder = lock.Holder();
    EXPECT_TRUE(holder.named);
    EXPECT_FALSE(holder.local);
    EXPECT_EQ(holder.pid, 4242);
    EXPECT_EQ(holder.program, QStringLiteral("zorvane"));
    EXPECT_EQ(holder.host, QStringLiteral("salle-des-sports"));
    EXPECT_EQ(LeagueHeldElsewhereText(QStringLiteral("ETE.zrv"), holder, lock.RefusedLockPath()),
              QStringLiteral("Ce championnat est déjà ouvert par Zorvane sur la machine salle-des-sports : ETE.zrv\n"
                             "Il est tenu par zorvane (processus 4242) sur la machine salle-des-sports depuis le "
                             "samedi 14 mars 2026 à 09:26:53."));

    // A name made of control characters is shown harmless.
    WriteLock(lockPath, "77\nzor\x1b[2Jvane\npc\x07\n0123456789abcdef0123456789abcdef\n\n", 0);
    SetModified(lockPath, QDateTime(QDate(2025, 12, 1), QTime(18, 0, 0)));
    ASSERT_EQ(lock.Take(league), LeagueLock::Result::HeldElsewhere);
    EXPECT_EQ(LeagueHeldElsewhereText(QStringLiteral("ETE.zrv"), lock.Holder(), lock.RefusedLockPath(),
                                      QStringLiteral("\r\n")),
              QStringLiteral("Ce championnat est déjà ouvert par zor?[2Jvane sur la machine pc? : ETE.zrv\r\n"
                             "Il est tenu par zor?[2Jvane (processus 77) sur la machine pc? depuis le "
                             "lundi 1 décembre 2025 à 18:00:00."));

    // An empty lock names no one: what it is, its file and its date are
    // what is known.
    WriteLock(lockPath, "", 0);
    SetModified(lockPath, QDateTime::currentDateTime().addSecs(-2));
    ASSERT_EQ(lock.Take(league), LeagueLock::Result::HeldElsewhere);
    EXPECT_FALSE(lock.Holder().named);
    EXPECT_EQ(LeagueHeldElsewhereText(QStringLiteral("ETE.zrv"), lock.Holder(), lock.RefusedLockPath()),
              QStringLiteral("Ce championnat a un verrou vide, laissé par un programme arrêté ou en train de "
                             "l'ouvrir : ETE.zrv\nSon verrou ") +
                  lockPath + QStringLiteral(" est vide : il ne dit pas qui le tient ; il date du ") +
                  QLocale(QLocale::French, QLocale::France)
                      .toString(QFileInfo(lockPath).lastModified(), QStringLiteral("dddd d MMMM yyyy 'à' HH:mm:ss")) +
                  QStringLiteral(". Un programme est peut-être en train de l'ouvrir : réessayez dans quelques "
                                 "secondes."));
}

// Every kind of holder is named as what it is: the window's program on this
// machine, another program here, a program of another machine, a lock that
// names no one (empty, garbage, unreadable), and whether waiting helps.
TEST(LeagueLockLeftBehind, TheRefusalNamesEachKindOfHolder)
{
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 26, 53));
    const QString at = QStringLiteral(" depuis le samedi 14 mars 2026 à 09:26:53.");
    const QString dated = QStringLiteral(" ; il date du samedi 14 mars 2026 à 09:26:53.");
    const QString retry = QStringLiteral(" Un programme est peut-être en train de l'ouvrir : réessayez dans quelques "
                                         "secondes.");
    const auto named = [&](const char* program, const char* host, bool local) {
        LockHolder h;
        h.kind = LockHolder::Kind::File;
        h.named = true;
        h.pid = 77;
        h.program = QString::fromLatin1(program);
        h.host = QString::fromLatin1(host);
        h.local = local;
        h.since = when;
        h.size = 40;
        return h;
    };
    // A lock naming no one, of `size` bytes, readable or not, dated `when`.
    const auto unnamed = [&](qint64 size, bool readable, LockHolder::FileLock fileLock, const QDateTime& since) {
        LockHolder h;
        h.kind = LockHolder::Kind::File;
        h.size = size;
        h.readable = readable;
        h.fileLock = fileLock;
        h.since = since;
        return h;
    };
    const QDateTime young = QDateTime::currentDateTime().addSecs(-1);
    const QString youngText =
        QStringLiteral(" ; il date du ") +
        QLocale(QLocale::French, QLocale::France).toString(young, QStringLiteral("dddd d MMMM yyyy 'à' HH:mm:ss")) +
        QLatin1Char('.');
    LockHolder lockedHere = unnamed(40, false, LockHolder::FileLock::Held, when);
    lockedHere.pid = 4321;
    lockedHere.program = QStringLiteral("zorvane-cli");
    const LockHolder lockedNoPid = unnamed(40, false, LockHolder::FileLock::Held, when);
    const struct {
        const char* what;
        LockHolder holder;
        QString text;
    } cases[] = {
        {"the window's program here", named("zorvane", "pc", true),
         QStringLiteral("Ce championnat est déjà ouvert dans une autre fenêtre de Zorvane : ETE.zrv\n"
                        "Il est tenu par zorvane (processus 77) sur cette machine") +
             at},
        {"the command line here", named("zorvane-cli", "pc", true),
         QStringLiteral("Ce championnat est déjà ouvert par zorvane-cli sur cette machine : ETE.zrv\n"
                        "Il est tenu par zorvane-cli (processus 77) sur cette machine") +
             at},
        {"the window's program elsewhere", named("zorvane", "salle", false),
         QStringLiteral("Ce championnat est déjà ouvert par Zorvane sur la machine salle : ETE.zrv\n"
                        "Il est tenu par zorvane (processus 77) sur la machine salle") +
             at},
        {"a program without a name on a machine without a name", named("", "", false),
         QStringLiteral("Ce championnat est déjà ouvert par un programme sur une autre machine : ETE.zrv\n"
                        "Il est tenu par un programme (processus 77) sur une autre machine") +
             at},
        {"empty, young", unnamed(0, true, LockHolder::FileLock::Unknown, young),
         QStringLiteral("Ce championnat a un verrou vide, laissé par un programme arrêté ou en train de l'ouvrir : "
                        "ETE.zrv\nSon verrou /l est vide : il ne dit pas qui le tient") +
             youngText + retry},
        {"empty, dated in the future", unnamed(0, true, LockHolder::FileLock::Unknown, when.addYears(10)),
         QStringLiteral("Ce championnat a un verrou vide, laissé par un programme arrêté ou en train de l'ouvrir : "
                        "ETE.zrv\nSon verrou /l est vide : il ne dit pas qui le tient ; il date du vendredi 14 mars "
                        "2036 à 09:26:53. Il est daté dans le futur (une horloge est déréglée) : il n'est repris "
                        "que si vous le demandez.")},
        {"garbage, old (its takeover failed)", unnamed(9, true, LockHolder::FileLock::Unknown, when),
         QStringLiteral("Ce championnat a un verrou qui ne dit pas qui le tient : ETE.zrv\nSon verrou /l ne dit "
                        "pas qui le tient (ce n'est pas ce qu'écrit un programme qui le prend)") +
             dated},
        {"unreadable, a program here holds it", lockedHere,
         QStringLiteral("Ce championnat est déjà ouvert par zorvane-cli sur cette machine : ETE.zrv\nSon verrou "
                        "/l ne peut pas être lu par ce compte ; zorvane-cli (processus 4321) le tient") +
             at},
        {"unreadable, held by a program not shown", lockedNoPid,
         QStringLiteral("Ce championnat est déjà ouvert par un programme sur cette machine : ETE.zrv\nSon verrou "
                        "/l ne peut pas être lu par ce compte ; un programme le tient") +
             at},
        {"unreadable, no program here holds it, young", unnamed(40, false, LockHolder::FileLock::Free, young),
         QStringLiteral("Ce championnat a un verrou illisible : ETE.zrv\nSon verrou /l ne peut pas être lu par ce "
                        "compte, et aucun programme de cette machine ne le tient") +
             youngText + retry},
        {"unreadable, nothing shows its holder", unnamed(40, false, LockHolder::FileLock::Unknown, young),
         QStringLiteral("Ce championnat a un verrou illisible : ETE.zrv\nSon verrou /l ne peut pas être lu par ce "
                        "compte, et rien ne montre d'ici si un programme le tient encore") +
             youngText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LeagueHeldElsewhereText(QStringLiteral("ETE.zrv"), c.holder, QStringLiteral("/l")), c.text);
        // The way past names a program only when the lock names one.
        EXPECT_EQ(LockTakeoverCondition(c.holder).startsWith(QStringLiteral("Si ce programme ne tourne plus")),
                  c.holder.named);
    }
}

// The user agreed to take over the lock they were shown: a lock made since
// by another program (another machine taking it over first) is not that one.
TEST(LeagueLockLeftBehind, ATakeoverTakesOnlyTheLockTheUserWasShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, ForeignLock("pc-bureau"), 3600);
    LeagueLock lock;
    ASSERT_EQ(lock.Take(league), LeagueLock::Result::HeldElsewhere);
    const LockHolder shown = lock.Holder();

    QFile::remove(lockPath);
    WriteLock(lockPath, ForeignLock("pc-club"), 0);
    EXPECT_EQ(lock.Take(league, &shown), LeagueLock::Result::HeldElsewhere);
    EXPECT_EQ(lock.Holder().host, QStringLiteral("pc-club"));
    EXPECT_EQ(FileBytes(lockPath), ForeignLock("pc-club"));

    const LockHolder nowShown = lock.Holder();
    EXPECT_EQ(lock.Take(league, &nowShown), LeagueLock::Result::Taken);
    EXPECT_TRUE(HeldByThisProgram(lockPath));
    lock.Release();
    EXPECT_FALSE(QFile::exists(lockPath));
}

// A program keeps an exclusive file lock on its lock file from the moment it
// creates it: one stopped (paused, swapped out) before writing into it keeps
// its league however old the file gets, asked or not.
TEST(LeagueLockLeftBehind, AProgramBetweenCreatingItsLockAndWritingItKeepsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    const int creator = ::open(QFile::encodeName(lockPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(creator, 0);
    ASSERT_EQ(::flock(creator, LOCK_EX | LOCK_NB), 0);
    SetModified(lockPath, QDateTime::currentDateTime().addSecs(-3600));

    LeagueLock lock;
    EXPECT_EQ(lock.Take(league), LeagueLock::Result::HeldElsewhere);
    const LockHolder shown = lock.Holder();
    EXPECT_FALSE(shown.named);
    EXPECT_EQ(lock.Take(league, &shown), LeagueLock::Result::HeldElsewhere);
    EXPECT_TRUE(QFile::exists(lockPath));
    EXPECT_TRUE(FileBytes(lockPath).isEmpty());

    ::close(creator); // the program ends without writing
    EXPECT_EQ(lock.Take(league), LeagueLock::Result::Taken);
    EXPECT_TRUE(HeldByThisProgram(lockPath));
}

// While another program takes the lock over (it holds the removal lock), a
// second one leaves the lock alone: it would otherwise remove the first
// one's new lock and both would write.
TEST(LeagueLockLeftBehind, OneTakeoverAtATime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, "", 3600);
    {
        QLockFile removal(lockPath + QStringLiteral(".rmlock"));
        ASSERT_TRUE(removal.tryLock(0));
        LeagueLock lock;
        EXPECT_EQ(lock.Take(league), LeagueLock::Result::HeldElsewhere);
        EXPECT_TRUE(QFile::exists(lockPath));
        EXPECT_TRUE(FileBytes(lockPath).isEmpty());
    }
    LeagueLock lock;
    EXPECT_EQ(lock.Take(league), LeagueLock::Result::Taken);
}

// Run twice at once by the test below: takes over, one after the other, the
// locks the parent left empty, records which it got, and holds them until
// the parent has read both records.
TEST(LeagueLockRacer, DISABLED_TakesTheLocksOver)
{
    const QDir shared(qEnvironmentVariable(kSharedFolder));
    ASSERT_FALSE(shared.path().isEmpty());
    const int count = qEnvironmentVariableIntValue("ZORVANE_TEST_LOCKS");
    ASSERT_GT(count, 0);
    const QString me = QString::number(QCoreApplication::applicationPid());
    QFile(shared.filePath(QStringLiteral("ready-") + me)).open(QIODevice::WriteOnly);
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(shared.filePath(QStringLiteral("go"))) && waited.elapsed() < 60000)
        QThread::msleep(1);
    // Both programs try each lock at the same moment of the clock.
    const qint64 start = FileBytes(shared.filePath(QStringLiteral("go"))).toLongLong();
    ASSERT_GT(start, 0);
    std::vector<std::unique_ptr<LeagueLock>> locks;
    QByteArray got;
    for (int i = 0; i < count; ++i) {
        while (QDateTime::currentMSecsSinceEpoch() < start + 2 * i)
            ;
        locks.push_back(std::make_unique<LeagueLock>());
        const bool taken =
            locks.back()->Take(shared.filePath(QStringLiteral("L%1.zrv").arg(i))) == LeagueLock::Result::Taken;
        got += taken ? 'T' : '-';
    }
    QFile result(shared.filePath(QStringLiteral("partial-") + me));
    ASSERT_TRUE(result.open(QIODevice::WriteOnly));
    result.write(got);
    result.close();
    ASSERT_TRUE(result.rename(shared.filePath(QStringLiteral("result-") + me)));
    waited.restart();
    while (!QFile::exists(shared.filePath(QStringLiteral("end"))) && waited.elapsed() < 60000)
        QThread::msleep(5);
}

TEST(LeagueLockRace, TwoProgramsTakingTheSameLocksOverNeverBothGetOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir shared(dir.path());
    const int count = 400;
    for (int i = 0; i < count; ++i)
        WriteLock(shared.filePath(QStringLiteral(".L%1.zrv.lock").arg(i)), "", 3600);
    qputenv(kSharedFolder, dir.path().toLocal8Bit());
    qputenv("ZORVANE_TEST_LOCKS", QByteArray::number(count));
    QProcess racers[2];
    for (QProcess& racer : racers) {
        racer.setProcessChannelMode(QProcess::MergedChannels);
        // The current folder may be an earlier test's, removed.
        racer.setWorkingDirectory(QCoreApplication::applicationDirPath());
        racer.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=LeagueLockRacer.DISABLED_TakesTheLocksOver")});
        ASSERT_TRUE(racer.waitForStarted());
    }
    qunsetenv(kSharedFolder);
    qunsetenv("ZORVANE_TEST_LOCKS");
    const auto files = [&](const QString& prefix) {
        return QDir(dir.path()).entryList({prefix + QLatin1Char('*')}, QDir::Files);
    };
    QElapsedTimer waited;
    waited.start();
    while (files(QStringLiteral("ready-")).size() < 2 && waited.elapsed() < 60000)
        QThread::msleep(5);
    ASSERT_EQ(files(QStringLiteral("ready-")).size(), 2);
    {
        QFile go(shared.filePath(QStringLiteral("go.tmp")));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 200));
        go.close();
        ASSERT_TRUE(QFile::rename(go.fileName(), shared.filePath(QStringLiteral("go"))));
    }
    while (files(QStringLiteral("result-")).size() < 2 && waited.elapsed() < 120000)
        QThread::msleep(5);
    const QStringList results = files(QStringLiteral("result-"));
    ASSERT_EQ(results.size(), 2) << racers[0].readAll().toStdString() << racers[1].readAll().toStdString();
    const QByteArray first = FileBytes(shared.filePath(results[0]));
    const QByteArray second = FileBytes(shared.filePath(results[1]));
    ASSERT_EQ(first.size(), count);
    ASSERT_EQ(second.size(), count);
    int both = 0;
    int neither = 0;
    for (int i = 0; i < count; ++i) {
        both += first[i] == 'T' && second[i] == 'T';
        neither += first[i] != 'T' && second[i] != 'T';
        // Whoever got it, the lock on disk names a holder now.
        EXPECT_FALSE(FileBytes(shared.filePath(QStringLiteral(".L%1.zrv.lock").arg(i))).isEmpty()) << i;
    }
    EXPECT_EQ(both, 0);
    // A program that finds the other one taking a lock over leaves it to it;
    // at least one of them gets each lock.
    EXPECT_EQ(neither, 0);
    QFile(shared.filePath(QStringLiteral("end"))).open(QIODevice::WriteOnly);
    for (QProcess& racer : racers) {
        EXPECT_TRUE(racer.waitForFinished(60000));
        EXPECT_EQ(racer.exitCode(), 0) << racer.readAll().toStdString();
    }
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
    // A ".." after a linked folder leads out of the folder the link points
    // to, not back to the folder of the link: "profond/sous/.." is
    // "ligues", and so is the ".." of a link inside it.
    ASSERT_TRUE(real.mkpath(QStringLiteral("profond")));
    ASSERT_TRUE(real.mkpath(QStringLiteral("ligues/x")));
    link(real.filePath(QStringLiteral("ligues/x")), QStringLiteral("profond/sous"));
    link(QStringLiteral("../F.zrv"), QStringLiteral("ligues/x/H.zrv"));     // up from a linked folder
    link(QStringLiteral("../NEUF.zrv"), QStringLiteral("ligues/x/P.zrv"));  // the same, not made yet
    link(QStringLiteral("sous/../F.zrv"), QStringLiteral("profond/D.zrv")); // ".." after a link in a link
    link(QStringLiteral("sous/P.zrv"), QStringLiteral("profond/Q.zrv"));    // a link to a link to nothing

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
        {"profond/sous/../F.zrv", lockOfF},
        {"profond/sous/H.zrv", lockOfF},
        {"profond/D.zrv", lockOfF},
        {"profond/sous/../NEUF.zrv", QDir(leagues).filePath(QStringLiteral(".NEUF.zrv.lock"))},
        {"profond/sous/P.zrv", QDir(leagues).filePath(QStringLiteral(".NEUF.zrv.lock"))},
        {"profond/Q.zrv", QDir(leagues).filePath(QStringLiteral(".NEUF.zrv.lock"))},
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

// A folder, a link or a pipe where the lock goes is no holder: it is named,
// with what it is, and left where it is, asked to take it over or not.
TEST(LeagueLockPlace, ALockThatIsNoFileIsToldAndLeftAlone)
{
    const struct {
        const char* what;
        LockHolder::Kind kind;
        const char* said;
    } cases[] = {
        {"folder", LockHolder::Kind::Folder, "un dossier"},
        {"link to a lock", LockHolder::Kind::Link, "un lien symbolique"},
        {"link to nothing", LockHolder::Kind::Link, "un lien symbolique"},
        {"pipe", LockHolder::Kind::Special, "un fichier spécial (ni fichier ordinaire ni dossier)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
        const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
        const QString what = QString::fromLatin1(c.what);
        if (what == QLatin1String("folder")) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".ETE.zrv.lock")));
        } else if (what == QLatin1String("link to a lock")) {
            WriteLock(dir.filePath(QStringLiteral("autre")), "", 3600);
            ASSERT_TRUE(QFile::link(QStringLiteral("autre"), lockPath));
        } else if (what == QLatin1String("link to nothing")) {
            ASSERT_TRUE(QFile::link(QStringLiteral("rien"), lockPath));
        } else {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        }
        LeagueLock lock;
        EXPECT_EQ(lock.Take(league), LeagueLock::Result::NotAFile);
        EXPECT_EQ(lock.Holder().kind, c.kind);
        EXPECT_TRUE(lock.HeldLeague().isEmpty());
        const LockHolder shown = lock.Holder();
        EXPECT_EQ(lock.Take(league, &shown), LeagueLock::Result::NotAFile);
        EXPECT_TRUE(QFileInfo(lockPath).exists() || QFileInfo(lockPath).isSymLink());
        EXPECT_EQ(LockNotAFileText(QStringLiteral("ETE.zrv"), lock.Holder(), lock.RefusedLockPath()),
                  QStringLiteral("Le championnat ETE.zrv ne peut pas être verrouillé :\n") + lockPath +
                      QStringLiteral(" est ") + QString::fromUtf8(c.said) +
                      QStringLiteral(", là où Zorvane place le fichier de verrou de ce championnat.\n"
                                     "Déplacez-le ou renommez-le, puis réessayez."));
        if (what == QLatin1String("link to a lock")) {
            EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("autre"))));
        }
    }
}

// The window asks before opening a league whose lock another machine holds:
// "Non" leaves it closed and the lock as it was, "Oui" opens it and the
// lock is this program's from then on.
TEST_F(LeagueLockTest, AnotherMachinesLockOpensOnlyWhenTheUserSaysYes)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, ForeignLock("portable-club"), 0);
    SetModified(lockPath, QDateTime(QDate(2026, 5, 2), QTime(20, 45, 0)));
    const QString question =
        QStringLiteral("Ce championnat est déjà ouvert par Zorvane sur la machine portable-club : ETE.zrv\r\n"
                       "Il est tenu par zorvane (processus 4242) sur la machine portable-club depuis le samedi 2 mai "
                       "2026 à 20:45:00.\r\n\r\n"
                       "Si ce programme ne tourne plus (machine éteinte, programme arrêté brutalement), vous pouvez "
                       "ouvrir le championnat quand même. S'il l'a encore ouvert, vos saisies et les siennes "
                       "s'écraseraient.\r\nOuvrir quand même ce championnat ?");

    services_.answers = {ScriptedServices::Answer::No};
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    EXPECT_TRUE(sheet == nullptr || !sheet->isVisible());
    EXPECT_FALSE(League().IsOpen);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].text, question);
    EXPECT_EQ(services_.messages[0].title, QStringLiteral("Attention !"));
    EXPECT_EQ(services_.messages[0].buttons, ScriptedServices::Buttons::YesNo);
    EXPECT_EQ(FileBytes(lockPath), ForeignLock("portable-club"));
    EXPECT_TRUE(LoadedForm(FormName::Selection)->isVisible());
    EXPECT_EQ(Calendar().exitCode, 1);

    services_.answers = {ScriptedServices::Answer::Yes};
    ClickFile(QStringLiteral("ETE.zrv"), true);
    ASSERT_NE(LoadedForm(FormName::Sheet), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Sheet)));
    EXPECT_TRUE(League().IsOpen);
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages[1].text, question);
    EXPECT_TRUE(HeldByThisProgram(lockPath));
    // This program holds it now: a writing command is refused, even forced.
    const CliRun forced =
        Cli({QStringLiteral("calendrier"), Path(QStringLiteral("ETE.zrv")), QStringLiteral("--forcer")});
    EXPECT_EQ(forced.exitCode, 1);
    EXPECT_TRUE(forced.err.endsWith(QStringLiteral("\n--forcer ne peut pas le lui prendre : ce programme est en marche "
                                                   "sur cette machine. Fermez-le d'abord.\n")))
        << forced.err.toStdString();
    LeagueSession::Get().Close();
    EXPECT_FALSE(QFile::exists(lockPath));
}

// A lock left empty by a program killed while making it: the window opens
// the league without a word once the lock is old, and says who it waits for
// while it is young.
TEST_F(LeagueLockTest, AnEmptyLockLeftByAKillIsTakenOverOnceOld)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, "", 1);
    // Young: the window asks (the program may be about to write it).
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    EXPECT_TRUE(sheet == nullptr || !sheet->isVisible());
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].buttons, ScriptedServices::Buttons::YesNo);
    EXPECT_TRUE(services_.messages[0].text.startsWith(
        QStringLiteral("Ce championnat a un verrou vide, laissé par un programme arrêté ou en train de l'ouvrir : "
                       "ETE.zrv\r\n")))
        << services_.messages[0].text.toStdString();
    EXPECT_TRUE(services_.messages[0].text.endsWith(
        QStringLiteral("\r\n\r\nSi aucun programme n'a ce championnat ouvert (le verrou a été laissé par un "
                       "programme arrêté brutalement ou une machine éteinte), vous pouvez l'ouvrir quand même. Si un "
                       "programme l'a ouvert, vos saisies et les siennes s'écraseraient.\r\n"
                       "Ouvrir quand même ce championnat ?")))
        << services_.messages[0].text.toStdString();
    EXPECT_TRUE(FileBytes(lockPath).isEmpty());
    EXPECT_TRUE(QFile::exists(lockPath));

    SetModified(lockPath, QDateTime::currentDateTime().addSecs(-60));
    ClickFile(QStringLiteral("ETE.zrv"), true);
    ASSERT_NE(LoadedForm(FormName::Sheet), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Sheet)));
    EXPECT_EQ(services_.messages.size(), 1);
    EXPECT_TRUE(League().IsOpen);
    EXPECT_TRUE(HeldByThisProgram(lockPath));
}

// A folder where the lock goes: the window says so, naming it, and opens
// nothing; so do the writing commands, forced or not.
TEST_F(LeagueLockTest, AFolderInPlaceOfTheLockIsNamedAndNothingOpens)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral(".ETE.zrv.lock")));
    const QString lockPath = LeagueLock::LockPathOf(Path(QStringLiteral("ETE.zrv")));
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    EXPECT_TRUE(sheet == nullptr || !sheet->isVisible());
    EXPECT_FALSE(League().IsOpen);
    ASSERT_EQ(services_.messages.size(), 1);
    EXPECT_EQ(services_.messages[0].buttons, ScriptedServices::Buttons::Ok);
    EXPECT_EQ(services_.messages[0].text,
              QStringLiteral("Le championnat ETE.zrv ne peut pas être verrouillé :\r\n") + lockPath +
                  QStringLiteral(" est un dossier, là où Zorvane place le fichier de verrou de ce championnat.\r\n"
                                 "Déplacez-le ou renommez-le, puis réessayez."));
    const QByteArray before = DayFile();
    for (const QStringList& extra : {QStringList(), QStringList{QStringLiteral("--forcer")}}) {
        const CliRun run = Cli(QStringList{QStringLiteral("calendrier"), Path(QStringLiteral("ETE.zrv"))} + extra);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Le championnat ") + Path(QStringLiteral("ETE.zrv")) +
                                       QStringLiteral(" ne peut pas être verrouillé :\n") + lockPath +
                                       QStringLiteral(" est un dossier")))
            << run.err.toStdString();
    }
    EXPECT_EQ(DayFile(), before);
    EXPECT_TRUE(QFileInfo(lockPath).isDir());
}

// The writing commands against locks they cannot check: refused with who
// holds it and the way past, taken over with --forcer.
TEST_F(LeagueLockTest, TheWritingCommandsTakeAnUncheckableLockOverWithForcer)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    QFile csv(Path(QStringLiteral("j.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("1,12/09/2026,Equipe A,Equipe B,1,0\n");
    csv.close();
    const QStringList calendar = {QStringLiteral("calendrier"), Path(QStringLiteral("ETE.zrv"))};
    const QStringList import = {QStringLiteral("importer"), Path(QStringLiteral("ETE.zrv")),
                                Path(QStringLiteral("j.csv"))};
    const QString hint = QStringLiteral("\nSi ce programme ne tourne plus (machine éteinte, programme arrêté "
                                        "brutalement), relancez la commande avec --forcer pour prendre son verrou.\n");
    for (const QStringList& command : {calendar, import}) {
        SCOPED_TRACE(command.first().toStdString());
        const QByteArray before = DayFile();
        WriteLock(lockPath, ForeignLock("pc-tresorier"), 0);
        SetModified(lockPath, QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)));
        const CliRun refused = Cli(command);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, QStringLiteral("Ce championnat est déjà ouvert par Zorvane sur la machine "
                                              "pc-tresorier : ") +
                                   Path(QStringLiteral("ETE.zrv")) +
                                   QStringLiteral("\nIl est tenu par zorvane (processus 4242) sur la machine "
                                                  "pc-tresorier depuis le samedi 31 janvier 2026 à 23:59:59.") +
                                   hint);
        EXPECT_EQ(DayFile(), before);
        EXPECT_EQ(FileBytes(lockPath), ForeignLock("pc-tresorier"));

        const CliRun forced = Cli(command + QStringList{QStringLiteral("--forcer")});
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        EXPECT_NE(DayFile(), before);
        // The command released the lock it took.
        EXPECT_FALSE(QFile::exists(lockPath));
    }

    // An empty lock: kept while young (forced, taken), taken without a word
    // once old.
    const QByteArray before = DayFile();
    WriteLock(lockPath, "", 0);
    const CliRun young = Cli(calendar);
    EXPECT_EQ(young.exitCode, 1);
    // It names no program: the way past does not speak of one.
    EXPECT_TRUE(young.err.endsWith(QStringLiteral(
        "\nSi aucun programme n'a ce championnat ouvert (le verrou a été laissé par un programme arrêté brutalement "
        "ou une machine éteinte), relancez la commande avec --forcer pour prendre son verrou.\n")))
        << young.err.toStdString();
    EXPECT_TRUE(young.err.contains(QStringLiteral("ne dit pas qui le tient")));
    EXPECT_EQ(Cli(calendar + QStringList{QStringLiteral("--forcer")}).exitCode, 0);
    EXPECT_FALSE(QFile::exists(lockPath));
    WriteLock(lockPath, "", 3600);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("1,13/09/2026,Equipe A,Equipe B,3,3\n");
    csv.close();
    const CliRun old = Cli(import);
    EXPECT_EQ(old.exitCode, 0) << old.err.toStdString();
    EXPECT_TRUE(old.err.isEmpty());
    EXPECT_FALSE(QFile::exists(lockPath));
    EXPECT_NE(DayFile(), before);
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

// A ".." typed after a linked folder: the system goes up from the folder the
// link points to, and so must the lock, or the command would write the days
// of the league another program holds.
TEST_F(LeagueLockTest, ACommandReachingTheLeagueThroughDotDotAfterALinkIsRefused)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("x")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("x")), Path(QStringLiteral("a/sous"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../ETE.zrv"), Path(QStringLiteral("x/L.zrv"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../ETE.zrj"), Path(QStringLiteral("x/L.zrj"))));
    const QByteArray before = DayFile();
    LeagueLock held;
    ASSERT_EQ(held.Take(Path(QStringLiteral("ETE.zrv"))), LeagueLock::Result::Taken);
    for (const char* name : {"a/sous/../ETE.zrv", "a/sous/L.zrv"}) {
        SCOPED_TRACE(name);
        const CliRun refused =
            Cli({QStringLiteral("calendrier"), Path(QString::fromLatin1(name)), QStringLiteral("--forcer")});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("Ce championnat est déjà ouvert ")))
            << refused.err.toStdString();
        EXPECT_EQ(DayFile(), before);
    }
    // No lock of its own beside a name of the league.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("a/.ETE.zrv.lock"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x/.L.zrv.lock"))));
    held.Release();
    EXPECT_EQ(Calendar(QStringLiteral("a/sous/../ETE.zrv")).exitCode, 0);
    EXPECT_NE(DayFile(), before);
}

namespace {

// Accounts other than the tests' own: one holds a lock, the other tries to
// take it (root could read any lock, so neither may be root).
constexpr uid_t kHolderAccount = 65534;
constexpr uid_t kTakerAccount = 65533;
// What the child test below is to find, and the holder's process.
const char* const kExpected = "ZORVANE_TEST_EXPECTED";
const char* const kHolderPid = "ZORVANE_TEST_HOLDER_PID";

// Runs `testName` of this binary as the account `uid`; with `hideLocksBy`
// (a file that account may not read) the system's list of file locks cannot
// be read there (a private mount puts that file in its place). Empty when
// the child passed, its output otherwise.
QString ChildFailureAs(uid_t uid, const char* testName, const QString& hideLocksBy = {})
{
    const QString account = QString::number(uid);
    QStringList command = {QStringLiteral("setpriv"),
                           QStringLiteral("--reuid=") + account,
                           QStringLiteral("--regid=") + account,
                           QStringLiteral("--clear-groups"),
                           QCoreApplication::applicationFilePath(),
                           QStringLiteral("--gtest_also_run_disabled_tests"),
                           QStringLiteral("--gtest_filter=") + QString::fromLatin1(testName)};
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QStringLiteral("/"));
    if (!hideLocksBy.isEmpty()) {
        QString quoted;
        for (const QString& word : command)
            quoted += QStringLiteral(" '") + word + QLatin1Char('\'');
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount --bind \"$0\" /proc/locks && exec") + quoted, hideLocksBy});
    } else {
        child.start(command.takeFirst(), command);
    }
    if (!child.waitForFinished(120000))
        return QStringLiteral("the child did not end");
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains(QLatin1String("[  PASSED  ] 1 test.")))
        return output;
    return {};
}

// A program of another account holding its lock, made with a umask of 077:
// a child process that creates it, takes its file lock, and keeps both
// until it is told to end.
class OtherAccountsLock {
public:
    explicit OtherAccountsLock(const QString& lockPath)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0)
            return;
        const QByteArray path = QFile::encodeName(lockPath);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release_[1]);
            if (::setgid(kHolderAccount) != 0 || ::setuid(kHolderAccount) != 0)
                ::_exit(2);
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                ::_exit(3);
            char text[64];
            const int length = std::snprintf(text, sizeof text, "%d\nzorvane\nautre-compte\n\n\n", int(::getpid()));
            if (::write(fd, text, size_t(length)) != length || ::write(ready[1], "x", 1) != 1)
                ::_exit(4);
            char end = 0;
            while (::read(release_[0], &end, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char got = 0;
        held_ = pid_ > 0 && ::read(ready[0], &got, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherAccountsLock() { End(); }
    bool Held() const { return held_; }
    qint64 Pid() const { return pid_; }
    // The program ends: its file lock goes, its lock file stays.
    void End()
    {
        if (pid_ <= 0)
            return;
        ::close(release_[1]);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int release_[2] = {-1, -1};
    bool held_ = false;
};

} // namespace

// Run by the test below as another account than the lock's: it cannot read
// the lock, and finds what its parent says it will.
TEST(LeagueLockAccounts, DISABLED_TakesTheLockOfAnotherAccount)
{
    const QDir shared(qEnvironmentVariable(kSharedFolder));
    ASSERT_FALSE(shared.path().isEmpty());
    const QString league = shared.filePath(QStringLiteral("ETE.zrv"));
    const QString lockPath = shared.filePath(QStringLiteral(".ETE.zrv.lock"));
    ASSERT_FALSE(QFile(lockPath).open(QIODevice::ReadOnly)) << "the lock should be unreadable here";
    const QString expected = qEnvironmentVariable(kExpected);
    LeagueLock lock;
    const LeagueLock::Result result = lock.Take(league);
    if (expected == QLatin1String("taken")) {
        EXPECT_EQ(result, LeagueLock::Result::Taken);
        EXPECT_TRUE(HeldByThisProgram(lockPath));
        return;
    }
    ASSERT_EQ(result, LeagueLock::Result::HeldElsewhere);
    const LockHolder shown = lock.Holder();
    EXPECT_FALSE(shown.readable);
    EXPECT_FALSE(shown.named);
    if (expected == QLatin1String("held")) {
        // Its holder runs here: no one may take it, even asked to.
        EXPECT_EQ(shown.fileLock, LockHolder::FileLock::Held);
        EXPECT_EQ(shown.pid, qEnvironmentVariableIntValue(kHolderPid));
        EXPECT_TRUE(shown.RunsHere());
        EXPECT_TRUE(LeagueHeldElsewhereText(QStringLiteral("ETE.zrv"), shown, lockPath)
                        .startsWith(QStringLiteral("Ce championnat est déjà ouvert par ")));
        EXPECT_EQ(lock.Take(league, &shown), LeagueLock::Result::HeldElsewhere);
        EXPECT_EQ(lock.FailedTakeover(), LeagueLock::Takeover::StillHeld);
        EXPECT_TRUE(QFileInfo(lockPath).exists());
        EXPECT_FALSE(HeldByThisProgram(lockPath));
        return;
    }
    // Nothing shows whether a program holds it: taken over only when the
    // user says so.
    ASSERT_EQ(expected, QStringLiteral("asked"));
    EXPECT_EQ(shown.fileLock, LockHolder::FileLock::Unknown);
    EXPECT_FALSE(shown.RunsHere());
    EXPECT_TRUE(LeagueHeldElsewhereText(QStringLiteral("ETE.zrv"), shown, lockPath)
                    .startsWith(QStringLiteral("Ce championnat a un verrou illisible : ETE.zrv\n")));
    EXPECT_TRUE(QFileInfo(lockPath).exists());
    EXPECT_EQ(lock.Take(league, &shown), LeagueLock::Result::Taken);
    EXPECT_TRUE(HeldByThisProgram(lockPath));
}

// Whether this test may run programs as other accounts.
bool CanRunAsOtherAccounts()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

// A folder where both accounts may make and remove files, as the tests'
// shared folder.
void ShareWithEveryAccount(const QTemporaryDir& dir)
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    qputenv(kSharedFolder, dir.path().toLocal8Bit());
}

const char* const kTakerTest = "LeagueLockAccounts.DISABLED_TakesTheLockOfAnotherAccount";

// A lock of another account of this machine cannot be read: its holder
// still shows by its file lock in the system's list, and keeps the league
// however old the lock. Once that program has ended, the lock is taken over
// without a word.
TEST(LeagueLockAccounts, AnUnreadableLockIsKeptWhileItsHolderRuns)
{
    if (!CanRunAsOtherAccounts())
        GTEST_SKIP() << "only root can run programs as other accounts (with setpriv)";
    QTemporaryDir dir;
    ShareWithEveryAccount(dir);
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    {
        OtherAccountsLock holder(lockPath);
        ASSERT_TRUE(holder.Held());
        SetModified(lockPath, QDateTime::currentDateTime().addSecs(-3600));
        qputenv(kExpected, "held");
        qputenv(kHolderPid, QByteArray::number(holder.Pid()));
        EXPECT_EQ(ChildFailureAs(kTakerAccount, kTakerTest), QString());
        EXPECT_TRUE(FileBytes(lockPath).startsWith(QByteArray::number(holder.Pid()) + '\n'));
    }
    // Its program has ended: the lock is left behind, and no file lock.
    ASSERT_TRUE(QFileInfo::exists(lockPath));
    qputenv(kExpected, "taken");
    EXPECT_EQ(ChildFailureAs(kTakerAccount, kTakerTest), QString());
    // Taken, then released by its new holder.
    EXPECT_FALSE(QFileInfo::exists(lockPath));
    qunsetenv(kSharedFolder);
    qunsetenv(kExpected);
    qunsetenv(kHolderPid);
}

// Where the system's list of file locks cannot be read, an unreadable lock
// cannot be checked: it is never taken over without a word, only when the
// user asks.
TEST(LeagueLockAccounts, AnUnreadableLockThatCannotBeCheckedIsTakenOnlyWhenAsked)
{
    if (!CanRunAsOtherAccounts())
        GTEST_SKIP() << "only root can run programs as other accounts (with setpriv)";
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "no private mount here to hide the list of file locks";
    QTemporaryDir dir;
    ShareWithEveryAccount(dir);
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    {
        OtherAccountsLock holder(lockPath);
        ASSERT_TRUE(holder.Held());
    }
    SetModified(lockPath, QDateTime::currentDateTime().addSecs(-3600));
    QTemporaryDir hidden;
    ASSERT_TRUE(hidden.isValid());
    const QString unreadable = hidden.filePath(QStringLiteral("verrous"));
    ASSERT_TRUE(QFile(unreadable).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::setPermissions(unreadable, {}));
    ASSERT_EQ(::chmod(QFile::encodeName(hidden.path()).constData(), 0755), 0);
    qputenv(kExpected, "asked");
    EXPECT_EQ(ChildFailureAs(kTakerAccount, kTakerTest, unreadable), QString());
    qunsetenv(kSharedFolder);
    qunsetenv(kExpected);
}

namespace {

// What a lock of this program says, as it writes it: its process number and
// name, its machine.
QByteArray ThisProgramsLock()
{
    QTemporaryDir dir;
    LeagueLock lock;
    if (lock.Take(dir.filePath(QStringLiteral("X.zrv"))) != LeagueLock::Result::Taken)
        return {};
    return FileBytes(dir.filePath(QStringLiteral(".X.zrv.lock")));
}

// The folder `path` made read-only for the test's life: immutable for root,
// who writes into folders without write permission, without that
// permission for anyone else. Made() is false when it cannot be.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path))
    {
        if (::geteuid() == 0) {
            immutable_ = std::make_unique<ImmutableFile>(path);
            made_ = immutable_->Made();
        } else {
            made_ = ::chmod(path_.constData(), 0555) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        if (!immutable_)
            ::chmod(path_.constData(), 0755);
    }
    bool Made() const { return made_; }

private:
    QByteArray path_;
    std::unique_ptr<ImmutableFile> immutable_;
    bool made_ = false;
};

// Whether the system lists a file lock on the file `path`.
bool FileLockListedOn(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inode = ':' + QByteArray::number(qulonglong(st.st_ino)) + ' ';
    return locks.readAll().contains(inode);
}

} // namespace

// A lock naming a program that runs under that name, but without the file
// lock every holder keeps: its number was given again to another program
// of the same name (in a container every program gets the first numbers),
// and the holder is gone. It is taken over, asked or not.
TEST(LeagueLockLeftBehind, ALockWhoseProcessNumberWasGivenAgainIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    const QString lockPath = dir.filePath(QStringLiteral(".ETE.zrv.lock"));
    const QByteArray reused = ThisProgramsLock();
    ASSERT_TRUE(reused.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    for (const qint64 ageSeconds : {0, 3600}) {
        SCOPED_TRACE(ageSeconds);
        WriteLock(lockPath, reused, ageSeconds);
        LeagueLock lock;
        EXPECT_EQ(lock.Take(league), LeagueLock::Result::Taken);
        // It holds the league now: the same lock, with its file lock, is
        // kept from every other holder.
        LeagueLock other;
        EXPECT_EQ(other.Take(league), LeagueLock::Result::HeldElsewhere);
        EXPECT_TRUE(other.Holder().RunsHere());
        const LockHolder shown = other.Holder();
        EXPECT_EQ(other.Take(league, &shown), LeagueLock::Result::HeldElsewhere);
        EXPECT_EQ(lock.HeldLeague(), league);
    }
}

// The same seen by the writing commands and the window: a lock naming a
// running program of the same name as its writer, without its file lock,
// keeps nothing.
TEST_F(LeagueLockTest, ALockWhoseProcessNumberWasGivenAgainKeepsNoOne)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    const QByteArray reused = ThisProgramsLock();
    ASSERT_FALSE(reused.isEmpty());
    // For the command, it names a program that runs (this one) under the
    // name the lock gives.
    WriteLock(lockPath, reused, 0);
    const QByteArray before = DayFile();
    const CliRun run = Calendar();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_NE(DayFile(), before);
    EXPECT_FALSE(QFile::exists(lockPath));

    WriteLock(lockPath, reused, 0);
    QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(services_.messages.isEmpty()) << services_.messages.value(0).text.toStdString();
    EXPECT_TRUE(League().IsOpen);
    EXPECT_TRUE(FileLockListedOn(lockPath));
    EXPECT_EQ(Calendar().exitCode, 1);
    LeagueSession::Get().Close();
}

// A read-only folder (a read-only medium) keeps an old empty lock that no
// one can remove: the league opens to be read, as in a read-only folder
// without a lock, and the commands say what they cannot write, never to
// try again later.
TEST_F(LeagueLockTest, AnOldLockInAReadOnlyFolderLeavesTheLeagueToBeRead)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("cle")));
    const QString league = Path(QStringLiteral("cle/ETE.zrv"));
    WriteLeagueFile(league, MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral("cle/.ETE.zrv.lock"));
    WriteLock(lockPath, "", 3600);
    const QByteArray before = FileBytes(Path(QStringLiteral("cle/ETE.zrj")));
    ReadOnlyFolder readOnly(Path(QStringLiteral("cle")));
    if (!readOnly.Made())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    const CliRun run = Cli({QStringLiteral("calendrier"), league});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Impossible d'écrire dans le fichier "))) << run.err.toStdString();
    EXPECT_EQ(Cli({QStringLiteral("journees"), league}).exitCode, 0);

    Forms::Show(Forms::Touch(FormName::Splash));
    QTest::mouseClick(Find<QPushButton>(FormName::Splash, QStringLiteral("Command1")), Qt::LeftButton);
    auto* folders = Find<FolderList>(FormName::Selection, QStringLiteral("Dir1"));
    ASSERT_NE(folders, nullptr);
    ASSERT_TRUE(folders->SetPath(Path(QStringLiteral("cle"))));
    ClickFile(QStringLiteral("ETE.zrv"), true);
    EXPECT_TRUE(services_.messages.isEmpty()) << services_.messages.value(0).text.toStdString();
    EXPECT_TRUE(League().IsOpen);
    ASSERT_NE(LoadedForm(FormName::Sheet), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(LoadedForm(FormName::Sheet)));
    LeagueSession::Get().Close();
    EXPECT_TRUE(FileBytes(lockPath).isEmpty());
    EXPECT_EQ(FileBytes(Path(QStringLiteral("cle/ETE.zrj"))), before);
}

// A takeover the user agreed to that fails says so, and why, before who
// holds the league: here another program is taking the same lock over.
TEST_F(LeagueLockTest, AnAgreedTakeoverThatFailsSaysSo)
{
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, ForeignLock("pc-club"), 0);
    const QByteArray before = DayFile();
    const QString failed = QStringLiteral("La reprise du verrou a échoué : un autre programme est en train de le "
                                          "reprendre.");
    {
        QLockFile removal(lockPath + QStringLiteral(".rmlock"));
        ASSERT_TRUE(removal.tryLock(0));
        services_.answers = {ScriptedServices::Answer::Yes};
        QWidget* sheet = OpenThroughSelection(QStringLiteral("ETE.zrv"));
        EXPECT_TRUE(sheet == nullptr || !sheet->isVisible());
        EXPECT_FALSE(League().IsOpen);
        ASSERT_EQ(services_.messages.size(), 2);
        EXPECT_EQ(services_.messages[1].buttons, ScriptedServices::Buttons::Ok);
        EXPECT_TRUE(services_.messages[1].text.startsWith(
            failed + QStringLiteral("\r\nCe championnat est déjà ouvert par Zorvane sur la machine pc-club : "
                                    "ETE.zrv\r\n")))
            << services_.messages[1].text.toStdString();

        const CliRun forced =
            Cli({QStringLiteral("calendrier"), Path(QStringLiteral("ETE.zrv")), QStringLiteral("--forcer")});
        EXPECT_EQ(forced.exitCode, 1);
        EXPECT_TRUE(forced.err.endsWith(QLatin1Char('\n') + failed + QLatin1Char('\n'))) << forced.err.toStdString();
        EXPECT_EQ(DayFile(), before);
        EXPECT_EQ(FileBytes(lockPath), ForeignLock("pc-club"));
    }
    EXPECT_EQ(Cli({QStringLiteral("calendrier"), Path(QStringLiteral("ETE.zrv")), QStringLiteral("--forcer")}).exitCode,
              0);
}

// The lock files' holders close their file before they remove it: a
// takeover can get the file lock of a lock its holder is removing, and must
// not then remove, by its name, the new lock a third program has made
// since. The command is held (by the tracer) just after it got that file
// lock, while the holder removes its lock and another program takes one.
TEST_F(LeagueLockTest, ATakeoverNeverRemovesALockMadeWhileItWasTakingOver)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty() ||
        QProcess::execute(strace, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "strace is missing or may not trace here";
    WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), MakeLeague(TeamsOf(10)));
    const QString lockPath = Path(QStringLiteral(".ETE.zrv.lock"));
    WriteLock(lockPath, ForeignLock("pc-club"), 0);
    const QByteArray before = DayFile();
    QProcess command;
    // The second flock of the command is the one on the lock it takes over
    // (the first is on the removal lock): three seconds pass after it.
    command.start(strace,
                  {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                   QStringLiteral("-e"), QStringLiteral("trace=flock"), QStringLiteral("-e"),
                   QStringLiteral("inject=flock:delay_exit=3000000:when=2"), QStringLiteral(ZORVANE_CLI),
                   QStringLiteral("calendrier"), Path(QStringLiteral("ETE.zrv")), QStringLiteral("--forcer")});
    ASSERT_TRUE(command.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!FileLockListedOn(lockPath) && command.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::msleep(2);
    ASSERT_TRUE(FileLockListedOn(lockPath)) << command.readAllStandardError().toStdString();
    // Its holder removes it; a third program takes the league.
    ASSERT_TRUE(QFile::remove(lockPath));
    LeagueLock third;
    ASSERT_EQ(third.Take(Path(QStringLiteral("ETE.zrv"))), LeagueLock::Result::Taken);
    ASSERT_TRUE(command.waitForFinished(60000));
    const QString err = QString::fromUtf8(command.readAllStandardError());
    EXPECT_EQ(command.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.endsWith(QStringLiteral("\nLa reprise du verrou a échoué : il a changé depuis qu'il a été lu (un "
                                            "autre programme l'a pris ou rendu entre-temps).\n")))
        << err.toStdString();
    EXPECT_EQ(DayFile(), before);
    EXPECT_TRUE(HeldByThisProgram(lockPath));
    EXPECT_TRUE(FileLockListedOn(lockPath));
}
