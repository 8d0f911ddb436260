#pragma once
#include "reports/teamresults.h"
#include "store/ui/forms.h"

#include <QMainWindow>

#include <array>

class ColumnLines;
class QLabel;
class QListWidget;

// The matches of one team, one line each, in the order of the match days.
class Form3 : public QMainWindow, public Activatable {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    // Shows the window and lists the matches of `team` (a club list entry)
    // read from the match-day file.
    void ShowResults(const QString& team, ResultFilter filter, ResultLayout layout);
    void OnActivated() override;
    void Retour();

    QString ResultsTeamName() const { return resultsTeamName_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts the columns at the stops of `layout` and the headings over them.
    void PlaceColumns(ResultLayout layout);

    QListWidget* list_;
    ColumnLines* lines_;
    std::array<QLabel*, 8> headings_{};
    QString resultsTeamName_;
};
