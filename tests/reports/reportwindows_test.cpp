#include "chartdrawing.h"
#include "diary/diarywalk.h"
#include "diary/listematch.h"
#include "reports/barchart.h"
#include "reports/form3.h"
#include "reports/form5.h"
#include "reports/season.h"
#include "reports/stat.h"
#include "sheet_fixture.h"
#include "store/ui/formnames.h"
#include "support/childtest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

class ReportWindowsTest : public SheetTest {
protected:
    QListWidget* ChoiceList() { return Find<QListWidget>(FormName::TeamChoice, QStringLiteral("Combo1List")); }
    QListWidget* ResultList() { return Find<QListWidget>(FormName::TeamResults, QStringLiteral("Listematches")); }
    void OpenTeamChoice()
    {
        Press(Qt::Key_F8);
        QWidget* choice = Forms::Loaded(FormName::TeamChoice);
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(choice));
    }
    QAction* FormAction(const QString& form, const char* name)
    {
        return Forms::Loaded(form)->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Ten teams EQUIPE A..J (index 0..9); days 1 to 5 played, day 3 for only
    // two matches.
    void WriteFiveDays()
    {
        const QString file = Path(QStringLiteral("ETE.zrj"));
        for (int d = 1; d <= 5; ++d) {
            QList<int> teams;
            QStringList scores;
            const int pairings = d == 3 ? 2 : 5;
            for (int m = 0; m < pairings; ++m) {
                teams << (2 * m + d) % 10 << (2 * m + d + 1) % 10;
                scores << QString::number((m + d) % 3) + QLatin1Char(' ') << QStringLiteral("1 ");
            }
            WriteDayFile(file, d, MakeDay(QStringLiteral("0%1/09/2026").arg(d), teams, scores));
        }
    }
};

} // namespace

TEST_F(ReportWindowsTest, TeamChoiceListsEachTeamOnceAndNoChoiceGoesBack)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    OpenTeamChoice();
    QWidget* choice = Forms::Loaded(FormName::TeamChoice);
    EXPECT_EQ(choice->windowTitle(), QStringLiteral("Résultats de l'équipe ..."));
    // Back to the sheet and again: the list is filled anew, not added to.
    Forms::Show(sheet_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    OpenTeamChoice();
    ASSERT_EQ(ChoiceList()->count(), 10);
    // The club list entries as the lists hold them, blanks included.
    EXPECT_EQ(ChoiceList()->item(0)->text(), QStringLiteral("EQUIPE A       "));
    EXPECT_EQ(ChoiceList()->item(9)->text(), QStringLiteral("EQUIPE J       "));

    // "&Tous" with no team chosen: back to the sheet, nothing listed.
    QTest::mouseClick(Find<QPushButton>(FormName::TeamChoice, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(choice->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_));
    EXPECT_EQ(Forms::Loaded(FormName::TeamResults), nullptr);
}

TEST_F(ReportWindowsTest, TeamResultsListTheChosenTeamsMatchesFromTheFile)
{
    WriteFiveDays();
    ASSERT_NE(OpenTeams(10), nullptr);
    // Typed on day 1 and not yet saved: the list must see it.
    Score(1)->setText(QStringLiteral("7"));
    OpenTeamChoice();
    ChoiceList()->setCurrentRow(1); // EQUIPE B
    QTest::mouseClick(Find<QPushButton>(FormName::TeamChoice, QStringLiteral("Command2")), Qt::LeftButton);
    QWidget* results = Forms::Loaded(FormName::TeamResults);
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(results));
    EXPECT_EQ(results->windowTitle(), QStringLiteral("Liste des matches effectués par l'équipe de  EQUIPE B       "));
    ASSERT_GE(ResultList()->count(), 1);
    // Day 1: B (slot 1) with the 7 typed, against C with 1.
    EXPECT_EQ(ResultList()->item(0)->text(),
              QStringLiteral("1    01/09/2026  EQUIPE B      7    EQUIPE C      1    G "));
    EXPECT_EQ(League().CurrentDay, 1);
    EXPECT_FALSE(Forms::Loaded(FormName::TeamChoice)->isVisible());

    FormAction(FormName::TeamResults, "mnRetour")->trigger();
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(ResultList()->count(), 0);
    EXPECT_EQ(results->windowTitle(), QString());
}

