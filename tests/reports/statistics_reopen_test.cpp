// "&Retour" closes the statistics: the next "&Statistiques", of the same
// league or of another one, opens a window as new, showing only the league
// shown and explaining its own labels.
#include "reports/stat.h"
#include "sheet_fixture.h"

#include <QLabel>

namespace {

class StatisticsReopenTest : public SheetTest {
protected:
    // `teams` teams named PREFIX A, PREFIX B...; on day 1 the first team
    // beats the second 4-0, on day 2 the third beats the first 1-0.
    void WriteLeague(const QString& name, const QString& prefix, int teams)
    {
        QStringList names;
        for (int i = 0; i < teams; ++i)
            names << QStringLiteral("%1 %2").arg(prefix).arg(QChar('A' + i));
        WriteLeagueFile(Path(name + QStringLiteral(".zrv")), MakeLeague(names));
        const QString days = Path(name + QStringLiteral(".zrj"));
        WriteDayFile(days, 1,
                     MakeDay(QStringLiteral("01/09/2026"), {0, 1}, {QStringLiteral("4 "), QStringLiteral("0 ")}));
        WriteDayFile(days, 2,
                     MakeDay(QStringLiteral("08/09/2026"), {2, 0}, {QStringLiteral("1 "), QStringLiteral("0 ")}));
    }
    Stat* OpenStatistics()
    {
        Action("mnstats")->trigger();
        auto* stat = qobject_cast<Stat*>(Forms::Loaded(FormName::Statistics));
        EXPECT_NE(stat, nullptr);
        if (stat) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(stat));
        }
        return stat;
    }
    QLabel* Cell(const char* column, int row)
    {
        return Find<QLabel>(FormName::Statistics, Indexed(QString::fromLatin1(column), row));
    }
    QString Hover(const char* column, int row)
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Cell(column, row), &enter);
        return Find<QLabel>(FormName::Statistics, QStringLiteral("Label3"))->text();
    }
    void Retour(Stat* stat)
    {
        stat->findChild<QAction*>(QStringLiteral("mnretour"))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Forms::Loaded(FormName::Statistics), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_));
    }
    void OpenLeague(const QString& file)
    {
        Press(Qt::Key_F6);
        ClickFile(file, true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    }
    // The window as a new one shows `prefix`'s league of `teams` teams.
    void ExpectNewFor(const QString& prefix, int teams)
    {
        Stat* stat = qobject_cast<Stat*>(Forms::Loaded(FormName::Statistics));
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(Find<QLabel>(FormName::Statistics, QStringLiteral("Label3"))->text(), QString())
            << prefix.toStdString();
        EXPECT_EQ(FormHeightTwips(stat), Stat::HeightTwips(teams));
        EXPECT_EQ(Cell("Label2", 19)->text(), QStringLiteral("EQUIPE"));
        EXPECT_EQ(Cell("Label1", 19)->text(), QStringLiteral("BM"));
        // The leader: the first team, 4 goals.
        EXPECT_EQ(Cell("Label2", 0)->text().trimmed(), prefix + QStringLiteral(" A"));
        EXPECT_EQ(Cell("Label1", 0)->text(), QStringLiteral("4"));
        for (int r = 0; r < kMaxTeams; ++r) {
            EXPECT_EQ(Cell("Label2", r)->isVisible(), r < teams) << r;
            EXPECT_EQ(Cell("Label17", r)->isVisible(), r < teams) << r;
            EXPECT_TRUE(Cell("Label2", r)->text().startsWith(prefix) == (r < teams)) << r;
            if (r >= teams) {
                EXPECT_EQ(Cell("Label1", r)->text(), QString()) << r;
                EXPECT_EQ(Cell("Label18", r)->text(), QString()) << r;
            }
        }
        // Its labels explain themselves in its own status line.
        // Every team but the first two conceded nothing.
        EXPECT_EQ(Hover("Label2", 0), QStringLiteral(" 1ère attaque  et  %1ème défense").arg(teams - 1));
        EXPECT_EQ(Hover("Label5", 19), QStringLiteral("Buts marqués à l'extérieur"));
        EXPECT_EQ(Hover("Label17", teams - 1), QStringLiteral("Nombre de défaites à l'extérieur"));
    }
};

} // namespace

TEST_F(StatisticsReopenTest, EachOpeningAfterRetourIsANewWindowForTheLeagueShown)
{
    WriteLeague(QStringLiteral("ETE"), QStringLiteral("ETE"), 18);
    WriteLeague(QStringLiteral("HIVER"), QStringLiteral("HIVER"), 10);
    sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(QStringLiteral("ETE.zrv")));
    ASSERT_NE(sheet_, nullptr);

    Stat* stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    ExpectNewFor(QStringLiteral("ETE"), 18);
    Retour(stat);

    // The same league again: nothing of the first window's status line.
    stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    ExpectNewFor(QStringLiteral("ETE"), 18);
    Retour(stat);

    OpenLeague(QStringLiteral("HIVER.zrv"));
    stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    ExpectNewFor(QStringLiteral("HIVER"), 10);
    Retour(stat);

    OpenLeague(QStringLiteral("ETE.zrv"));
    stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    ExpectNewFor(QStringLiteral("ETE"), 18);
    Retour(stat);
}

// Before its first activation lays it out, a window that takes the labels
// of one closed by "&Retour" holds the rows as a new window does, whatever
// the size of the league closed.
TEST_F(StatisticsReopenTest, TakenLabelsShowEveryRowAsANewWindowBeforeActivation)
{
    WriteLeague(QStringLiteral("ETE"), QStringLiteral("ETE"), 18);
    WriteLeague(QStringLiteral("HIVER"), QStringLiteral("HIVER"), 10);
    sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(QStringLiteral("HIVER.zrv")));
    ASSERT_NE(sheet_, nullptr);
    Stat* stat = OpenStatistics();
    ASSERT_NE(stat, nullptr);
    Retour(stat);
    OpenLeague(QStringLiteral("ETE.zrv"));

    Stat taken; // takes the labels of the window closed
    Stat fresh; // nothing left to take: labels of its own
    QStringList columns{QStringLiteral("Label2")};
    for (const char* column : Stat::kLabelNames)
        columns << QString::fromLatin1(column);
    for (int r = 0; r < kMaxTeams; ++r) {
        for (const QString& column : columns) {
            const QString name = Indexed(column, r);
            auto* a = taken.findChild<QLabel*>(name);
            auto* b = fresh.findChild<QLabel*>(name);
            ASSERT_NE(a, nullptr) << name.toStdString();
            ASSERT_NE(b, nullptr) << name.toStdString();
            EXPECT_EQ(a->isHidden(), b->isHidden()) << name.toStdString();
        }
    }
}
