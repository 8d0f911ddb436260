#pragma once
#include <QDialog>

// The splash window shown at start; its OK leads to the league selection.
class Code : public QDialog {
    Q_OBJECT
public:
    explicit Code(QWidget* parent = nullptr);

protected:
    // No close box: the splash is left only through its OK.
    void reject() override {}

private:
    void OnOk();
};
