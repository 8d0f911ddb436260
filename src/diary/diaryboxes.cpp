/*
 * Entry boxes for the diary's match window, built to cope with fields read back full of blanks and
 * with the file's character set. BlankClearingBox empties a blanks-only box on a click and, when
 * asked, on focus. The team, digit and free-text boxes build on it, and the team box signals a
 * typed name. CommentBox limits its text to what the field stores, counting a line break as two
 * characters, and NameLabel turns clicks into signals.
 */
#include "diary/diaryboxes.h"

#include "store/ansi.h"
#include "store/ui/formkit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace {

// A key that types a character (not a move, a function key or a shortcut).
bool TypesCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    // Only a single printable character or a backspace counts; keys with empty or longer text fall
    // through to the plain line edit.
    return text.size() == 1 && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\b'));
}

} // namespace

BlankClearingBox::BlankClearingBox(int maxLength, bool onFocus, QWidget* parent) : QLineEdit(parent), onFocus_(onFocus)
{
    setMaxLength(maxLength);
}

void BlankClearingBox::EmptyIfBlank()
{
    // Only a box holding blanks alone is cleared: "  " empties, while " 1" and an empty box stay
    // as they are.
    if (!text().isEmpty() && text().trimmed().isEmpty())
        clear();
}

void BlankClearingBox::focusInEvent(QFocusEvent* event)
{
    if (onFocus_)
        EmptyIfBlank();
    QLineEdit::focusInEvent(event);
}

void BlankClearingBox::mousePressEvent(QMouseEvent* event)
{
    EmptyIfBlank();
    QLineEdit::mousePressEvent(event);
}

TeamNameBox::TeamNameBox(QWidget* parent) : BlankClearingBox(12, true, parent)
{
    KeepToAnsi(this);
}

void TeamNameBox::keyPressEvent(QKeyEvent* event)
{
    // The text is tested before the blanks are cleared, so a box holding only blanks also emits
    // NameTyped when it takes a character.
    if (TypesCharacter(event)) {
        if (!text().isEmpty())
            emit NameTyped();
        EmptyIfBlank();
    }
    QLineEdit::keyPressEvent(event);
}

DigitBox::DigitBox(int maxLength, QWidget* parent) : BlankClearingBox(maxLength, true, parent)
{
    // Blanks are let through for a box read back from the file; pasted text
    // of anything else is refused.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), this));
}

void DigitBox::keyPressEvent(QKeyEvent* event)
{
    if (TypesCharacter(event)) {
        const QChar c = event->text().at(0);
        // Backspace still passes. Any other printable key that is not a digit is accepted here so
        // that the line edit never sees it.
        const bool accepted = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b');
        if (!accepted) {
            event->accept(); // dropped
            return;
        }
        EmptyIfBlank();
    }
    QLineEdit::keyPressEvent(event);
}

FreeTextBox::FreeTextBox(int maxLength, QWidget* parent) : BlankClearingBox(maxLength, false, parent)
{
    KeepToAnsi(this);
}

CommentBox::CommentBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString CommentBox::Fitting(const QString& text) const
{
    // A line break is stored as CR LF: two characters of the field.
    auto stored = [](const QString& t) { return int(t.size() + t.count(QLatin1Char('\n'))); };
    const QString selected = textCursor().selectedText();
    // Room is the limit, less what the box stores, plus what the selection stores, since typing
    // replaces the selection. selectedText marks line breaks with U+2029, which are turned back
    // into '\n' so each counts as two. With a limit of 10 and "abc\nde" stored as 7, pasting
    // "x\ny" keeps "x\n" and drops the y.
    int room = maxLength_ - stored(toPlainText()) + stored(selected.split(QChar::ParagraphSeparator).join('\n'));
    QString kept;
    for (QChar c : text) {
        // A CR is skipped so that a pasted CR LF costs two, as one line break, not three.
        if (c == QLatin1Char('\r'))
            continue;
        const int cost = c == QLatin1Char('\n') ? 2 : 1;
        // A character that does not fit is skipped and the scan goes on, so a line break refused
        // with one place left does not stop a later plain character from taking that place.
        if (cost > room || (c != QLatin1Char('\n') && !FitsAnsi(QString(c))))
            continue;
        kept.append(c);
        room -= cost;
    }
    return kept;
}

void CommentBox::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // With Control or Alt held, the key goes to the base class so that shortcuts keep working.
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!control && !typed.isEmpty() && (lineBreak || typed.at(0).isPrint())) {
        const QString kept = Fitting(typed);
        if (!kept.isEmpty())
            textCursor().insertText(kept);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool CommentBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void CommentBox::insertFromMimeData(const QMimeData* source)
{
    const QString kept = Fitting(source->text());
    if (!kept.isEmpty())
        textCursor().insertText(kept);
}

void NameLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Clicked fires only when the left button is released over the label, so a press dragged off
    // it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

void NameLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers a double click after the first press and release, so Clicked has already fired
    // for the first click.
    emit DoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
