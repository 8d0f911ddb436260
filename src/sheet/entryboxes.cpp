#include "sheet/entryboxes.h"

#include "sheet/dayrules.h"
#include "store/records.h"
#include "store/ui/formkit.h"
#include "store/ui/services.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QStylePainter>

bool ScoreFilter::Accepts(QChar c)
{
    return IsScoreCharacter(c);
}

QString ScoreFilter::Filter(const QString& text)
{
    QString kept;
    for (QChar c : text)
        if (Accepts(c))
            kept.append(c);
    return kept;
}

QValidator::State ScoreFilter::validate(QString& input, int& pos) const
{
    // Blanks are let through: the program shows a blank score as two spaces
    // and a one-digit score with its trailing space. Typed blanks never get
    // this far (the key filter drops them); any other character is refused.
    for (QChar c : input)
        if (!Accepts(c) && c != QLatin1Char(' '))
            return Invalid;
    return Acceptable;
}

ScoreBox::ScoreBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    setValidator(new ScoreFilter(this));
}

void ScoreBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint() && !ScoreFilter::Accepts(text.at(0))) {
        event->accept(); // dropped before it reaches the box
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ScoreBox::focusInEvent(QFocusEvent* event)
{
    EmptyIfBlank();
    QLineEdit::focusInEvent(event);
}

void ScoreBox::mousePressEvent(QMouseEvent* event)
{
    EmptyIfBlank();
    QLineEdit::mousePressEvent(event);
}

void ScoreBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &ScoreBox::PasteFiltered);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ScoreBox::EmptyIfBlank()
{
    if (text().trimmed().isEmpty() && !text().isEmpty())
        clear();
}

void ScoreBox::PasteFiltered()
{
    if (isReadOnly() || !isEnabled())
        return;
    insert(ScoreFilter::Filter(QApplication::clipboard()->text()));
}

TeamBox::TeamBox(QWidget* parent) : QComboBox(parent) {}

void TeamBox::SetOwnTextColour(const QColor& colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void TeamBox::paintEvent(QPaintEvent*)
{
    // QComboBox's own painting, with the text colour put into the option.
    QStylePainter painter(this);
    painter.setPen(colour_);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // One palette per colour, shared by every club list: the style caches
    // what it draws under the palette's key, and a palette made afresh at
    // every paint or every change of colour would miss that cache.
    static QHash<QPair<qint64, QRgb>, QPalette> palettes;
    const QPair<qint64, QRgb> key(palette().cacheKey(), colour_.rgba());
    auto found = palettes.constFind(key);
    if (found == palettes.constEnd()) {
        QPalette p = palette();
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(role, colour_);
        found = palettes.insert(key, p);
    }
    option.palette = *found;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
