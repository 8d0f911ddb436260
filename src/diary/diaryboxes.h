#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The entry boxes of the diary's match window.

// A box that a record read back may fill with blanks only ("  " for a score
// never typed): it empties itself of them when clicked and, if `onFocus`,
// when it gets the focus, so that its maximum length does not block typing.
class BlankClearingBox : public QLineEdit {
    Q_OBJECT
public:
    BlankClearingBox(int maxLength, bool onFocus, QWidget* parent = nullptr);

protected:
    void EmptyIfBlank();
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool onFocus_;
};

// A team name box (12 characters). A box holding only blanks (an erased
// match read back) is emptied when it gets the focus, is clicked or takes a
// character, so that its length does not block typing. A character typed
// into a box that already holds text tells the window that the match now
// has a name (NameTyped), so the next match may be reached.
class TeamNameBox : public BlankClearingBox {
    Q_OBJECT
public:
    explicit TeamNameBox(QWidget* parent = nullptr);

signals:
    void NameTyped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A box for a number of goals: digits only, typed or pasted; emptied of
// blanks as a team name box is.
class DigitBox : public BlankClearingBox {
    Q_OBJECT
public:
    DigitBox(int maxLength, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Any character the diary file can hold; emptied of blanks when clicked.
class FreeTextBox : public BlankClearingBox {
    Q_OBJECT
public:
    FreeTextBox(int maxLength, QWidget* parent = nullptr);
};

// The comment: several lines, at most `maxLength` characters as the file
// stores them (a line break takes two), only characters the file can hold.
// Tab moves on to the next control.
class CommentBox : public QPlainTextEdit {
    Q_OBJECT
public:
    CommentBox(int maxLength, QWidget* parent = nullptr);
    int MaxLength() const { return maxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The part of `text` that fits in what is left of the box.
    QString Fitting(const QString& text) const;
    int maxLength_;
};

// A player's name, which the user clicks (a list's row) or double-clicks
// (his balance sheet).
class NameLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Clicked();
    void DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