TEST_F(ReportWindowsTest, EvolutionChartsStepThroughTheSeason)
{
    WriteFiveDays();
    ASSERT_NE(OpenTeams(10), nullptr);
    Action("mnEvol")->trigger();
    auto* evolution = qobject_cast<Form5*>(Forms::Loaded(FormName::Evolution));
    ASSERT_NE(evolution, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(evolution));
    EXPECT_EQ(evolution->windowTitle(), QStringLiteral("ETE"));
    auto chart = [&](int k) { return Find<DayChart>(FormName::Evolution, Indexed(QStringLiteral("Graph1"), k)); };
    auto label2 = Find<QLabel>(FormName::Evolution, QStringLiteral("Label2"));
    auto previous = Find<QPushButton>(FormName::Evolution, QStringLiteral("Command1"));
    auto next = Find<QPushButton>(FormName::Evolution, QStringLiteral("Command2"));
    EXPECT_TRUE(chart(0)->isVisible());
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(FormAction(FormName::Evolution, "mnAvant")->isEnabled());

    // Day 3, entered for two matches: teams that did not play keep their total.
    next->click();
    next->click();
    EXPECT_EQ(label2->text(), QStringLiteral("3"));
    ASSERT_TRUE(chart(2)->isVisible());
    ASSERT_EQ(chart(2)->PointCount(), 10);
    // The chart itself comes from the chart module, loaded on this first draw.
    const QList<QWidget*> views = chart(2)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(views.size(), 1);
    EXPECT_TRUE(views[0]->inherits("BarChartView")) << views[0]->metaObject()->className();
    // A control added while its parent is being shown appears with the next
    // turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(views[0]->isVisible());
    // Scheme 3-1-0. Day 1: A-B? no: day d pairs (2m+d, 2m+d+1); the home side
    // scores (m + d) % 3 against 1.
    std::vector<int> totals(10, 0);
    for (int d = 1; d <= 3; ++d)
        for (int m = 0; m < (d == 3 ? 2 : 5); ++m) {
            const int home = (2 * m + d) % 10, away = (2 * m + d + 1) % 10, goals = (m + d) % 3;
            totals[home] += goals > 1 ? 3 : (goals == 1 ? 1 : 0);
            totals[away] += goals > 1 ? 0 : (goals == 1 ? 1 : 3);
        }
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(chart(2)->Values()[j], totals[j]) << j;
        EXPECT_EQ(chart(2)->Labels()[j],
                  QStringLiteral("EQUIPE %1         ( %2 Pts)").arg(QChar('A' + j)).arg(totals[j]));
    }

    // Day 6 is not played: no chart, the text beneath shows.
    next->click();
    next->click();
    next->click();
    EXPECT_EQ(label2->text(), QStringLiteral("6"));
    for (int k = 0; k < Form5::kCharts; ++k)
        EXPECT_FALSE(chart(k)->isVisible()) << k;
    EXPECT_EQ(Find<QLabel>(FormName::Evolution, QStringLiteral("Label3"))->text(),
              QStringLiteral("Journée pas encore jouée"));

    // The last day is shown even unplayed; next stops there.
    FormAction(FormName::Evolution, "mnDer")->trigger();
    EXPECT_TRUE(chart(17)->isVisible());
    EXPECT_EQ(label2->text(), QStringLiteral("18"));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(FormAction(FormName::Evolution, "mnApres")->isEnabled());
    EXPECT_EQ(chart(17)->Values()[0], chart(4)->Values()[0]);
    for (int k = 18; k < Form5::kCharts; ++k)
        EXPECT_EQ(chart(k)->PointCount(), 0) << k;

    // Away and back: day 1 again, previous disabled.
    Forms::Show(sheet_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    Forms::Show(evolution);
    ASSERT_TRUE(QTest::qWaitForWindowActive(evolution));
    EXPECT_EQ(label2->text(), QStringLiteral("1"));
    EXPECT_TRUE(chart(0)->isVisible());
    EXPECT_FALSE(chart(17)->isVisible());
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    FormAction(FormName::Evolution, "mnRetour")->trigger();
    EXPECT_FALSE(evolution->isVisible());
}

