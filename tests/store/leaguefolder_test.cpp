#include "store/leaguefolder.h"
#include "support/childtest.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LeagueFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // An installed layout: <prefix>/bin and <prefix>/share/zorvane.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("usr/bin")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("usr/share/zorvane")));
        for (const char* name : {"EXEMPLE.zrv", "EXEMPLE.zrj", "EXEMPLE.zrd", "LISEZMOI.txt"}) {
            QFile f(Sample() + QLatin1Char('/') + QString::fromLatin1(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(name));
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
    }
    QString Sample() const { return dir_.filePath(QStringLiteral("usr/share/zorvane")); }
    QString Data() const { return dir_.filePath(QStringLiteral("home/.local/share/Zorvane")); }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(LeagueFolderTest, TheInstalledSampleIsFoundOnlyWhereItLies)
{
    EXPECT_EQ(InstalledSampleFolder(dir_.filePath(QStringLiteral("usr/bin")), QStringLiteral("../share/zorvane")),
              QDir(Sample()).canonicalPath());
    // A build folder: nothing beside it.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("build/bin")));
    EXPECT_EQ(InstalledSampleFolder(dir_.filePath(QStringLiteral("build/bin")), QStringLiteral("../share/zorvane")),
              QString());
    EXPECT_EQ(InstalledSampleFolder(dir_.filePath(QStringLiteral("usr/bin")), QString()), QString());
}

TEST_F(LeagueFolderTest, AFirstStartCopiesTheSampleIntoAnEmptyDataFolderOnly)
{
    ASSERT_TRUE(SeedLeagueFolder(Data(), Sample()));
    QStringList copied = QDir(Data()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(copied, (QStringList{QStringLiteral("EXEMPLE.zrd"), QStringLiteral("EXEMPLE.zrj"),
                                   QStringLiteral("EXEMPLE.zrv")}));
    EXPECT_EQ(FileBytes(Data() + QStringLiteral("/EXEMPLE.zrj")), QByteArray("EXEMPLE.zrj"));
    // The user's copy can be written, unlike the installed file.
    EXPECT_TRUE(QFile::permissions(Data() + QStringLiteral("/EXEMPLE.zrv")) & QFileDevice::WriteOwner);

    // Once a league is there (here the sample, filled in), nothing is
    // copied again over it.
    QFile league(Data() + QStringLiteral("/EXEMPLE.zrv"));
    ASSERT_TRUE(league.open(QIODevice::WriteOnly));
    league.write("rempli");
    league.close();
    EXPECT_FALSE(SeedLeagueFolder(Data(), Sample()));
    EXPECT_EQ(FileBytes(Data() + QStringLiteral("/EXEMPLE.zrv")), QByteArray("rempli"));

    // A folder holding another league of any case gets no sample either.
    const QString other = dir_.filePath(QStringLiteral("autre"));
    ASSERT_TRUE(QDir().mkpath(other));
    QFile mine(other + QStringLiteral("/CLUB.ZRV"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    EXPECT_FALSE(SeedLeagueFolder(other, Sample()));
    EXPECT_EQ(QDir(other).entryList(QDir::Files).size(), 1);
}

// The data folder is made, or is said to be unusable: never a fallback.
TEST_F(LeagueFolderTest, AFolderThatCannotBeMadeOrWrittenIsSaidSo)
{
    EXPECT_EQ(PrepareLeagueFolder(Data(), Sample()), LeagueFolderState::Ready);
    EXPECT_TRUE(QFileInfo::exists(Data() + QStringLiteral("/EXEMPLE.zrv")));
    EXPECT_EQ(QDir(Data()).entryList(QDir::Files | QDir::Hidden).size(), 3); // no probe left behind

    // ~/.local/share/Zorvane is a file, or lies under one.
    const QString file = dir_.filePath(QStringLiteral("fichier"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(PrepareLeagueFolder(file, Sample()), LeagueFolderState::CannotMake);
    EXPECT_EQ(PrepareLeagueFolder(file + QStringLiteral("/Zorvane"), Sample()), LeagueFolderState::CannotMake);
    EXPECT_EQ(PrepareLeagueFolder(QString(), Sample()), LeagueFolderState::CannotMake);

    // A folder nobody may write into.
    const QString locked = dir_.filePath(QStringLiteral("verrou"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ImmutableFile immutable(locked);
    if (!immutable.Made())
        GTEST_SKIP() << "chattr +i is not available here (file system or rights)";
    EXPECT_EQ(PrepareLeagueFolder(locked, Sample()), LeagueFolderState::CannotWrite);
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A first start stopped in the middle of the sample copy (here by a file-size
// limit) leaves no league listed; the next start completes the copy and keeps
// every file already there.
TEST_F(LeagueFolderTest, DISABLED_ACopyCutShortByTheSystem)
{
    QFile big(Sample() + QStringLiteral("/EXEMPLE.zrj"));
    big.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(1000, 'j'));
    big.close();
    ASSERT_TRUE(QDir().mkpath(Data()));
    LimitFileSize(100);
    EXPECT_FALSE(SeedLeagueFolder(Data(), Sample()));
    EXPECT_EQ(QDir(Data()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("EXEMPLE.zrd")});
    LimitFileSize(1 << 20);

    // The user's own file of the same name stays his.
    QFile mine(Data() + QStringLiteral("/EXEMPLE.zrd"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("a moi");
    mine.close();
    EXPECT_EQ(PrepareLeagueFolder(Data(), Sample()), LeagueFolderState::Ready);
    EXPECT_EQ(
        QDir(Data()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{QStringLiteral("EXEMPLE.zrd"), QStringLiteral("EXEMPLE.zrj"), QStringLiteral("EXEMPLE.zrv")}));
    EXPECT_EQ(FileBytes(Data() + QStringLiteral("/EXEMPLE.zrd")), QByteArray("a moi"));
    EXPECT_EQ(FileBytes(Data() + QStringLiteral("/EXEMPLE.zrj")), QByteArray(1000, 'j'));
    EXPECT_EQ(FileBytes(Data() + QStringLiteral("/EXEMPLE.zrv")), QByteArray("EXEMPLE.zrv"));
}

TEST_F(LeagueFolderTest, AnInterruptedSampleCopyIsCompletedAtTheNextStart)
{
    EXPECT_TRUE(ChildTestPasses("LeagueFolderTest.DISABLED_ACopyCutShortByTheSystem"));
}
