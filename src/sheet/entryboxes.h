#pragma once
#include "store/ui/formkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

// What can be typed into a score: digits and the marks F, f, T, t. Typed keys
// and pasted text both go through it; pasted text loses what it refuses.
class ScoreFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    static bool Accepts(QChar c);
    static QString Filter(const QString& text);
};

// A score box. A box holding only blanks is emptied when it gets the focus or
// is clicked, so that a blank score read as two spaces takes two new digits.
class ScoreBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ScoreBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void EmptyIfBlank();
    void PasteFiltered();
};

// A club list of the sheet: a drop-down list whose text colour changes with
// every day shown, painted in that colour without touching its palette.
class TeamBox : public QComboBox, public OwnTextColour {
    Q_OBJECT
public:
    explicit TeamBox(QWidget* parent = nullptr);
    void SetOwnTextColour(const QColor& colour) override;
    QColor OwnTextColourNow() const override { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{Qt::black};
};
