#include "store/global.h"
#include "store/recordfile.h"
#include "store/records.h"
#include "support/corefixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

QByteArray Record(char fill)
{
    return QByteArray(kDayRecordSize, fill);
}

} // namespace

TEST_F(RecordFileTest, NewLeagueFileIsExactly445Bytes)
{
    const QString path = Path("ETE.zrv");
    ASSERT_TRUE(RecordFile::Write(path, kLeagueRecordSize, 1, QByteArray(kLeagueRecordSize, 'x')));
    EXPECT_EQ(RecordFile::Length(path), 445);
    EXPECT_EQ(FileBytes(path), QByteArray(445, 'x'));
}

TEST_F(RecordFileTest, EmptyFileRuleWritesOneBlank)
{
    const QString path = Path("ETE.zrj");
    ASSERT_TRUE(RecordFile::Prepare(path));
    EXPECT_EQ(FileBytes(path), QByteArray(" "));
    // A file that already holds something is left as it is.
    ASSERT_TRUE(RecordFile::Prepare(path));
    EXPECT_EQ(FileBytes(path), QByteArray(" "));
}

TEST_F(RecordFileTest, DayFiveIntoAOneDayFileLeavesZeroGaps)
{
    const QString path = Path("ETE.zrj");
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, 1, Record('1')));
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, 5, Record('5')));
    EXPECT_EQ(RecordFile::Length(path), 430);
    const QByteArray bytes = FileBytes(path);
    EXPECT_EQ(bytes.left(86), Record('1'));
    EXPECT_EQ(bytes.mid(86, 3 * 86), QByteArray(3 * 86, '\0'));
    EXPECT_EQ(bytes.mid(4 * 86), Record('5'));
    for (int day = 2; day <= 4; ++day)
        EXPECT_EQ(RecordFile::Read(path, kDayRecordSize, day, false), Record('\0')) << day;
    // Overwriting in place changes nothing else.
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, 1, Record('A')));
    EXPECT_EQ(RecordFile::Length(path), 430);
    EXPECT_EQ(FileBytes(path).mid(4 * 86), Record('5'));
}

TEST_F(RecordFileTest, ReadsBeyondTheEndOrOfAMissingFileGiveZeros)
{
    const QString path = Path("ETE.zrj");
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, 1, Record('1')));
    EXPECT_EQ(RecordFile::Read(path, kDayRecordSize, 2, false), Record('\0'));

    const QString half = Path("HALF.zrj");
    QFile f(half);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(40, 'h'));
    f.close();
    EXPECT_EQ(RecordFile::Read(half, kDayRecordSize, 1, false), QByteArray(40, 'h') + QByteArray(46, '\0'));

    const QString missing = Path("NONE.zrj");
    EXPECT_EQ(RecordFile::Read(missing, kDayRecordSize, 3, false), Record('\0'));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(RecordFile::Read(missing, kDayRecordSize, 3, true), Record('\0'));
    EXPECT_TRUE(QFileInfo::exists(missing));
    EXPECT_EQ(RecordFile::Length(missing), 0);
}

TEST_F(RecordFileTest, FailedWritesAreReported)
{
    // A folder where the file should be: it cannot be opened for writing.
    const QString blocked = Path("BLOQUE.zrj");
    ASSERT_TRUE(QDir().mkdir(blocked));
    EXPECT_FALSE(RecordFile::Write(blocked, kDayRecordSize, 1, Record('1')));
    EXPECT_FALSE(RecordFile::Prepare(blocked));

    // A full disk: the device takes no byte.
    const QString full = Path("PLEIN.zrj");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    EXPECT_FALSE(RecordFile::Write(full, kDayRecordSize, 1, Record('1')));
}

TEST_F(RecordFileTest, ARecordAlreadyThereIsNotSavedAgain)
{
    const QString path = Path("ETE.zrj");
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, 2, Record('2')));
    QStringList steps;
    RecordFile::SetFaultHook([&](RecordFile::SaveStep, const QString&) {
        steps << QStringLiteral("save");
        return true;
    });
    // The same bytes again: no save at all.
    EXPECT_TRUE(RecordFile::Write(path, kDayRecordSize, 2, Record('2')));
    EXPECT_TRUE(steps.isEmpty());
    // A record of zero bytes inside the file (day 1, never written) is
    // there too; one beyond the end is not, and extends the file.
    EXPECT_TRUE(RecordFile::Write(path, kDayRecordSize, 1, QByteArray(1, ' ') + QByteArray(kDayRecordSize - 1, '\0')));
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(RecordFile::Write(path, kDayRecordSize, 3, QByteArray(kDayRecordSize, '\0')));
    EXPECT_FALSE(steps.isEmpty());
    EXPECT_EQ(RecordFile::Length(path), 3 * kDayRecordSize);
    // A changed record is saved.
    steps.clear();
    EXPECT_TRUE(RecordFile::Write(path, kDayRecordSize, 2, Record('x')));
    EXPECT_FALSE(steps.isEmpty());
    EXPECT_EQ(FileBytes(path).mid(kDayRecordSize, kDayRecordSize), Record('x'));
    RecordFile::SetFaultHook(nullptr);
}

