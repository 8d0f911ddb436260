/*
 * Draws each list line as pieces set at fixed character cells, so that columns line up in a
 * fixed-pitch face. The constructor gives the list its font and installs the delegate, and
 * SetStops stores the cell of each column. Pieces cuts an item's display text at the starts held
 * under kColumnStartsRole and pairs each piece with its stop. paint and sizeHint both work from
 * Pieces, and CellWidth turns cells into pixels for them. HeadingX adds the same margin and cell
 * width, so headings outside the list sit over what paint draws.
 */
#include "store/ui/columnlines.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>

namespace {

// Between an item's edge and its text, as the list's own drawing leaves it.
constexpr int kTextMargin = 3;

} // namespace

QFont FixedPitchFont(double points, bool bold)
{
    // Shipped with the Liberation faces the windows already use; the style
    // hint finds another fixed-pitch face where it is missing.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The list becomes the delegate's QObject parent, so the delegate is deleted with it.
ColumnLines::ColumnLines(QListWidget* list, double points, bool bold) : QStyledItemDelegate(list), list_(list)
{
    list->setFont(FixedPitchFont(points, bold));
    list->setItemDelegate(this);
}

void ColumnLines::SetStops(const QList<int>& stops)
{
    stops_ = stops;
    list_->viewport()->update();
}

qreal ColumnLines::CellWidth() const
{
    // In a fixed-pitch face every character advances as far as 'M'. The width stays fractional,
    // and only final positions are rounded.
    return QFontMetricsF(list_->font()).horizontalAdvance(QLatin1Char('M'));
}

int ColumnLines::HeadingX(double cell) const
{
    // For a list at x 10 with frame 2, cell 5 at 7.2 px gives 10 + 2 + 3 + qRound(36) = 51.
    return list_->x() + list_->frameWidth() + kTextMargin + qRound(cell * CellWidth());
}

QList<std::pair<int, QString>> ColumnLines::Pieces(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QList<int> starts = index.data(kColumnStartsRole).value<QList<int>>();
    // Without starts or stops the whole line is one piece at cell 0.
    if (starts.isEmpty() || stops_.isEmpty())
        return {{0, text}};
    QList<std::pair<int, QString>> pieces;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const int from = starts[i];
        const int to = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
        // Columns past the last stop keep their character distance from the last stopped column.
        // With stops {0,10} and starts {0,8,15}, column 2 goes to 10 + (15 - 8) = 17.
        const int stop = i < stops_.size() ? stops_[i] : stops_.last() + (from - starts[stops_.size() - 1]);
        pieces.append({stop, text.mid(from, to - from)});
    }
    return pieces;
}

void ColumnLines::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is emptied so the style draws only the background, the selection and the focus, and
    // the pieces are drawn below in its place.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // save and restore keep this font and pen from reaching whatever the painter draws next.
    painter->save();
    painter->setFont(list_->font());
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal cell = CellWidth();
    const QRect area = opt.rect;
    for (const auto& [stop, piece] : Pieces(index)) {
        // The rect starts at the piece's stop and is the piece's cells wide plus one pixel. For
        // stop 10 at 7.2 px from left 0, x = 0 + 3 + 72 = 75.
        const QRectF at(area.left() + kTextMargin + qRound(stop * cell), area.top(), piece.size() * cell + 1,
                        area.height());
        painter->drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
    }
    painter->restore();
}

QSize ColumnLines::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The blanks that end a piece fall under the next one: the last piece
    // tells where the line ends.
    const auto pieces = Pieces(index);
    // For a last piece "abc" at stop 17, the line is 20 cells.
    const int cells = pieces.isEmpty() ? 0 : pieces.last().first + int(pieces.last().second.size());
    // Margins go on both sides and the cells are rounded up: 20 cells of 7.25 px give 6 + 145 =
    // 151. The height stays the base delegate's.
    size.setWidth(2 * kTextMargin + qCeil(cells * CellWidth()));
    return size;
}
