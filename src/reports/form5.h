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

// One match day's chart of the points evolution: a point per team, in team
// order, with its label and its value. The chart itself (a horizontal bar
// chart) is only built when the day is first shown, so that filling the 34
// days of a season costs no more than storing their numbers.
class DayChart : public QWidget {
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent = nullptr);

    void SetPoints(const QStringList& labels, const std::vector<int>& values);
    int PointCount() const { return int(labels_.size()); }
    const QStringList& Labels() const { return labels_; }
    const std::vector<int>& Values() const { return values_; }
    // True once the chart has been drawn for what it holds.
    bool IsDrawn() const { return drawn_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Draw();

    QStringList labels_;
    std::vector<int> values_;
    bool drawn_ = false;
    QVBoxLayout* layout_ = nullptr;
    QWidget* view_ = nullptr;
};

// The points evolution: one chart per match day, stepped through day by day.
class Form5 : public QMainWindow, public ReportPort, public Activatable {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    // Computes the season from the match-day file, fills every day's chart
    // and shows the window.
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
    void HideAllCharts();

    std::array<DayChart*, kCharts> charts_{};
    std::vector<bool> unplayed_;
    int shownDayIndex_ = 0;
    QLabel* label2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QAction* mnAvant_ = nullptr;
    QAction* mnApres_ = nullptr;
};