TEST(ChartModule, IsLookedForInTheProgramFolderThenTheInstalledOne)
{
    EXPECT_EQ(ChartModuleFolders(QStringLiteral("/usr/bin"), QStringLiteral("../lib/zorvane")),
              (QStringList{QStringLiteral("/usr/bin"), QStringLiteral("/usr/lib/zorvane")}));

    // The build folder holds it beside the programs.
    QString error;
    BarChartMaker maker = LoadBarChartMaker({QCoreApplication::applicationDirPath()}, &error);
    ASSERT_NE(maker, nullptr) << error.toStdString();
    QWidget parent;
    QWidget* view = maker({QStringLiteral("A"), QStringLiteral("B")}, {3, 1}, &parent);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parent(), &parent);
    EXPECT_TRUE(view->inherits("BarChartView"));

    // Missing, or a file of that name that is no library: no maker, and why.
    QTemporaryDir empty, broken;
    maker = LoadBarChartMaker({empty.path()}, &error);
    EXPECT_EQ(maker, nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Le module libzorvane-charts.so est introuvable dans ")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(empty.path()));
    QFile junk(broken.filePath(QString::fromLatin1(kChartModuleFile)));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("pas une bibliothèque");
    junk.close();
    maker = LoadBarChartMaker({empty.path(), broken.path()}, &error);
    EXPECT_EQ(maker, nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Le module %1 ne peut pas être chargé : ").arg(junk.fileName())))
        << error.toStdString();
    // A file of that name that is not the module does not hide the one
    // further on.
    maker = LoadBarChartMaker({empty.path(), broken.path(), QCoreApplication::applicationDirPath()}, &error);
    EXPECT_NE(maker, nullptr) << error.toStdString();
}

TEST_F(ReportWindowsTest, StatisticsRanksAndExplanations)
{
    // A (index 0) and C score 3 each; B concedes 6; team J never plays.
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 1,
                 MakeDay(QStringLiteral("01/09/2026"), {0, 1, 2, 3, 4, 5, 6, 7},
                         {QStringLiteral("3 "), QStringLiteral("0 "), QStringLiteral("3 "), QStringLiteral("1 "),
                          QStringLiteral("0 "), QStringLiteral("0 "), QStringLiteral("1 "), QStringLiteral("1 ")}));
    WriteDayFile(Path(QStringLiteral("ETE.zrj")), 2,
                 MakeDay(QStringLiteral("08/09/2026"), {1, 8}, {QStringLiteral("0 "), QStringLiteral("3 ")}));
    ASSERT_NE(OpenTeams(10), nullptr);
    Action("mnstats")->trigger();
    auto* stat = qobject_cast<Stat*>(Forms::Loaded(FormName::Statistics));
    ASSERT_NE(stat, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(stat));
    EXPECT_EQ(FormHeightTwips(stat), 5070);
    EXPECT_FALSE(Find<QLabel>(FormName::Statistics, QStringLiteral("Label2(10)"))->isVisible());
    EXPECT_TRUE(Find<QLabel>(FormName::Statistics, QStringLiteral("Label2(9)"))->isVisible());

    auto row = [&](const QString& team) {
        for (int r = 0; r < 10; ++r)
            if (Find<QLabel>(FormName::Statistics, Indexed(QStringLiteral("Label2"), r))->text().trimmed() == team)
                return r;
        return -1;
    };
    auto status = Find<QLabel>(FormName::Statistics, QStringLiteral("Label3"));
    auto hover = [&](const QString& name) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Find<QLabel>(FormName::Statistics, name), &enter);
        return status->text();
    };
    EXPECT_EQ(status->text(), QString());
    const int a = row(QStringLiteral("EQUIPE A"));
    const int c = row(QStringLiteral("EQUIPE C"));
    const int i = row(QStringLiteral("EQUIPE I"));
    const int j = row(QStringLiteral("EQUIPE J"));
    ASSERT_GE(a, 0);
    // A, C and I scored 3: all first in attack; the next (G, H with 1) fourth.
    EXPECT_EQ(hover(Indexed(QStringLiteral("Label2"), a)), QStringLiteral(" 1ère attaque  et  1ère défense"));
    EXPECT_EQ(hover(Indexed(QStringLiteral("Label2"), c)), QStringLiteral(" 1ère attaque  et  6ème défense"));
    EXPECT_EQ(hover(Indexed(QStringLiteral("Label2"), i)), QStringLiteral(" 1ère attaque  et  1ère défense"));
    EXPECT_EQ(hover(Indexed(QStringLiteral("Label2"), row(QStringLiteral("EQUIPE G")))),
              QStringLiteral(" 4ème attaque  et  6ème défense"));
    // J has not played: nothing conceded, first in defence with the others.
    EXPECT_EQ(hover(Indexed(QStringLiteral("Label2"), j)), QStringLiteral(" 7ème attaque  et  1ère défense"));
    EXPECT_EQ(Find<QLabel>(FormName::Statistics, Indexed(QStringLiteral("Label1"), a))->text(), QStringLiteral("3"));

    // Every column explains itself, header or cell; "EQUIPE" leaves the line.
    for (int col = 0; col < Stat::kColumns; ++col) {
        const QString expected = Stat::CounterColumns().at(col).explanation;
        EXPECT_EQ(hover(Indexed(QString::fromLatin1(Stat::kLabelNames[col]), 19)), expected) << col;
        EXPECT_EQ(hover(Indexed(QString::fromLatin1(Stat::kLabelNames[col]), 3)), expected) << col;
    }
    EXPECT_EQ(Stat::CounterColumns().at(12).explanation, QStringLiteral("Nombre de défaites "));
    const QString before = status->text();
    EXPECT_EQ(hover(QStringLiteral("Label2(19)")), before);

    stat->findChild<QAction*>(QStringLiteral("mnretour"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Forms::Loaded(FormName::Statistics), nullptr);
}

TEST_F(ReportWindowsTest, StatisticsOfEighteenTeamsShowEveryRow)
{
    ASSERT_NE(OpenTeams(18), nullptr);
    Action("mnstats")->trigger();
    QWidget* stat = Forms::Loaded(FormName::Statistics);
    ASSERT_TRUE(QTest::qWaitForWindowActive(stat));
    EXPECT_EQ(FormHeightTwips(stat), 7950);
    EXPECT_TRUE(Find<QLabel>(FormName::Statistics, QStringLiteral("Label17(17)"))->isVisible());
}

TEST_F(ReportWindowsTest, HelpOfTheTeamChoiceAndOfTheEvolution)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    OpenTeamChoice();
    FormAction(FormName::TeamChoice, "mnAide")->trigger();
    Action("mnEvol")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::Evolution)));
    FormAction(FormName::Evolution, "mnAide")->trigger();
    ASSERT_EQ(services_.messages.size(), 2);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("En cliquant sur une équipe, vous pouvez obtenir  \r\n"
                                                         "la liste des matches qu'elle a joué cette saison  \r\n"
                                                         "dans le championnat.  \r\n\r\n"));
    EXPECT_EQ(services_.messages[1].text,
              QStringLiteral("Vous pouvez visualiser l'évolution des points des équipes  \r\n"
                             "pour chaque journée du championnat.  \r\n\r\n"));
    for (const auto& m : services_.messages) {
        EXPECT_EQ(m.title, QStringLiteral("Aide  "));
        EXPECT_EQ(m.icon, Services::Icon::Information);
    }
}

