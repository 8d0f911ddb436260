#pragma once
#include "store/records.h"
#include "store/report.h"
#include "store/ui/forms.h"

#include <QMainWindow>

#include <array>

class QFrame;
class QLabel;

// The statistics: per team, in standings order, goals scored and conceded,
// wins, draws and defeats, each in total, at home and away. Moving the mouse
// over a column explains it in the status line; over a team's name, its
// attack and defence ranks.
class Stat : public QMainWindow, public ReportPort, public Activatable {
    Q_OBJECT
public:
    explicit Stat(QWidget* parent = nullptr);

    void Present() override;
    void OnActivated() override;
    void Retour();

    static constexpr int kColumns = 15;
    // The label names of the fifteen counter columns; their headers and the
    // text each puts into the status line are the statistics report's.
    static const std::array<const char*, kColumns> kLabelNames;
    static const QList<Column>& CounterColumns();
    static int HeightTwips(int teamCount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Explain(QLabel* label);

    std::array<QLabel*, kMaxTeams> names_{};
    std::array<std::array<QLabel*, kColumns>, kMaxTeams + 2> cells_{}; // row 19 = headers
    std::array<QLabel*, kMaxTeams> attack_{};
    std::array<QLabel*, kMaxTeams> defence_{};
    QLabel* header_ = nullptr;
    QLabel* status_ = nullptr;
    QFrame* line1_ = nullptr;
    QFrame* line2_ = nullptr;
};
