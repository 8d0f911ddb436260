// What the evolution window's chart shows is the day shown, whatever the
// window showed before: day after day, after the match-day file changed,
// and for another league of another size.
#include "reports/form5.h"
#include "sheet_fixture.h"

#include "chartdrawing.h"
#include "reports/season.h"

#include <algorithm>

namespace {

// What the one chart view inside `chart` holds and paints: its bars, its
// labels as painted, the top of its scale.
struct Drawn {
    QStringList labels;
    std::vector<int> values;
    double top = -1;
    ChartDrawing painted;
};

Drawn DrawnIn(DayChart* chart)
{
    Drawn d;
    const QList<QWidget*> views = chart->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(views.size(), 1);
    if (views.size() != 1)
        return d;
    EXPECT_TRUE(views[0]->isVisible());
    EXPECT_EQ(views[0]->geometry(), chart->rect());
    for (int v : views[0]->property("values").value<QList<int>>())
        d.values.push_back(v);
    d.painted = ReadChart(views[0]);
    for (const DrawnText& text : d.painted.labels)
        d.labels << text.text;
    d.top = views[0]->property("scaleTop").toInt();
    return d;
}

class EvolutionViewTest : public SheetTest {
protected:
    // Days 1 to `days` of a league of `teams` teams: team i beats team
    // i + 1 on day d by (d + i) % 4 goals to 0, on pairings that turn.
    void WriteDays(int teams, int days, int shift) { WriteDaysTo(Path(QStringLiteral("ETE.zrj")), teams, days, shift); }
    void WriteDaysTo(const QString& dayFile, int teams, int days, int shift)
    {
        for (int d = 1; d <= days; ++d) {
            QList<int> pairings;
            QStringList scores;
            for (int m = 0; m < teams / 2; ++m) {
                pairings << (2 * m + d) % teams << (2 * m + d + 1) % teams;
                scores << QString::number((d + m + shift) % 4) + QLatin1Char(' ') << QStringLiteral("0 ");
            }
            WriteDayFile(dayFile, d, MakeDay(QStringLiteral("0%1/09/2026").arg(d), pairings, scores));
        }
    }
    Form5* OpenEvolution()
    {
        Action("mnEvol")->trigger();
        auto* evolution = qobject_cast<Form5*>(Forms::Loaded(FormName::Evolution));
        EXPECT_NE(evolution, nullptr);
        if (evolution) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(evolution));
        }
        QCoreApplication::processEvents();
        return evolution;
    }
    DayChart* Chart(int k) { return Find<DayChart>(FormName::Evolution, Indexed(QStringLiteral("Graph1"), k)); }
    QAction* EvolutionAction(const char* name)
    {
        return Forms::Loaded(FormName::Evolution)->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The day shown: its chart visible, and its view drawing its points.
    void ExpectDayDrawn(int day, int teams)
    {
        DayChart* chart = Chart(day - 1);
        ASSERT_TRUE(chart->isVisible()) << day;
        ASSERT_EQ(chart->PointCount(), teams) << day;
        const Drawn drawn = DrawnIn(chart);
        EXPECT_EQ(drawn.values, chart->Values()) << day;
        // Each label from the league's own club list and the day's totals,
        // built here and not taken from what the chart kept.
        QStringList expected;
        for (int j = 0; j < teams; ++j)
            expected << EvolutionLabel(League().Clubs.value(j), chart->Values()[size_t(j)]);
        EXPECT_EQ(drawn.labels, expected) << day;
        EXPECT_EQ(chart->Labels(), expected) << day;
        ExpectBarsMatch(drawn.painted, chart->Values());
        const int most = *std::max_element(chart->Values().begin(), chart->Values().end());
        EXPECT_GE(drawn.top, double(most)) << day;
        EXPECT_LT(drawn.top, 2.0 * qMax(most, 1) + 1) << day;
    }
};

} // namespace