// "&Tous" lists in the spaced layout, a double click in the compact one.
TEST_F(ReportWindowsTest, AllMatchesSpacedAndDoubleClickCompact)
{
    WriteFiveDays();
    ASSERT_NE(OpenTeams(10), nullptr);
    OpenTeamChoice();
    ChoiceList()->setCurrentRow(1); // EQUIPE B: home on day 1, away on day 5
    QTest::mouseClick(Find<QPushButton>(FormName::TeamChoice, QStringLiteral("Command1")), Qt::LeftButton);
    QWidget* results = Forms::Loaded(FormName::TeamResults);
    ASSERT_TRUE(QTest::qWaitForWindowActive(results));
    QStringList spaced;
    for (int i = 0; i < ResultList()->count(); ++i)
        spaced << ResultList()->item(i)->text();
    ASSERT_FALSE(spaced.isEmpty());
    EXPECT_EQ(spaced.first(), QStringLiteral("1    ") + QString(8, ' ') + QStringLiteral("01/09/2026  ") +
                                  QString(8, ' ') + QStringLiteral("EQUIPE B      1    ") + QString(8, ' ') +
                                  QStringLiteral("EQUIPE C      1    ") + QString(8, ' ') + QStringLiteral("N "));

    FormAction(FormName::TeamResults, "mnRetour")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    OpenTeamChoice();
    QListWidget* list = ChoiceList();
    QListWidgetItem* item = list->item(1);
    list->setCurrentItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(Forms::Loaded(FormName::TeamChoice)->isVisible());
    ASSERT_TRUE(results->isVisible());
    EXPECT_EQ(results->windowTitle(), QStringLiteral("Liste des matches effectués par l'équipe de  EQUIPE B       "));
    ASSERT_EQ(ResultList()->count(), spaced.size());
    EXPECT_EQ(ResultList()->item(0)->text(),
              QStringLiteral("1    01/09/2026  EQUIPE B      1    EQUIPE C      1    N "));
}

// A league left on screen while another opens: the statistics are laid out
// for the league shown, and their status line shows whole.
TEST_F(ReportWindowsTest, StatisticsFollowTheLeagueShown)
{
    ASSERT_NE(OpenTeams(10), nullptr);
    Action("mnstats")->trigger();
    auto* stat = qobject_cast<Stat*>(Forms::Loaded(FormName::Statistics));
    ASSERT_NE(stat, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(stat));
    for (int teams : {10, 18}) {
        if (teams == 18) {
            // The statistics stay open while the next league opens.
            ASSERT_NE(OpenTeams(18), nullptr);
            Action("mnstats")->trigger();
            ASSERT_EQ(Forms::Loaded(FormName::Statistics), stat);
            ASSERT_TRUE(QTest::qWaitForWindowActive(stat));
        }
        EXPECT_EQ(FormHeightTwips(stat), Stat::HeightTwips(teams));
        QWidget* area = stat->centralWidget();
        auto* status = Find<QLabel>(FormName::Statistics, QStringLiteral("Label3"));
        auto* line1 = Find<QWidget>(FormName::Statistics, QStringLiteral("Line1"));
        const QRect lastRow =
            Find<QLabel>(FormName::Statistics, Indexed(QStringLiteral("Label2"), teams - 1))->geometry();
        EXPECT_GT(line1->y(), lastRow.bottom()) << teams;
        EXPECT_GT(status->y(), line1->y()) << teams;
        // Whole inside the window, below its menu bar.
        EXPECT_TRUE(area->rect().contains(status->geometry()))
            << teams << " " << status->geometry().bottom() << " / " << area->height();
        EXPECT_GE(area->mapTo(stat, QPoint(0, 0)).y(), stat->menuBar()->geometry().bottom()) << teams;
        EXPECT_TRUE(status->isVisible());
        EXPECT_TRUE(Find<QLabel>(FormName::Statistics, Indexed(QStringLiteral("Label2"), teams - 1))->isVisible());
    }
}

namespace {

// The chart module's maker, from the build folder.
BarChartMaker BuiltMaker()
{
    QString error;
    const BarChartMaker maker = LoadBarChartMaker({QCoreApplication::applicationDirPath()}, &error);
    EXPECT_NE(maker, nullptr) << error.toStdString();
    return maker;
}

} // namespace

