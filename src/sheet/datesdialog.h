#pragma once
#include "sheet/seasondates.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPlainTextEdit;
class QSpinBox;

// "Dates des journées": the first date of the season (with a calendar
// pop-up), the weeks between two match days, the breaks (one a line,
// JJ/MM/AAAA-JJ/MM/AAAA) and whether a date already typed restarts the
// count. It only asks: the sheet checks, asks again and writes.
class DatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DatesDialog(const QDate& first, QWidget* parent = nullptr);

    // The request as typed, or why it cannot be read.
    ReadRequest Request() const;

private:
    QDateEdit* start_ = nullptr;
    QSpinBox* weeks_ = nullptr;
    QPlainTextEdit* breaks_ = nullptr;
    QCheckBox* follow_ = nullptr;
};
