// Saves that cannot tear, reads that are bounded, files that are not ours
// left alone.
#include "reports/season.h"
#include "store/ansi.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/recordfile.h"
#include "store/records.h"
#include "support/childtest.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ReliabilityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override { RecordFile::SetFaultHook({}); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QTemporaryDir dir_;
};

} // namespace

// A save that fails at any step, as a full disk, a refused rename or a kill
// before the rename would make it, leaves the old bytes and no stray file.
TEST_F(ReliabilityTest, AFailedSaveLeavesTheOldBytesAtEveryStep)
{
    const QString day = Path("ETE.zrj");
    const QString league = Path("ETE.zrv");
    WriteDayFile(day, 1, MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    WriteLeagueFile(league, MakeLeague(TeamsOf(10)));
    const QByteArray dayBefore = FileBytes(day);
    const QByteArray leagueBefore = FileBytes(league);
    const QStringList filesBefore = Files();

    for (RecordFile::SaveStep failing :
         {RecordFile::SaveStep::Open, RecordFile::SaveStep::Write, RecordFile::SaveStep::Commit}) {
        RecordFile::SetFaultHook([failing](RecordFile::SaveStep step, const QString&) { return step != failing; });
        EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x')));
        EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 5, QByteArray(kDayRecordSize, 'x')));
        EXPECT_FALSE(RecordFile::Write(league, kLeagueRecordSize, 1, QByteArray(kLeagueRecordSize, 'x')));
        EXPECT_FALSE(RecordFile::Prepare(Path("NEUF.zrj")));
        EXPECT_EQ(FileBytes(day), dayBefore) << int(failing);
        EXPECT_EQ(FileBytes(league), leagueBefore) << int(failing);
        EXPECT_EQ(Files(), filesBefore) << int(failing);
    }
    RecordFile::SetFaultHook({});
    ASSERT_TRUE(RecordFile::Write(day, kDayRecordSize, 3, QByteArray(kDayRecordSize, 'z')));
    EXPECT_EQ(FileBytes(day), dayBefore + QByteArray(kDayRecordSize, '\0') + QByteArray(kDayRecordSize, 'z'));
}