// Every label of a chart is drawn as the evolution builds it: runs of blanks
// kept, no character read as markup, nothing cut, one row per team in team
// order from the top.
TEST(ChartModule, LabelsAreDrawnAsBuilt)
{
    const BarChartMaker maker = BuiltMaker();
    ASSERT_NE(maker, nullptr);
    const QStringList labels = {EvolutionLabel(QStringLiteral("AUTUN          "), 0),
                                EvolutionLabel(QStringLiteral("A&B <I> C      "), 12),
                                EvolutionLabel(QStringLiteral("ST  JEAN       "), 7)};
    QWidget parent;
    parent.resize(620, 380);
    QWidget* view = maker(labels, {0, 12, 7}, &parent);
    ASSERT_NE(view, nullptr);
    view->resize(parent.size());
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QCoreApplication::processEvents();
    const ChartDrawing drawn = ReadChart(view);
    ASSERT_EQ(drawn.labels.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(drawn.labels[i].text, labels[i]) << i;
    ExpectBarsMatch(drawn, {0, 12, 7});
    EXPECT_EQ(view->property("labels").toStringList(), labels);
    EXPECT_EQ(view->property("values").value<QList<int>>(), (QList<int>{0, 12, 7}));

    // Eighteen teams with the longest names and three-digit totals: every
    // row inside the view, none over the next, the bars right of the names.
    QStringList full;
    std::vector<int> totals;
    for (int j = 0; j < 18; ++j) {
        full << EvolutionLabel(QStringLiteral("WWWWWWWWWWWWWW%1").arg(QChar('A' + j)), 100 + 13 * j);
        totals.push_back(100 + 13 * j);
    }
    ASSERT_TRUE(SetBarChartView(view, full, totals));
    const ChartDrawing season = ReadChart(view);
    ASSERT_EQ(season.labels.size(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(season.labels[i].text, full[i]) << i;
        EXPECT_GE(season.labels[i].box.left(), 0.0) << i;
        EXPECT_LE(season.labels[i].box.bottom(), double(view->height())) << i;
        if (i > 0) {
            EXPECT_GE(season.labels[i].box.top(), season.labels[i - 1].box.bottom()) << i;
        }
    }
    ExpectBarsMatch(season, totals);
    for (const QRectF& bar : season.bars)
        EXPECT_LE(bar.right(), double(view->width())) << bar.right();

    // Another day put into the same view is what it then paints.
    const QStringList next = {EvolutionLabel(QStringLiteral("AUTUN          "), 3),
                              EvolutionLabel(QStringLiteral("A&B <I> C      "), 12),
                              EvolutionLabel(QStringLiteral("ST  JEAN       "), 10)};
    ASSERT_TRUE(SetBarChartView(view, next, {3, 12, 10}));
    QStringList painted;
    for (const DrawnText& drawn : DrawnTexts(view))
        if (drawn.text.endsWith(QStringLiteral("Pts)")))
            painted << drawn.text;
    EXPECT_EQ(painted, next);
    QLabel notAChart(&parent);
    EXPECT_FALSE(SetBarChartView(&notAChart, next, {3, 12, 10}));
}

// The points scale has gridlines on whole points only, from 0 to the first
// one at or above the highest total, so that every label is true; each of
// its numbers is painted below the bars.
TEST(ChartModule, ThePointsScaleIsInWholePoints)
{
    const BarChartMaker maker = BuiltMaker();
    ASSERT_NE(maker, nullptr);
    const std::vector<std::vector<int>> cases = {{0, 0, 0}, {3, 1, 0}, {7, 2}, {10}, {13, 4}, {25}, {102, 3}, {340}};
    for (const std::vector<int>& values : cases) {
        QStringList labels;
        for (size_t i = 0; i < values.size(); ++i)
            labels << QString(QLatin1Char('A' + int(i)));
        QWidget parent;
        QWidget* view = maker(labels, values, &parent);
        ASSERT_NE(view, nullptr);
        view->resize(620, 380);
        const int most = *std::max_element(values.begin(), values.end());
        const int top = view->property("scaleTop").toInt();
        const int step = view->property("scaleStep").toInt();
        ASSERT_GE(step, 1) << most;
        EXPECT_EQ(top % step, 0) << most << ": " << top << " by " << step;
        EXPECT_LE(top / step, 10) << most;
        EXPECT_GE(top, most);
        EXPECT_LT(top - step, qMax(most, 1)) << most;
        // The numbers painted below the bars: 0, step, ..., top, left to right.
        QStringList numbers;
        double lastLeft = -1;
        double barsBottom = 0;
        const QList<DrawnText> drawn = DrawnTexts(view);
        for (const DrawnText& text : drawn)
            if (labels.contains(text.text))
                barsBottom = qMax(barsBottom, text.box.bottom());
        for (const DrawnText& text : drawn) {
            if (labels.contains(text.text) || text.box.top() < barsBottom)
                continue;
            numbers << text.text;
            EXPECT_GT(text.box.left(), lastLeft) << text.text.toStdString();
            EXPECT_LE(text.box.right(), double(view->width())) << text.text.toStdString();
            lastLeft = text.box.left();
        }
        QStringList expected;
        for (int points = 0; points <= top; points += step)
            expected << QString::number(points);
        EXPECT_EQ(numbers, expected) << most;
    }
}

// Only the module the build made is loaded: a copy cut short (which would
// crash the program when a chart is drawn) or changed is refused.
TEST(ChartModule, OnlyTheModuleTheBuildMadeIsLoaded)
{
    const QString built = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kChartModuleFile));
    const QByteArray bytes = FileBytes(built);
    const QByteArray digest = FileBytes(built + QString::fromLatin1(kChartModuleDigestSuffix));
    ASSERT_GT(bytes.size(), 4096);
    ASSERT_FALSE(digest.isEmpty());
    QByteArray changed = bytes;
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x20);
    const struct {
        const char* what;
        QByteArray module;
        QByteArray digest;
        const char* why; // empty: loaded
    } cases[] = {
        {"the same bytes", bytes, digest, ""},
        {"cut short by 100 bytes", bytes.left(bytes.size() - 100), digest, "il fait "},
        {"cut in half", bytes.left(bytes.size() / 2), digest, "il fait "},
        {"one byte changed", changed, digest, "son contenu n'est pas celui qui a été compilé"},
        {"one byte more", bytes + QByteArray(1, '\0'), digest, "il fait "},
        {"no digest beside it", bytes, QByteArray(), "son empreinte "},
        {"a digest of nothing", bytes, QByteArray("12 zz\n"), "son empreinte "},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromLatin1(kChartModuleFile));
        QFile module(path);
        ASSERT_TRUE(module.open(QIODevice::WriteOnly));
        module.write(c.module);
        module.close();
        if (!c.digest.isEmpty()) {
            QFile record(path + QString::fromLatin1(kChartModuleDigestSuffix));
            ASSERT_TRUE(record.open(QIODevice::WriteOnly));
            record.write(c.digest);
        }
        QString error;
        const BarChartMaker maker = LoadBarChartMaker({folder.path()}, &error);
        if (QByteArray(c.why).isEmpty()) {
            EXPECT_NE(maker, nullptr) << c.what << ": " << error.toStdString();
            continue;
        }
        EXPECT_EQ(maker, nullptr) << c.what;
        EXPECT_TRUE(error.startsWith(
            QStringLiteral("Le module %1 ne peut pas être chargé : %2").arg(path, QString::fromUtf8(c.why))))
            << c.what << ": " << error.toStdString();
    }
}

