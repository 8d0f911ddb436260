/*
 * Tests the league session of the shared League() state: opening a league file, refusing files
 * that are not leagues, closing and beginning a creation, and the lock that keeps a league held by
 * another holder from being begun or opened. Each test runs with a fresh temporary folder as the
 * current directory, so bare names such as "ETE.zrv" land there. The shared state is blanked
 * before and after each test, and TearDown closes the session before the folder is removed. A last
 * test checks that a quit asked of QtServices before the event loop starts ends that loop.
 */
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/ui/qtservices.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LeagueSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        // Relative league and match-day names resolve against the current directory, so it must
        // point into the temporary folder before any file is written.
        QDir::setCurrent(dir_.path());
        // League() is process-wide, so a blank state keeps one test's league from leaking into the
        // next.
        League() = LeagueState{};
    }
    void TearDown() override
    {
        // The league's lock goes while its folder is still there.
        LeagueSession::Get().Close();
        League() = LeagueState{};
        QDir::setCurrent(previous_);
    }
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace

TEST_F(LeagueSessionTest, OpeningReadsTheLeagueBuildsTheClubListAndBringsDayOneUp)
{
    WriteLeagueFile(QStringLiteral("ETE.zrv"),
                    MakeLeague({QStringLiteral("Zèbres"), QStringLiteral("Alouettes"), QStringLiteral("Étoile"),
                                QStringLiteral("Castors"), QStringLiteral("Lions"), QStringLiteral("Dragons"),
                                QStringLiteral("Mouettes"), QStringLiteral("Olympic"), QStringLiteral("Bruyères"),
                                QStringLiteral("Vaillante")}));
    QSignalSpy opened(&LeagueSession::Get(), &LeagueSession::Opened);
    // A stale day number, which Open must bring back to 1.
    League().CurrentDay = 7;
    ASSERT_EQ(LeagueSession::Get().Open(QStringLiteral("ETE.zrv")), LeagueSession::OpenResult::Opened);
    EXPECT_EQ(opened.count(), 1);
    const LeagueState& s = League();
    EXPECT_TRUE(s.IsOpen);
    EXPECT_EQ(s.CurrentDay, 1);
    EXPECT_EQ(s.LeagueFileName, QStringLiteral("ETE.zrv"));
    EXPECT_EQ(s.Record.TeamCount, 10);
    // Names keep the blank padding they were written with; only the club list below is trimmed and
    // uppercased.
    EXPECT_EQ(s.Record.Names(1), QStringLiteral("Zèbres         "));
    ASSERT_EQ(s.Clubs.size(), 10);
    EXPECT_EQ(s.Clubs.first().trimmed(), QStringLiteral("ALOUETTES"));
    // The club list is uppercased and sorted with É taken as E, so ÉTOILE comes fifth, between
    // DRAGONS and LIONS, rather than after ZÈBRES.
    EXPECT_EQ(s.Clubs.at(4).trimmed(), QStringLiteral("ÉTOILE"));
    EXPECT_EQ(s.Clubs.last().trimmed(), QStringLiteral("ZÈBRES"));
}

TEST_F(LeagueSessionTest, AFileThatIsNoLeagueIsRefusedAndChangesNothing)
{
    WriteLeagueFile(QStringLiteral("ETE.zrv"), MakeLeague(TeamsOf(12)));
    ASSERT_EQ(LeagueSession::Get().Open(QStringLiteral("ETE.zrv")), LeagueSession::OpenResult::Opened);
    // Snapshot of the open league, which each refused Open must leave exactly as it was.
    const LeagueState before = League();
    LeagueRecord damaged = MakeLeague(TeamsOf(10));
    // Ten names but a team count of eleven: the record no longer agrees with itself.
    damaged.TeamCount = 11;
    WriteLeagueFile(QStringLiteral("BAD.zrv"), damaged);
    QSignalSpy opened(&LeagueSession::Get(), &LeagueSession::Opened);
    QSignalSpy closed(&LeagueSession::Get(), &LeagueSession::Closed);
    for (const QString& name : {QStringLiteral("BAD.zrv"), QStringLiteral("MISSING.zrv")}) {
        EXPECT_EQ(LeagueSession::Get().Open(name), LeagueSession::OpenResult::NotALeague);
        EXPECT_EQ(League().LeagueFileName, before.LeagueFileName);
        EXPECT_EQ(League().Record, before.Record);
        EXPECT_EQ(League().Clubs, before.Clubs);
    }
    // A refused Open of a missing file must not create it.
    EXPECT_FALSE(QFile::exists(QStringLiteral("MISSING.zrv")));
    // A refused file neither closes the open league nor reports an opening.
    EXPECT_EQ(opened.count() + closed.count(), 0);
}

