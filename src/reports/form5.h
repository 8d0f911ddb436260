#pragma once
#include "store/records.h"
#include "store/ui/forms.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QAction;
class QVBoxLayout;

class DayChart;

// The one chart view of a window's days, and the day chart it is in.
struct SharedChartView {
    QWidget* view = nullptr;
    DayChart* holder = nullptr;
};

// One match day's chart of the points evolution: a point per team, in team
// order, with its label and its value. The chart itself (a horizontal bar
// chart) is drawn when the day is shown, so that filling the 34 days of a
// season costs no more than storing their numbers. The days of a window
// share one chart view: the day shown takes it and puts its own points in
// it, so that stepping through the season lays out one chart again instead
// of building a new one per day.
class DayChart : public QWidget {
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent = nullptr);
    // The view this day shares with the other days of its window (by
    // default it has one of its own).
    void ShareView(SharedChartView* shared) { shared_ = shared; }

    // The day's points: team j of `clubs` (in team order) has `values[j]`.
    // Each point's label is the team's name and those points; it is built
    // when the day is drawn or asked for, so that filling a season's days
    // costs no more than storing their numbers.
    void SetPoints(const QStringList& clubs, const std::vector<int>& values);
    int PointCount() const { return int(values_.size()); }
    const QStringList& Labels() const;
    const std::vector<int>& Values() const { return values_; }
    // True while the chart view shows what this day holds.
    bool IsDrawn() const { return drawn_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Draw();

    QStringList clubs_;
    std::vector<int> values_;
    mutable QStringList labels_;
    mutable bool labelled_ = false;
    bool drawn_ = false;
    QVBoxLayout* layout_ = nullptr;
    SharedChartView own_;
    SharedChartView* shared_ = &own_;
};

// The points evolution: one chart per match day, stepped through day by day.
// It shows the season of one league, the one open when it was asked for,
// and is hidden when that league is left.
class Form5 : public QMainWindow, public ReportPort, public Activatable {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    // Computes the open league's season from its match-day file, fills
    // every day's chart, titles the window with the league's name and shows
    // it.
    void Present() override;
    void OnActivated() override;

    void PreviousDay();
    void NextDay();
    void FirstDay();
    void LastDayShown();
    void Retour();
    void ShowHelp();

    static QString HelpText();
    static constexpr int kCharts = kMaxDays + 1; // Graph1(0)..Graph1(34)

private:
    int Days() const;
    // Hides every chart but day `index`'s, which it shows: a chart already
    // on screen stays there and is not painted again.
    void ShowOnlyChart(int index);
    // What the window shows when it comes up: day 1, "previous" disabled.
    void ShowFirstDay();

    SharedChartView view_;
    std::array<DayChart*, kCharts> charts_{};
    std::vector<bool> unplayed_;
    int shownDayIndex_ = 0;
    QLabel* label2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QAction* mnAvant_ = nullptr;
    QAction* mnApres_ = nullptr;
};
