// Saves of the diary that the operating system refuses: the match window and
// the roster say so, keep what was typed, and the diary keeps its bytes.
#include "matche_fixture.h"
#include "support/childtest.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

class DiaryFaultsTest : public MatcheTest {
protected:
    void ExpectRefused(const char* command, int messagesBefore)
    {
        ASSERT_EQ(services_.messages.size(), messagesBefore + 1) << command;
        EXPECT_EQ(services_.messages.last().text, QStringLiteral("Impossible d'écrire dans le fichier ETE.zrd"))
            << command;
        EXPECT_EQ(services_.messages.last().title, QStringLiteral("Attention !")) << command;
    }
    // Match 1 saved, match 2 typed and not saved, then no file may grow past
    // one record: what the diary and the folder held is kept to compare.
    void TypeSecondMatchUnderALimit()
    {
        OpenWithRoster();
        TypeMatch(QStringLiteral("Alpha"), QStringLiteral("Moi"), QStringLiteral("1"), QStringLiteral("0"));
        Key(Qt::Key_F12);
        ASSERT_EQ(Number()->text(), QStringLiteral(" 2"));
        TypeMatch(QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("3"), QStringLiteral("2"));
        before_ = DiaryBytes();
        files_ = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        LimitFileSize(kDiaryRecordSize + 10);
    }
    QByteArray before_;
    QStringList files_;
};

} // namespace

