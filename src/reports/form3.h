#pragma once
#include "reports/teamresults.h"
#include "store/ui/forms.h"

#include <QMainWindow>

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
    QListWidget* list_;
    QString resultsTeamName_;
};