TEST_F(EvolutionViewTest, EachDayShownIsTheDayDrawnThroughChangesAndLeagues)
{
    WriteDays(10, 6, 0);
    ASSERT_NE(OpenTeams(10), nullptr);
    ASSERT_NE(OpenEvolution(), nullptr);
    ExpectDayDrawn(1, 10);
    for (int day = 2; day <= 6; ++day) {
        EvolutionAction("mnApres")->trigger();
        QCoreApplication::processEvents();
        ExpectDayDrawn(day, 10);
    }
    EvolutionAction("mnAvant")->trigger();
    ExpectDayDrawn(5, 10);
    EvolutionAction("mnDer")->trigger(); // day 18, not played: the totals of day 6
    ExpectDayDrawn(18, 10);
    EvolutionAction("mnDebut")->trigger();
    ExpectDayDrawn(1, 10);

    // Other scores in the file (the sheet saves day 1 as it shows it):
    // the next opening draws them.
    EvolutionAction("mnRetour")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    WriteDays(10, 6, 1);
    const std::vector<int> before = Chart(1)->Values();
    ASSERT_NE(OpenEvolution(), nullptr);
    ASSERT_NE(Chart(1)->Values(), before);
    ExpectDayDrawn(1, 10);
    EvolutionAction("mnApres")->trigger();
    ExpectDayDrawn(2, 10);

    // Another league, of 12 teams, while the window is still on screen.
    WriteDays(12, 3, 2);
    ASSERT_NE(OpenTeams(12), nullptr);
    ASSERT_NE(OpenEvolution(), nullptr);
    ExpectDayDrawn(1, 12);
    EvolutionAction("mnApres")->trigger();
    ExpectDayDrawn(2, 12);
    // And back to ten teams, the window left on day 1: the chart on screen
    // takes the other league's points where it is.
    EvolutionAction("mnDebut")->trigger();
    ExpectDayDrawn(1, 12);
    WriteDays(10, 2, 3);
    ASSERT_NE(OpenTeams(10), nullptr);
    ASSERT_NE(OpenEvolution(), nullptr);
    ExpectDayDrawn(1, 10);
    EvolutionAction("mnDer")->trigger();
    ExpectDayDrawn(18, 10);
    // The same results under other names: every label follows the names.
    EvolutionAction("mnDebut")->trigger();
    const std::vector<int> totals = Chart(0)->Values();
    ASSERT_NE(Open(MakeLeague({QStringLiteral("ALBI"), QStringLiteral("BREST"), QStringLiteral("CAEN"),
                               QStringLiteral("DIJON"), QStringLiteral("EVIAN"), QStringLiteral("FOIX"),
                               QStringLiteral("GAP"), QStringLiteral("HYERES"), QStringLiteral("ISTRES"),
                               QStringLiteral("JOIGNY")})),
              nullptr);
    ASSERT_NE(OpenEvolution(), nullptr);
    ASSERT_EQ(Chart(0)->Values(), totals);
    ExpectDayDrawn(1, 10);
    EXPECT_TRUE(Chart(0)->Labels().value(0).startsWith(QStringLiteral("ALBI")))
        << Chart(0)->Labels().value(0).toStdString();
}

// Opened again after the user left it on another day, the window is already
// on day 1 when the command hands it to the event loop, before its show and
// its activation are handled; the activation then changes nothing.
TEST_F(EvolutionViewTest, ReopenedItComesUpOnDayOneWithNothingElseShown)
{
    WriteDays(10, 6, 0);
    ASSERT_NE(OpenTeams(10), nullptr);
    Form5* evolution = OpenEvolution();
    ASSERT_NE(evolution, nullptr);
    for (int day = 2; day <= 5; ++day)
        EvolutionAction("mnApres")->trigger();
    ASSERT_TRUE(Chart(4)->isVisible());
    EvolutionAction("mnRetour")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));

    Action("mnEvol")->trigger(); // no event handled yet: not painted, not active
    auto* label2 = Find<QLabel>(FormName::Evolution, QStringLiteral("Label2"));
    EXPECT_EQ(label2->text(), QStringLiteral("1"));
    for (int k = 0; k < Form5::kCharts; ++k)
        EXPECT_EQ(Chart(k)->isVisibleTo(evolution), k == 0) << k;
    EXPECT_FALSE(EvolutionAction("mnAvant")->isEnabled());
    EXPECT_TRUE(EvolutionAction("mnApres")->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(evolution));
    EXPECT_EQ(label2->text(), QStringLiteral("1"));
    ExpectDayDrawn(1, 10);
}

