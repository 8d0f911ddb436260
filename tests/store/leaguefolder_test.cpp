#include "store/leaguefolder.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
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
