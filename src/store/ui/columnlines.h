#pragma once
#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

class QListWidget;

// Lists of fixed-width lines (the team results, the diary's matches): a
// proportional face would let every column wander with the letters before
// it. Each line is drawn in a fixed-pitch face of the list's size, and, when
// its item says where its columns start, each column at the list's own stop
// for it, so that the columns sit under their headings whatever blanks a
// line puts between them. The item's text stays the line as it was built.
class ColumnLines : public QStyledItemDelegate {
public:
    // Where each column of an item's line starts, in characters of its text
    // (a QList<int>); an item without it is drawn as one piece from stop 0.
    static constexpr int kColumnStartsRole = Qt::UserRole + 1;

    // Takes over the drawing of `list`, whose font becomes the fixed-pitch
    // face of `points` points.
    ColumnLines(QListWidget* list, double points, bool bold);

    // Where the columns are drawn, in character cells from the left of the
    // text; column i of a line goes to stop i (or stays beyond the last one).
    void SetStops(const QList<int>& stops);
    // The width of one character cell, in pixels.
    qreal CellWidth() const;
    // The x of character cell `cell`, in the coordinates of the list's
    // parent: a heading placed there stands over what is drawn in that cell.
    int HeadingX(double cell) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The pieces of a line and the cell each starts in.
    QList<std::pair<int, QString>> Pieces(const QModelIndex& index) const;

    QListWidget* list_;
    QList<int> stops_;
};

// The fixed-pitch face the lists are drawn in.
QFont FixedPitchFont(double points, bool bold);