namespace {

// A copy of the module in a folder of its own, with the digest beside it
// (the build's digest unless `digest` is given).
struct ModuleCopy {
    QTemporaryDir folder;
    QString path;
    explicit ModuleCopy(const QByteArray& module, const QByteArray& digest)
        : path(folder.filePath(QString::fromLatin1(kChartModuleFile)))
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(module);
        file.close();
        if (digest.isEmpty())
            return;
        QFile record(path + QString::fromLatin1(kChartModuleDigestSuffix));
        EXPECT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(digest);
    }
};

QString BuiltModulePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kChartModuleFile));
}

QByteArray DigestOf(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + ' ' +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
}

// Whether `maker` is the module's: it makes a bar chart view.
bool MakesABarChart(BarChartMaker maker)
{
    if (!maker)
        return false;
    QWidget parent;
    QWidget* view = maker({QStringLiteral("A")}, {1}, &parent);
    return view && view->inherits("BarChartView");
}

// Clears the hook run before a module is loaded when the test ends.
struct BeforeLoad {
    explicit BeforeLoad(std::function<void(const QString&)> hook) { SetBeforeChartModuleLoad(std::move(hook)); }
    ~BeforeLoad() { SetBeforeChartModuleLoad({}); }
};

} // namespace

// The module's file replaced after its check and before its load, by a
// library of the same size and digest line as far as any later look at the
// file goes: what is loaded is still the module that was checked, and the
// other library never runs a line of its code in the program.
// Played in a child process, one way of swapping per process: a module
// loaded once is kept by its digest and handed out again, so only a process
// that has loaded none shows what the loader itself opens.
TEST(ChartModuleChild, DISABLED_AFileReplacedAfterItsCheckIsNotWhatIsLoaded)
{
    ASSERT_FALSE(FileBytes(QStringLiteral("/proc/self/maps")).contains("libzorvane-charts.so"));
    const bool inPlaceOnly = qEnvironmentVariable("ZORVANE_TEST_SWAP") == QLatin1String("en place");
    const QByteArray built = FileBytes(BuiltModulePath());
    const QByteArray digest = FileBytes(BuiltModulePath() + QString::fromLatin1(kChartModuleDigestSuffix));
    const QByteArray swapped = FileBytes(QStringLiteral(ZORVANE_SWAPPED_MODULE));
    ASSERT_GT(built.size(), 4096);
    ASSERT_GT(swapped.size(), 0);
    const struct {
        const char* how;
        bool inPlace; // the same file rewritten, or another renamed over it
    } swaps[] = {{"another file renamed over it", false}, {"the same file rewritten", true}};
    for (const auto& swap : swaps) {
        if (swap.inPlace != inPlaceOnly)
            continue;
        qunsetenv("ZORVANE_SWAPPED_MODULE_LOADED");
        ModuleCopy copy(built, digest);
        int swapsDone = 0;
        const BeforeLoad hook([&](const QString& path) {
            EXPECT_EQ(path, copy.path) << swap.how;
            const QString other = copy.folder.filePath(QStringLiteral("autre.so"));
            QFile file(swap.inPlace ? path : other);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << swap.how;
            ASSERT_EQ(file.write(swapped), swapped.size()) << swap.how;
            file.close();
            if (!swap.inPlace) {
                ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
            }
            ++swapsDone;
        });
        QString error;
        const BarChartMaker maker = LoadBarChartMaker({copy.folder.path()}, &error);
        EXPECT_EQ(swapsDone, 1) << swap.how;
        EXPECT_EQ(FileBytes(copy.path), swapped) << swap.how; // the swap did happen
        EXPECT_TRUE(MakesABarChart(maker)) << swap.how << ": " << error.toStdString();
        EXPECT_FALSE(qEnvironmentVariableIsSet("ZORVANE_SWAPPED_MODULE_LOADED")) << swap.how;
        // The module's code is mapped from its sealed copy in memory, never
        // from a file a path leads to.
        const QByteArray maps = FileBytes(QStringLiteral("/proc/self/maps"));
        EXPECT_TRUE(maps.contains("/memfd:libzorvane-charts.so")) << swap.how;
        EXPECT_FALSE(maps.contains(QFile::encodeName(copy.path))) << swap.how;
        EXPECT_FALSE(maps.contains(QFile::encodeName(BuiltModulePath()))) << swap.how;
    }
}

TEST(ChartModule, AFileReplacedAfterItsCheckIsNotWhatIsLoaded)
{
    for (const char* swap : {"renommé", "en place"}) {
        qputenv("ZORVANE_TEST_SWAP", swap);
        EXPECT_TRUE(ChildTestPasses("ChartModuleChild.DISABLED_AFileReplacedAfterItsCheckIsNotWhatIsLoaded")) << swap;
        qunsetenv("ZORVANE_TEST_SWAP");
    }
}