namespace {

// A league on disk: its file, the title its windows show, its team names.
struct LeagueOnDisk {
    QString file;
    QString title;
    QStringList teams;
    QString DayFile() const { return file.left(file.size() - 1) + QLatin1Char('j'); }
};

class EvolutionLeaguesTest : public EvolutionViewTest {
protected:
    void WriteLeague(const LeagueOnDisk& league, int days, int shift)
    {
        WriteLeagueFile(Path(league.file), MakeLeague(league.teams));
        WriteDaysTo(Path(league.DayFile()), int(league.teams.size()), days, shift);
    }
    // "C&hampionnat" on the sheet, then a double click on `file`.
    void ChangeLeagueTo(const QString& file)
    {
        Forms::Show(sheet_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
        Press(Qt::Key_F6);
        QWidget* selection = Forms::Loaded(FormName::Selection);
        ASSERT_NE(selection, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(selection));
        ClickFile(file, true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    }
    // The window shows `league` on `day`: its title, the day's chart with a
    // bar and a label per team of that league, and the totals the league's
    // own files give on that day (computed here, from its files).
    void ExpectShows(Form5* evolution, const LeagueOnDisk& league, int day)
    {
        EXPECT_EQ(evolution->windowTitle(), league.title);
        LeagueRecord record;
        ASSERT_EQ(ReadLeagueFile(Path(league.file), record), LeagueFileCheck::Valid);
        record = BoxedNames(record);
        const QStringList clubs = ClubListOf(record);
        const ReadResult<Season> season = ComputeSeason(record, clubs, Path(league.DayFile()));
        ASSERT_TRUE(season.readable);
        const Evolution points = EvolutionOf(season.value);
        std::vector<int> totals;
        QStringList labels;
        for (int j = 0; j < int(clubs.size()); ++j) {
            totals.push_back(points.cumulative[size_t(j)][size_t(day - 1)]);
            labels << EvolutionLabel(clubs[j], totals.back());
        }
        DayChart* chart = Chart(day - 1);
        ASSERT_TRUE(chart->isVisible()) << league.title.toStdString() << " day " << day;
        const Drawn drawn = DrawnIn(chart);
        EXPECT_EQ(drawn.values, totals) << league.title.toStdString() << " day " << day;
        EXPECT_EQ(drawn.labels, labels) << league.title.toStdString() << " day " << day;
        ExpectBarsMatch(drawn.painted, totals);
    }
    // Whatever the window shows is of one league: the league its title
    // names, on the day its label names.
    void ExpectOneLeague(Form5* evolution, const QList<LeagueOnDisk>& leagues)
    {
        const int day = Find<QLabel>(FormName::Evolution, QStringLiteral("Label2"))->text().toInt();
        for (const LeagueOnDisk& league : leagues)
            if (league.title == evolution->windowTitle())
                return ExpectShows(evolution, league, day);
        ADD_FAILURE() << "title " << evolution->windowTitle().toStdString();
    }
};

} // namespace

// The window left open on a later day of one league while the user goes
// back to the selection and opens another league (of another size, other
// names and other results), one way and back: it never puts one league's
// name over another's season. It goes with the league left, and
// "Évolution" on the new league shows that league, title and charts.
TEST_F(EvolutionLeaguesTest, LeftOpenAcrossALeagueChangeItNeverMixesTwoLeagues)
{
    const QList<LeagueOnDisk> leagues = {
        {QStringLiteral("AUTOMNE.zrv"), QStringLiteral("AUTOMNE"), TeamsOf(10)},
        {QStringLiteral("HIVER.zrv"),
         QStringLiteral("HIVER"),
         {QStringLiteral("Albi"), QStringLiteral("Brest"), QStringLiteral("Caen"), QStringLiteral("Dijon"),
          QStringLiteral("Evian"), QStringLiteral("Foix"), QStringLiteral("Gap"), QStringLiteral("Hyeres"),
          QStringLiteral("Istres"), QStringLiteral("Joigny"), QStringLiteral("Laval"), QStringLiteral("Melun")}},
    };
    WriteLeague(leagues[0], 4, 0);
    WriteLeague(leagues[1], 5, 1);
    sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(leagues[0].file));
    ASSERT_NE(sheet_, nullptr);
    for (int i = 0; i < 2; ++i) {
        const LeagueOnDisk& from = leagues[i];
        const LeagueOnDisk& to = leagues[1 - i];
        SCOPED_TRACE(from.title.toStdString() + " then " + to.title.toStdString());
        Form5* evolution = OpenEvolution();
        ASSERT_NE(evolution, nullptr);
        ExpectShows(evolution, from, 1);
        EvolutionAction("mnApres")->trigger();
        EvolutionAction("mnApres")->trigger();
        ExpectShows(evolution, from, 3);

        // Left open behind the sheet, then another league.
        ChangeLeagueTo(to.file);
        if (evolution->isVisible()) {
            // The user comes back to it.
            Forms::Show(evolution);
            ASSERT_TRUE(QTest::qWaitForWindowActive(evolution));
            ExpectOneLeague(evolution, leagues);
            Forms::Show(sheet_);
            ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
        }
        // It went with the league it showed.
        EXPECT_FALSE(evolution->isVisible());

        // "Évolution" on the new league: that league, from day 1.
        ASSERT_EQ(OpenEvolution(), evolution);
        ExpectShows(evolution, to, 1);
        EvolutionAction("mnRetour")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    }
}