TEST_F(LeagueSessionTest, ClosingAndStartingACreationEmptyTheNames)
{
    WriteLeagueFile(QStringLiteral("ETE.zrv"), MakeLeague(TeamsOf(12)));
    ASSERT_EQ(LeagueSession::Get().Open(QStringLiteral("ETE.zrv")), LeagueSession::OpenResult::Opened);
    // Slot 18 lies beyond this league's teams, so only a full Close empties it.
    League().Record.Names(18) = QStringLiteral("Reste");
    QSignalSpy closed(&LeagueSession::Get(), &LeagueSession::Closed);

    // A creation empties the names of the league's own slots only and makes
    // the new match-day file with its one blank byte.
    League().Record.TeamCount = 10;
    // Beginning a creation closes the open league first, hence one Closed signal.
    ASSERT_EQ(LeagueSession::Get().BeginCreation(QStringLiteral("HIVER.zrv")), LeagueSession::CreationResult::Begun);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(League().IsOpen);
    EXPECT_TRUE(League().Clubs.isEmpty());
    EXPECT_EQ(League().Record.Names(10), QString());
    // Slot 11 lies outside the new ten-team league, so it keeps its old name.
    EXPECT_EQ(League().Record.Names(11).trimmed(), QStringLiteral("Equipe K"));
    // The match-day file takes the league's name with the .zrj extension.
    EXPECT_EQ(FileBytes(QStringLiteral("HIVER.zrj")), QByteArray(" "));

    LeagueSession::Get().Close();
    EXPECT_EQ(closed.count(), 2);
    // After Close, every slot up to kMaxTeams is empty, slot 18 included.
    for (int k = 1; k <= kMaxTeams; ++k)
        EXPECT_EQ(League().Record.Names(k), QString()) << k;
}

// A league whose lock another holder has (another program creating or
// opening it) is neither begun nor opened as this program's creation.
TEST_F(LeagueSessionTest, ACreationOfALeagueHeldElsewhereIsRefusedAndChangesNothing)
{
    WriteLeagueFile(QStringLiteral("ETE.zrv"), MakeLeague(TeamsOf(12)));
    ASSERT_EQ(LeagueSession::Get().Open(QStringLiteral("ETE.zrv")), LeagueSession::OpenResult::Opened);
    // A second lock stands in for another program holding HIVER.zrv.
    LeagueLock elsewhere;
    ASSERT_EQ(elsewhere.Take(QStringLiteral("HIVER.zrv")), LeagueLock::Result::Taken);
    QSignalSpy closed(&LeagueSession::Get(), &LeagueSession::Closed);

    EXPECT_EQ(LeagueSession::Get().BeginCreation(QStringLiteral("HIVER.zrv")),
              LeagueSession::CreationResult::HeldElsewhere);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(League().IsOpen);
    EXPECT_EQ(League().LeagueFileName, QStringLiteral("ETE.zrv"));
    EXPECT_EQ(League().Record.Names(1).trimmed(), QStringLiteral("Equipe A"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("HIVER.zrj")));
    // The refused creation leaves the lock on the league that stays open.
    EXPECT_EQ(LeagueSession::Get().LockedLeague(), QFileInfo(QStringLiteral("ETE.zrv")).absoluteFilePath());

    // The league written meanwhile by the creation windows is not opened
    // while another holds it.
    LeagueSession::Get().Close();
    // Fills the state the way the creation windows would before OpenCreated runs.
    League().LeagueFileName = QStringLiteral("HIVER.zrv");
    League().Record = MakeLeague(TeamsOf(10));
    EXPECT_EQ(LeagueSession::Get().OpenCreated(), LeagueSession::OpenResult::HeldElsewhere);
    EXPECT_FALSE(League().IsOpen);
    // A refused OpenCreated leaves no lock behind.
    EXPECT_TRUE(LeagueSession::Get().LockedLeague().isEmpty());
    elsewhere.Release();
    EXPECT_EQ(LeagueSession::Get().OpenCreated(), LeagueSession::OpenResult::Opened);
    EXPECT_TRUE(League().IsOpen);
    LeagueSession::Get().Close();
}

// The program can be told to stop before its event loop runs (a leagues'
// folder that cannot be used, found at the start): the loop then ends at
// once instead of running on.
TEST(QtServicesQuit, AQuitAskedBeforeTheEventLoopEndsIt)
{
    QtServices services;
    services.Quit();
    // Without the quit, this stops the loop instead, and says so.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &guard, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    // 0 shows the early quit ended the loop; the guard's exit would give 7.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}