// The module is looked for beside the program, then where it is installed:
// a copy that fails its check (an old build left beside the program, a
// damaged copy) does not hide a sound one further on. When every copy
// fails, nothing is loaded and the message names each copy and why.
TEST(ChartModule, ACopyThatFailsItsCheckDoesNotHideASoundOneFurtherOn)
{
    const QByteArray built = FileBytes(BuiltModulePath());
    const QByteArray digest = FileBytes(BuiltModulePath() + QString::fromLatin1(kChartModuleDigestSuffix));
    QByteArray changed = built;
    changed[changed.size() / 3] = char(changed[changed.size() / 3] ^ 0x01);
    const QByteArray junk("pas une bibliothèque");
    const struct {
        const char* what;
        QByteArray module;
        QByteArray digest;
        const char* why;
    } bad[] = {
        {"no digest beside it", built, QByteArray(), "son empreinte "},
        {"cut short", built.left(built.size() - 100), digest, "il fait "},
        {"one byte changed", changed, digest, "son contenu n'est pas celui qui a été compilé"},
        {"not a library, with its own digest", junk, DigestOf(junk), ""},
    };
    for (const auto& first : bad) {
        ModuleCopy refused(first.module, first.digest);
        ModuleCopy sound(built, digest);
        QString error;
        BarChartMaker maker = LoadBarChartMaker({refused.folder.path(), sound.folder.path()}, &error);
        EXPECT_TRUE(MakesABarChart(maker)) << first.what << ": " << error.toStdString();

        // A bad copy in both places: nothing loaded, both named.
        for (const auto& second : bad) {
            ModuleCopy alsoRefused(second.module, second.digest);
            error.clear();
            maker = LoadBarChartMaker({refused.folder.path(), alsoRefused.folder.path()}, &error);
            EXPECT_EQ(maker, nullptr) << first.what << ", then " << second.what;
            const QStringList lines = error.split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2) << first.what << ", then " << second.what << ": " << error.toStdString();
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Le module %1 ne peut pas être chargé : %2")
                                                .arg(refused.path, QString::fromUtf8(first.why))))
                << error.toStdString();
            EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Le module %1 ne peut pas être chargé : %2")
                                                .arg(alsoRefused.path, QString::fromUtf8(second.why))))
                << error.toStdString();
            // The loader's own words name the file, not the copy it loaded.
            EXPECT_FALSE(error.contains(QStringLiteral("/proc/"))) << error.toStdString();
        }
    }
}

namespace {

// Where the ink of one row of a list starts at or after `x` (viewport
// coordinates): -1 when the row has none there.
int InkFrom(const QImage& image, const QRect& row, int x)
{
    for (int px = qMax(0, x); px < image.width(); ++px)
        for (int py = row.top(); py <= row.bottom() && py < image.height(); ++py)
            if (qGray(image.pixel(px, py)) < 128)
                return px;
    return -1;
}

// Checks that in every row of `list` the column under each heading starts
// right at the heading: the cell before it is blank and the cell at it
// holds ink.
void ExpectColumnsUnderHeadings(QListWidget* list, const QList<QLabel*>& headings, const QString& what)
{
    list->setCurrentItem(nullptr);
    list->clearSelection();
    QCoreApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    const qreal cell = QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char('M'));
    ASSERT_TRUE(QFontInfo(list->font()).fixedPitch()) << what.toStdString();
    ASSERT_GT(list->count(), 1);
    for (int r = 0; r < list->count(); ++r) {
        const QRect row = list->visualItemRect(list->item(r));
        for (QLabel* heading : headings) {
            const int x = list->viewport()->mapFrom(heading->parentWidget(), heading->pos()).x();
            const int ink = InkFrom(image, row, x - int(cell) + 1);
            EXPECT_GE(ink, x - 1) << what.toStdString() << " row " << r << " under " << heading->text().toStdString();
            EXPECT_LT(ink, x + int(cell))
                << what.toStdString() << " row " << r << " under " << heading->text().toStdString();
        }
    }
}

} // namespace

// The team results: in both layouts, home and away lines alike, every
// column starts under its heading; the line texts stay as built.
TEST_F(ReportWindowsTest, TeamResultsColumnsStandUnderTheirHeadings)
{
    WriteFiveDays();
    ASSERT_NE(OpenTeams(10), nullptr);
    for (const char* button : {"Command1", "Command2"}) { // "&Tous" spaced, "Victoires" compact
        OpenTeamChoice();
        ChoiceList()->setCurrentRow(2); // EQUIPE C: home and away
        QTest::mouseClick(Find<QPushButton>(FormName::TeamChoice, QString::fromLatin1(button)), Qt::LeftButton);
        QWidget* results = Forms::Loaded(FormName::TeamResults);
        ASSERT_TRUE(QTest::qWaitForWindowActive(results));
        QList<QLabel*> headings;
        for (int i : {0, 1, 2, 4, 6})
            headings << Find<QLabel>(FormName::TeamResults, Indexed(QStringLiteral("Label1"), i));
        ExpectColumnsUnderHeadings(ResultList(), headings, QString::fromLatin1(button));
        // Every line is drawn whole inside the list.
        for (int r = 0; r < ResultList()->count(); ++r)
            EXPECT_LE(ResultList()->visualItemRect(ResultList()->item(r)).right(), ResultList()->viewport()->width());
        EXPECT_EQ(ResultList()->horizontalScrollBar()->maximum(), 0);
        if (QByteArray(button) == "Command1") { // spaced: home lines of 89 characters, away ones of 86
            for (int r = 0; r < ResultList()->count(); ++r) {
                const qsizetype size = ResultList()->item(r)->text().size();
                EXPECT_TRUE(size == 89 || size == 86) << size;
            }
        }
        FormAction(FormName::TeamResults, "mnRetour")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    }
}