TEST_F(RecordFileTest, ReadOnlyFolderRefusesTheWrite)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString sub = Path("ro");
    ASSERT_TRUE(QDir().mkdir(sub));
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(RecordFile::Write(sub + QStringLiteral("/ETE.zrj"), kDayRecordSize, 1, Record('1')));
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(RecordFileTest, DayRecordsThroughTheLeagueState)
{
    League() = LeagueState{};
    League().LeagueFileName = Path("ETE.zrv");
    DayRecord r = MakeDay(QStringLiteral("01/02/2026"), {1, 0}, {QStringLiteral("2 "), QStringLiteral("  ")});
    r.Reserved = 77;
    ASSERT_TRUE(WriteDayRecord(2, r));
    EXPECT_EQ(League().DayFileName, Path("ETE.zrj"));
    EXPECT_EQ(RecordFile::Length(Path("ETE.zrj")), 172);
    EXPECT_EQ(ReadDayRecord(2).value, r);
    // The first record was never written: zeros, except the blank of the
    // empty-file rule at offset 0.
    EXPECT_EQ(FileBytes(Path("ETE.zrj")).left(86), QByteArray(" ") + QByteArray(85, '\0'));
    League() = LeagueState{};
}

// One array read into again and again, as the diary's reports do, with other
// files in between: each read holds exactly what a fresh read of that file
// gives, never a byte of the file read before.
TEST_F(RecordFileTest, ReadsIntoOneArrayHoldOnlyTheFileReadLast)
{
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    write("LONG.zrd", QByteArray(3 * 640, 'L'));
    write("SHORT.zrd", QByteArray(640, 'S') + QByteArray(5, '\0'));
    write("EMPTY.zrd", QByteArray());
    ASSERT_TRUE(QDir().mkdir(Path("FOLDER.zrd")));

    const struct {
        const char* file;
        qint64 max;
        qsizetype size;
        bool readable;
    } reads[] = {
        {"LONG.zrd", RecordFile::kMaxRewrite, 3 * 640, true},
        {"SHORT.zrd", RecordFile::kMaxRewrite, 645, true},
        {"LONG.zrd", 1000, 1000, true},
        {"MISSING.zrd", RecordFile::kMaxRewrite, 0, true},
        {"LONG.zrd", RecordFile::kMaxRewrite, 3 * 640, true},
        {"FOLDER.zrd", RecordFile::kMaxRewrite, 0, false},
        {"SHORT.zrd", 0, 0, true},
        {"LONG.zrd", RecordFile::kMaxRewrite, 3 * 640, true},
        {"EMPTY.zrd", RecordFile::kMaxRewrite, 0, true},
        {"SHORT.zrd", RecordFile::kMaxRewrite, 645, true},
    };
    QByteArray into(7000, 'x'); // what the array held before its first read
    for (const auto& r : reads) {
        SCOPED_TRACE(std::string(r.file) + " up to " + std::to_string(r.max));
        bool readable = !r.readable;
        RecordFile::ReadPrefixInto(Path(r.file), r.max, into, &readable);
        EXPECT_EQ(readable, r.readable);
        ASSERT_EQ(into.size(), r.size);
        EXPECT_EQ(into, FileBytes(Path(r.file)).left(r.size));
        bool alone = !r.readable;
        EXPECT_EQ(RecordFile::ReadPrefix(Path(r.file), r.max, &alone), into);
        EXPECT_EQ(alone, r.readable);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("MISSING.zrd"))); // nothing created

    // A file no longer than the array's room is read into that room.
    const char* const before = into.constData();
    RecordFile::ReadPrefixInto(Path("LONG.zrd"), RecordFile::kMaxRewrite, into);
    EXPECT_EQ(into, QByteArray(3 * 640, 'L'));
    EXPECT_EQ(into.constData(), before);
}
