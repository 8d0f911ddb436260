#pragma once
#include "reports/teamresults.h"
#include "store/ui/forms.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

// The team choice of the team results: the league's teams in a list that is
// always open, and four buttons that list the chosen team's matches (all,
// wins, draws, defeats) into the results window.
class Form2 : public QDialog, public Activatable {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    void OnActivated() override;
    // What the four buttons and a double click do: the chosen team's matches
    // through `filter` in `layout`.
    void ListChosenTeam(ResultFilter filter, ResultLayout layout);
    void ShowHelp();

    static QString HelpText();

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* comboText_;
    QListWidget* comboList_;
};
