#pragma once
#include <QLineEdit>

// The date box: emptied when it holds only blanks and gets the focus or is
// clicked, so that a typed date is not pushed aside by a blank; a double
// click writes today's date as dd/mm/yyyy. It refuses characters the
// league files cannot hold.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