// The diary's match list, in the layouts of "&Liste" and of "&Liste des
// matches": every column under its heading.
TEST_F(ReportWindowsTest, MatchListColumnsStandUnderTheirHeadings)
{
    DiaryRecord first, second;
    first.DateOfMatch = QStringLiteral("05/03/2000");
    first.HomeTeam = QStringLiteral("LYON");
    first.AwayTeam = QStringLiteral("PARIS SG");
    first.HomeScore = QStringLiteral("2 ");
    first.AwayScore = QStringLiteral("1 ");
    first.MatchResult = 0;
    second = first;
    second.HomeTeam = QStringLiteral("WWWWWWWWWWWW");
    second.AwayTeam = QStringLiteral("ILL");
    second.HomeScore = QStringLiteral("10");
    second.MatchResult = 2;
    for (MatchLineLayout layout : {MatchLineLayout::ScoresBesideTeams, MatchLineLayout::ScoresAfterTeams}) {
        auto* list = Forms::Get<ListeMatch>(FormName::MatchList);
        ASSERT_NE(list, nullptr);
        const QStringList lines = {MatchLine(first, 7, layout), MatchLine(second, 12, layout)};
        MatchListing listing;
        listing.lines = lines;
        listing.numbers = {7, 12};
        listing.layout = layout;
        list->List()->clear();
        list->ShowListing(listing);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        EXPECT_EQ(list->List()->item(0)->text(), lines[0]);
        // (The number column starts with a blank: "Journée" stands over it.)
        QList<QLabel*> headings;
        for (int i : {1, 2, 4, 6})
            headings << list->findChild<QLabel*>(Indexed(QStringLiteral("Label1"), i));
        ExpectColumnsUnderHeadings(list->List(), headings,
                                   layout == MatchLineLayout::ScoresBesideTeams ? QStringLiteral("Liste")
                                                                                : QStringLiteral("Liste des matches"));
        Forms::Unload(FormName::MatchList);
    }
}

namespace {

// Every text a window shows in its labels and lists, in order.
QStringList TextsOf(QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    for (const QListWidget* list : window->findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    return texts;
}

} // namespace

// The statistics, the evolution and a team's results of a match-day file that
// is there and cannot be read show what a missing file gives: a season with
// nothing played, not the season shown before nor a part of it.
TEST_F(ReportWindowsTest, AnUnreadableDayFileShowsAsASeasonWithNothingPlayed)
{
    WriteFiveDays();
    ASSERT_NE(OpenTeams(10), nullptr);
    const QString file = Path(QStringLiteral("ETE.zrj"));
    const QString aside = Path(QStringLiteral("ETE.zrj.bak"));
    auto shown = [&] {
        QStringList texts;
        for (const QString& form : {FormName::Statistics, FormName::Evolution}) {
            auto* port = Forms::Get<ReportPort>(form);
            EXPECT_NE(port, nullptr);
            if (!port)
                return texts;
            port->Present();
            texts << TextsOf(Forms::Loaded(form));
        }
        auto* results = qobject_cast<Form3*>(Forms::Touch(FormName::TeamResults));
        EXPECT_NE(results, nullptr);
        if (!results)
            return texts;
        results->ShowResults(QStringLiteral("EQUIPE B       "), ResultFilter::All, ResultLayout::Compact);
        texts << TextsOf(results);
        return texts;
    };
    const QStringList played = shown();
    ASSERT_TRUE(QFile::rename(file, aside));
    ASSERT_TRUE(QDir().mkdir(file));
    const QStringList unreadable = shown();
    ASSERT_TRUE(QDir().rmdir(file));
    const QStringList missing = shown();
    ASSERT_FALSE(QFile::exists(file));
    EXPECT_NE(played, missing);
    EXPECT_EQ(unreadable, missing);
    ASSERT_TRUE(QFile::rename(aside, file));
    EXPECT_EQ(shown(), played);
}

// Every report shows the league open when it was asked for. Left open while
// the user goes back to the selection and opens another league, none stays
// on screen over a league it does not show.
TEST_F(ReportWindowsTest, ReportsLeftOpenGoWithTheLeagueTheyShow)
{
    WriteFiveDays();
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(TeamsOf(12)));
    ASSERT_NE(OpenTeams(10), nullptr);
    // The standings, the statistics, the team choice and one team's results,
    // each asked for from the sheet and left open.
    auto backToTheSheet = [&] {
        Forms::Show(sheet_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    };
    Press(Qt::Key_F9);
    backToTheSheet();
    Action("mnstats")->trigger();
    backToTheSheet();
    OpenTeamChoice();
    ChoiceList()->setCurrentRow(1);
    QTest::mouseClick(Find<QPushButton>(FormName::TeamChoice, QStringLiteral("Command2")), Qt::LeftButton);
    backToTheSheet();
    OpenTeamChoice(); // the choice again, beside the results
    const QString reports[] = {FormName::Standings, FormName::Statistics, FormName::TeamChoice, FormName::TeamResults};
    for (const QString& form : reports)
        ASSERT_TRUE(Forms::Loaded(form) && Forms::Loaded(form)->isVisible()) << form.toStdString();

    Forms::Show(sheet_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    Press(Qt::Key_F6);
    for (const QString& form : reports)
        EXPECT_FALSE(Forms::Loaded(form)->isVisible()) << form.toStdString() << " over the selection";
    Forms::Get<SelectionPort>(FormName::Selection)->RefreshFiles();
    ClickFile(QStringLiteral("HIVER.zrv"), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    for (const QString& form : reports)
        EXPECT_FALSE(Forms::Loaded(form)->isVisible()) << form.toStdString() << " over the next league";
    // The next league's standings are its own.
    Press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Forms::Loaded(FormName::Standings)));
    EXPECT_EQ(League().Record.TeamCount, 12);
}