TEST_F(DiaryFaultsTest, DISABLED_DiarySavesUnderAFileSizeLimit)
{
    ASSERT_NO_FATAL_FAILURE(TypeSecondMatchUnderALimit());
    const QByteArray before = before_;
    const QStringList files = files_;

    int shown = services_.messages.size();
    Key(Qt::Key_F12);
    ExpectRefused("F12", shown);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 2"));

    shown = services_.messages.size();
    QTest::mouseClick(M<QPushButton>(QStringLiteral("RetourBT")), Qt::LeftButton);
    ExpectRefused("Retour", shown);
    EXPECT_TRUE(MatchWindow()->isVisible());

    shown = services_.messages.size();
    MatchAction("mnMatch")->trigger();
    ExpectRefused("erase", shown);
    EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris"));
    EXPECT_EQ(Team(1)->text(), QStringLiteral("Lyon"));
    EXPECT_EQ(ScoreBox(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(DiaryBytes(), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files);

    // Once the system lets it, the match is saved.
    LimitFileSize(1 << 20);
    Key(Qt::Key_F12);
    EXPECT_EQ(Number()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Paris       "));

    // The roster's "&Suite" rewrites record 1: refused, the names stay typed.
    const QByteArray saved = DiaryBytes();
    MatchAction("mnliste")->trigger();
    ASSERT_TRUE(RosterWindow()->isVisible());
    LimitFileSize(100);
    TypeText(Noma(5), QStringLiteral("jean"));
    shown = services_.messages.size();
    QTest::mouseClick(Find<QPushButton>(FormName::Roster, QStringLiteral("Command1")), Qt::LeftButton);
    ExpectRefused("roster", shown);
    EXPECT_TRUE(RosterWindow()->isVisible());
    EXPECT_EQ(Noma(5)->text(), QStringLiteral("jean"));
    EXPECT_EQ(DiaryBytes(), saved);

    LimitFileSize(1 << 20);
    QTest::mouseClick(Find<QPushButton>(FormName::Roster, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    EXPECT_EQ(Stored(1).PlayerName[5], QStringLiteral("JEAN        "));
}

// The reports save the match shown before they read the diary: a save the
// system refuses leaves the user on the match he typed, and opens no report.
TEST_F(DiaryFaultsTest, DISABLED_ReportsUnderAFileSizeLimit)
{
    ASSERT_NO_FATAL_FAILURE(TypeSecondMatchUnderALimit());
    const QByteArray before = before_;
    const QStringList files = files_;

    const struct {
        const char* command;
        QString report; // the window it would open
        std::function<void()> give;
    } commands[] = {
        {"F9", FormName::MatchList, [&] { Key(Qt::Key_F9); }},
        {"Bilan", FormName::Balance,
         [&] { QTest::mouseClick(M<QPushButton>(QStringLiteral("BilanBT")), Qt::LeftButton); }},
        {"F8", FormName::Scorers, [&] { Key(Qt::Key_F8); }},
    };
    for (const auto& c : commands) {
        const int shown = services_.messages.size();
        c.give();
        QApplication::processEvents();
        ExpectRefused(c.command, shown);
        EXPECT_TRUE(MatchWindow()->isVisible()) << c.command;
        QWidget* report = Forms::Loaded(c.report);
        EXPECT_TRUE(report == nullptr || !report->isVisible()) << c.command;
        EXPECT_EQ(Number()->text(), QStringLiteral(" 2")) << c.command;
        EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris")) << c.command;
        EXPECT_EQ(Team(1)->text(), QStringLiteral("Lyon")) << c.command;
        EXPECT_EQ(ScoreBox(0)->text(), QStringLiteral("3")) << c.command;
        EXPECT_EQ(ScoreBox(1)->text(), QStringLiteral("2")) << c.command;
        EXPECT_EQ(DiaryBytes(), before) << c.command;
        EXPECT_EQ(Diary().MatchNo, 2) << c.command;
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files);

    // Once the system lets it, the match is saved and the list shows it.
    LimitFileSize(1 << 20);
    Key(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::MatchList)));
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Paris       "));
    EXPECT_EQ(Find<QListWidget>(FormName::MatchList, QStringLiteral("Listematches"))->count(), 2);
    EXPECT_FALSE(MatchWindow()->isVisible());
}

// The save refused when the user left the diary window for the sheet, the
// sheet's "C&hampionnat" and "&Quitter" are still within reach: neither
// drops the match typed on the diary window.
TEST_F(DiaryFaultsTest, DISABLED_LeavingTheLeagueOrTheProgramUnderAFileSizeLimit)
{
    ASSERT_NO_FATAL_FAILURE(TypeSecondMatchUnderALimit());
    const QByteArray before = before_;
    const struct {
        const char* command;
        const char* action;
    } commands[] = {{"C&hampionnat", "mnchoix"}, {"&Quitter", "mnQuitter"}};
    for (const auto& c : commands) {
        services_.answers = {Services::Answer::Yes};
        const int shown = services_.messages.size() + (QByteArray(c.action) == "mnQuitter" ? 1 : 0);
        Action(c.action)->trigger();
        QApplication::processEvents();
        ExpectRefused(c.command, shown);
        EXPECT_TRUE(League().IsOpen) << c.command;
        EXPECT_EQ(services_.quitCount, 0) << c.command;
        EXPECT_TRUE(MatchWindow()->isVisible()) << c.command;
        EXPECT_EQ(Number()->text(), QStringLiteral(" 2")) << c.command;
        EXPECT_EQ(Team(0)->text(), QStringLiteral("Paris")) << c.command;
        EXPECT_EQ(DiaryBytes(), before) << c.command;
    }
    // Once the system lets it, the match is saved and the program ends.
    LimitFileSize(1 << 20);
    services_.answers = {Services::Answer::Yes};
    Action("mnQuitter")->trigger();
    EXPECT_EQ(services_.quitCount, 1);
    EXPECT_EQ(Stored(2).HomeTeam, QStringLiteral("Paris       "));
}

TEST(DiaryFaults, LeavingTheLeagueOrTheProgramKeepsAMatchWhoseSaveWasRefused)
{
    EXPECT_TRUE(ChildTestPasses("DiaryFaultsTest.DISABLED_LeavingTheLeagueOrTheProgramUnderAFileSizeLimit"));
}

TEST(DiaryFaults, DiarySavesRefusedByTheSystemAreToldAndKeepTheFile)
{
    EXPECT_TRUE(ChildTestPasses("DiaryFaultsTest.DISABLED_DiarySavesUnderAFileSizeLimit"));
}

TEST(DiaryFaults, ReportsAfterARefusedSaveOpenNothingAndKeepTheMatch)
{
    EXPECT_TRUE(ChildTestPasses("DiaryFaultsTest.DISABLED_ReportsUnderAFileSizeLimit"));
}
