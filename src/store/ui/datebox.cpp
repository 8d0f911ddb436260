/*
 * A date line edit limited to kDateFieldWidth characters and to what KeepToAnsi allows, emptied
 * when all blank as it is entered, filled with the service's date on double click.
 */
#include "store/ui/datebox.h"

#include "store/records.h"
#include "store/ui/formkit.h"
#include "store/ui/services.h"

#include <QMouseEvent>

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kDateFieldWidth);
    setAlignment(Qt::AlignCenter);
    KeepToAnsi(this);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    if (text().trimmed().isEmpty() && !text().isEmpty())
        clear();
    QLineEdit::focusInEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    if (text().trimmed().isEmpty() && !text().isEmpty())
        clear();
    QLineEdit::mousePressEvent(event);
}

void DateBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    setText(Services::Get().Today().toString(QStringLiteral("dd/MM/yyyy")));
    // The base handler is not called, so the double click does not also select a word.
    event->accept();
}