// A process killed after the new content is written and before the rename.
TEST_F(ReliabilityTest, AKillBeforeTheRenameLeavesTheOldFile)
{
    const QString day = Path("ETE.zrj");
    WriteDayFile(day, 1, MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    const QByteArray before = FileBytes(day);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordFile::SetFaultHook([](RecordFile::SaveStep step, const QString&) {
            if (step == RecordFile::SaveStep::Commit)
                _exit(9); // the new bytes are in the temporary file, not yet renamed
            return true;
        });
        RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'k'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(FileBytes(day), before);
}

TEST_F(ReliabilityTest, AReadOnlyFolderRefusesTheSaveAndKeepsTheFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString sub = Path("ro");
    ASSERT_TRUE(QDir().mkdir(sub));
    const QString day = sub + QStringLiteral("/ETE.zrj");
    WriteDayFile(day, 1, MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    const QByteArray before = FileBytes(day);
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x')));
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(FileBytes(day), before);
}

// A FIFO, a device or a folder in a league's place is never opened: it would
// block for ever or be read without end.
TEST_F(ReliabilityTest, FilesThatAreNotRegularAreRefusedWithoutBeingRead)
{
    ASSERT_EQ(mkfifo(Path("FIFO.zrv").toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(mkfifo(Path("FIFO.zrj").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("ZERO.zrj")));
    ASSERT_TRUE(QDir().mkdir(Path("DOSSIER.zrj")));
    EXPECT_EQ(CheckLeagueFile(Path("FIFO.zrv")), LeagueFileCheck::NotALeague);
    const LeagueRecord league = MakeLeague(TeamsOf(10));
    for (const char* name : {"FIFO.zrj", "ZERO.zrj", "DOSSIER.zrj"}) {
        EXPECT_EQ(RecordFile::KindOf(Path(name)), RecordFile::Kind::NotRegular) << name;
        EXPECT_FALSE(RecordFile::Readable(Path(name))) << name;
        EXPECT_EQ(RecordFile::Read(Path(name), kDayRecordSize, 1, true), QByteArray(kDayRecordSize, '\0')) << name;
        EXPECT_FALSE(RecordFile::Write(Path(name), kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x'))) << name;
        EXPECT_FALSE(ComputeSeason(league, Path(name)).readable) << name;
    }
    EXPECT_TRUE(ComputeSeason(league, Path("ABSENT.zrj")).readable);
    EXPECT_FALSE(QFileInfo::exists(Path("ABSENT.zrj")));
}

// A huge match-day file costs no more than the 34 records a season uses.
TEST_F(ReliabilityTest, ASeasonReadsNoMoreThanItsDays)
{
    const QString day = Path("ETE.zrj");
    WriteDayFile(day, 1, MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    QFile f(day);
    ASSERT_TRUE(f.resize(qint64(6) << 30)); // sparse: no disk space taken
    const std::vector<SeasonDay> season = ReadSeason(day, 18).value;
    ASSERT_EQ(season.size(), 34u);
    EXPECT_EQ(season[0][0].team, 0);
    EXPECT_EQ(season[0][0].score, QStringLiteral("2 "));
    // Such a file is no file of ours to rewrite.
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 2, QByteArray(kDayRecordSize, 'x')));
    EXPECT_EQ(QFileInfo(day).size(), qint64(6) << 30);
}

TEST_F(ReliabilityTest, LeagueFilesThatAreShortOrHostileAreNoLeagues)
{
    const LeagueRecord good = MakeLeague(TeamsOf(10));
    WriteLeagueFile(Path("BON.zrv"), good);
    EXPECT_EQ(CheckLeagueFile(Path("BON.zrv")), LeagueFileCheck::Valid);

    QFile shortFile(Path("COURT.zrv"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(EncodeLeague(good).left(444));
    shortFile.close();
    EXPECT_EQ(CheckLeagueFile(Path("COURT.zrv")), LeagueFileCheck::NotALeague);

    const struct {
        int win, draw, loss;
        bool valid;
    } schemes[] = {{2000, 1, 0, false}, {3, -1, 0, false}, {3, 1, 11, false}, {10, 10, 10, true}, {0, 0, 0, true}};
    for (const auto& s : schemes) {
        LeagueRecord r = MakeLeague(TeamsOf(10), s.win, s.draw, s.loss);
        WriteLeagueFile(Path("PTS.zrv"), r);
        EXPECT_EQ(CheckLeagueFile(Path("PTS.zrv")) == LeagueFileCheck::Valid, s.valid) << s.win << s.draw << s.loss;
    }
    EXPECT_EQ(CheckLeagueFile(Path("ABSENT.zrv")), LeagueFileCheck::Missing);
}

// Upper-casing stays inside what the files can hold.
TEST(UpperAnsi, KeepsCharactersWhoseCapitalTheFileCannotHold)
{
    EXPECT_EQ(UpperAnsi(QStringLiteral("µ")), QStringLiteral("µ"));
    EXPECT_EQ(UpperAnsi(QStringLiteral("étoile ÿ")), QStringLiteral("ÉTOILE Ÿ"));
    EXPECT_EQ(UpperAnsi(QStringLiteral("Straße")), QStringLiteral("STRASSE"));
    EXPECT_TRUE(FitsAnsi(UpperAnsi(QStringLiteral("µ?abcàéîõüÿ"))));
}

// Every character a file can hold, alone and inside a name, gets the capital
// Unicode gives it when the file can hold that capital, and stays as it is
// otherwise; the ASCII letters' neighbours ('@', '[', '`', '{') stay too.
TEST(UpperAnsi, EveryCharacterOfTheFilesTakesItsCapitalOrStays)
{
    for (int b = 1; b < 256; ++b) {
        const QString c = FromAnsi(QByteArray(1, char(b)));
        const QString capital = c.toUpper();
        const QString expected = FitsAnsi(capital) ? capital : c;
        EXPECT_EQ(UpperAnsi(c), expected) << "octet " << b;
        EXPECT_EQ(UpperAnsi(QStringLiteral("ab") + c + QStringLiteral("z ")),
                  QStringLiteral("AB") + expected + QStringLiteral("Z "))
            << "octet " << b;
    }
}

namespace {

QStringList FilesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// The system refuses to let a file grow: a full disk, a quota, a size limit.
// Every save reports it, the old bytes stay, no temporary file is left.
TEST(OsRefusedSaves, DISABLED_UnderAFileSizeLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString day = dir.filePath(QStringLiteral("ETE.zrj"));
    const QString league = dir.filePath(QStringLiteral("ETE.zrv"));
    const DayRecord first = MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")});
    WriteDayFile(day, 1, first);
    WriteDayFile(day, 2, first);
    WriteLeagueFile(league, MakeLeague(TeamsOf(10)));
    const QByteArray dayBefore = FileBytes(day);
    const QByteArray leagueBefore = FileBytes(league);
    const QStringList filesBefore = FilesOf(dir.path());

    LimitFileSize(100);
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x')));
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 3, EncodeDay(first)));
    EXPECT_FALSE(RecordFile::Write(league, kLeagueRecordSize, 1, QByteArray(kLeagueRecordSize, 'x')));
    EXPECT_FALSE(RecordFile::ReplaceWhole(day, QByteArray(200, 'y')));
    // A record the file already holds needs no write and is no failure.
    EXPECT_TRUE(RecordFile::Write(day, kDayRecordSize, 2, EncodeDay(first)));
    LimitFileSize(0);
    EXPECT_FALSE(RecordFile::Prepare(dir.filePath(QStringLiteral("NEUF.zrj"))));

    EXPECT_EQ(FileBytes(day), dayBefore);
    EXPECT_EQ(FileBytes(league), leagueBefore);
    EXPECT_EQ(FilesOf(dir.path()), filesBefore);
}

TEST(OsRefusedSaves, AFileSizeLimitFailsEverySaveAndKeepsTheOldBytes)
{
    EXPECT_TRUE(ChildTestPasses("OsRefusedSaves.DISABLED_UnderAFileSizeLimit"));
}

// An immutable file cannot be replaced: the rename fails, the save says so.
TEST_F(ReliabilityTest, AnImmutableFileRefusesTheSaveAndKeepsItsBytes)
{
    const QString day = Path("ETE.zrj");
    WriteDayFile(day, 1, MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    const QByteArray before = FileBytes(day);
    const QStringList filesBefore = Files();
    ImmutableFile locked(day);
    if (!locked.Made())
        GTEST_SKIP() << "chattr +i is not available here (file system or rights)";
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x')));
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 4, QByteArray(kDayRecordSize, 'x')));
    EXPECT_EQ(FileBytes(day), before);
    EXPECT_EQ(Files(), filesBefore);
}

// A file far beyond what the program writes is never rewritten, but a record
// it already holds is no failure: an unchanged day needs no write.
TEST_F(ReliabilityTest, AnUnchangedRecordOfAHugeFileNeedsNoWrite)
{
    const QString day = Path("ETE.zrj");
    const DayRecord first = MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")});
    WriteDayFile(day, 1, first);
    QFile f(day);
    ASSERT_TRUE(f.resize(qint64(5) << 20)); // sparse, beyond the largest rewrite
    EXPECT_TRUE(RecordFile::Write(day, kDayRecordSize, 1, EncodeDay(first)));
    EXPECT_TRUE(RecordFile::Write(day, kDayRecordSize, 2, QByteArray(kDayRecordSize, '\0')));
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x')));
    EXPECT_EQ(QFileInfo(day).size(), qint64(5) << 20);
    EXPECT_EQ(FileBytes(day).left(kDayRecordSize), EncodeDay(first));
}

// What saves killed before their rename left beside a league goes when the
// league is opened; nothing else is touched.
TEST_F(ReliabilityTest, OpeningALeagueRemovesOnlyItsOwnSaveLeftovers)
{
    WriteLeagueFile(Path("ETE.zrv"), MakeLeague(TeamsOf(10)));
    WriteDayFile(Path("ETE.zrj"), 1,
                 MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    const QByteArray days = FileBytes(Path("ETE.zrj"));
    // A save of the match-day file killed before its rename.
    const QStringList before = Files();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordFile::SetFaultHook([](RecordFile::SaveStep step, const QString&) {
            if (step == RecordFile::SaveStep::Commit)
                _exit(9);
            return true;
        });
        RecordFile::Write(Path("ETE.zrj"), kDayRecordSize, 1, QByteArray(kDayRecordSize, 'k'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(Files().size(), before.size() + 1);

    const QStringList leftovers = {QStringLiteral("ETE.zrv.zorvane-tmp-Ab12Cd"),
                                   QStringLiteral("ETE.zrd.zorvane-tmp-QWERTY")};
    const QStringList kept = {QStringLiteral("ETE.zrv.bak"),
                              QStringLiteral("ETE.zrv.backup"),
                              QStringLiteral("ETE.zrd.ancien"),
                              QStringLiteral("ETE.zrv.Ab12Cd"),
                              QStringLiteral("ETE.zrv.zorvane-tmp-Ab12Cde"),
                              QStringLiteral("ETE.zrv.zorvane-tmp-Ab-2Cd"),
                              QStringLiteral("AUTRE.zrv.zorvane-tmp-Ab12Cd"),
                              QStringLiteral("xETE.zrd.zorvane-tmp-Ab12Cd"),
                              QStringLiteral("ETE.ZRV.zorvane-tmp-Ab12Cd")};
    for (const QString& name : leftovers + kept) {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("reste");
    }
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ETE.zrj.zorvane-tmp-Dossie")));
    const QString link = dir_.filePath(QStringLiteral("ETE.zrd.zorvane-tmp-Lien00"));
    ASSERT_TRUE(QFile::link(Path("ETE.zrv.bak"), link));

    ASSERT_EQ(LeagueSession::Get().Open(Path("ETE.zrv")), LeagueSession::OpenResult::Opened);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_EQ(FileBytes(dir_.filePath(name)), QByteArray("reste")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("ETE.zrj.zorvane-tmp-Dossie"))).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The killed save's own temporary file went too; the day file is whole.
    QStringList expected = before;
    for (const QString& name : kept + QStringList{QStringLiteral("ETE.zrd.zorvane-tmp-Lien00")})
        expected << name;
    // The open league's lock stands beside it until the league is closed.
    expected << QStringLiteral(".ETE.zrv.lock");
    QStringList now = Files();
    expected.sort();
    now.sort();
    EXPECT_EQ(now, expected);
    EXPECT_EQ(FileBytes(Path("ETE.zrj")), days);
    LeagueSession::Get().Close();
    EXPECT_FALSE(QFileInfo::exists(Path(".ETE.zrv.lock")));
    League() = LeagueState{};
}

// A league file the user made read-only is not replaced: the save says so.
TEST_F(ReliabilityTest, AReadOnlyFileRefusesTheSaveAndKeepsItsBytes)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only files";
    const QString day = Path("ETE.zrj");
    WriteDayFile(day, 1, MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")}));
    const QByteArray before = FileBytes(day);
    QFile::setPermissions(day, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(RecordFile::Write(day, kDayRecordSize, 1, QByteArray(kDayRecordSize, 'x')));
    EXPECT_EQ(FileBytes(day), before);
    EXPECT_FALSE(QFile::permissions(day) & QFile::WriteOwner);
}
