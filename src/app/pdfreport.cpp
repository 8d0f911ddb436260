#include "app/pdfreport.h"

#include "store/recordfile.h"
#include "store/texts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The window's colours, by what they mean.
const QColor kLeaderText(0, 0, 255);    // light blue
const QColor kRelegatedText(255, 0, 0); // light red
const QColor kOwnTeamBack(192, 192, 192);
const QColor kHighlightBack(255, 255, 0);
const QColor kHeadingBack(224, 224, 224);
const QColor kGrid(128, 128, 128);

// The statistics window's group colours and the result letters, by the
// class the report gives the cells.
QColor ClassBack(const QString& cssClass)
{
    static const QHash<QString, QColor> backs = {{QStringLiteral("marques"), QColor(0xFF, 0xFF, 0xC0)},
                                                 {QStringLiteral("encaisses"), QColor(0xC0, 0xFF, 0xC0)},
                                                 {QStringLiteral("victoires"), QColor(0xC0, 0xFF, 0xFF)},
                                                 {QStringLiteral("nuls"), QColor(0xFF, 0xC0, 0xFF)},
                                                 {QStringLiteral("defaites"), QColor(0xFF, 0xC0, 0xC0)}};
    return backs.value(cssClass, Qt::white);
}

QColor ResultText(const QStringList& marks)
{
    if (marks.contains(QStringLiteral("victoire")))
        return QColor(0, 128, 0);
    if (marks.contains(QStringLiteral("defaite")))
        return kRelegatedText;
    if (marks.contains(QStringLiteral("nul")))
        return QColor(0, 0, 255);
    return Qt::black;
}

// Paints the report in `page` (device units) and returns the height used.
void PaintReport(QPainter& p, const Report& report, const QRectF& page)
{
    const QList<Column> columns = report.ColumnsIn(Output::Html);
    QFont titleFont(QStringLiteral("Sans Serif"), 14, QFont::Bold);
    QFont subFont(QStringLiteral("Sans Serif"), 12, QFont::Bold);
    QFont cellFont(QStringLiteral("Sans Serif"), 9);
    QFont boldFont = cellFont;
    boldFont.setBold(true);

    // Column widths from the widest text each holds.
    const QFontMetricsF bold(boldFont, p.device());
    const qreal pad = bold.height() * 0.4;
    QList<qreal> widths;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        qreal w = bold.horizontalAdvance(columns.at(c).heading);
        for (qsizetype r = 0; r < report.rows.size(); ++r)
            w = qMax(w, bold.horizontalAdvance(PrintableText(report.CellsIn(r, Output::Html).at(c).trimmed())));
        widths << w + 2 * pad;
    }
    qreal tableWidth = 0;
    for (qreal w : widths)
        tableWidth += w;
    const qreal rowHeight = bold.height() * 1.5;
    const QFontMetricsF titleMetrics(titleFont, p.device());
    const QFontMetricsF subMetrics(subFont, p.device());
    qreal titleHeight = 0;
    for (qsizetype i = 0; i < report.title.size(); ++i)
        titleHeight += (i == 0 ? titleMetrics.height() : subMetrics.height()) * 1.4;
    titleHeight += rowHeight;
    const qreal tableHeight = rowHeight * qreal(report.rows.size() + 1);

    // One page: a table too wide or too long is scaled down to fit, a small
    // one up to half again its size, so that it reads as the printed window.
    const qreal scale = qMin(1.6, qMin(page.width() / tableWidth, page.height() / (titleHeight + tableHeight)));
    p.save();
    p.translate(page.topLeft());
    p.scale(scale, scale);
    const qreal width = page.width() / scale;
    qreal y = 0;
    for (qsizetype i = 0; i < report.title.size(); ++i) {
        const QFont& f = i == 0 ? titleFont : subFont;
        const qreal h = (i == 0 ? titleMetrics.height() : subMetrics.height()) * 1.4;
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y, width, h), Qt::AlignCenter, PrintableText(report.title.at(i)));
        y += h;
    }
    y += rowHeight;
    const qreal left = qMax(0.0, (width - tableWidth) / 2);

    auto cell = [&](qreal x, qreal w, const QColor& back, const QColor& text, const QFont& font, const QString& s,
                    Align align) {
        const QRectF box(x, y, w, rowHeight);
        p.fillRect(box, back);
        p.setPen(QPen(kGrid, 0));
        p.drawRect(box);
        p.setPen(text);
        p.setFont(font);
        p.drawText(box.adjusted(pad, 0, -pad, 0),
                   Qt::AlignVCenter | (align == Align::Left ? Qt::AlignLeft : Qt::AlignRight), s);
    };
    qreal x = left;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        cell(x, widths.at(c), kHeadingBack, Qt::black, boldFont, columns.at(c).heading, Align::Left);
        x += widths.at(c);
    }
    y += rowHeight;
    for (qsizetype r = 0; r < report.rows.size(); ++r) {
        const QStringList& marks = report.rows.at(r).marks;
        const bool leader = marks.contains(QStringLiteral("premier"));
        const bool relegated = marks.contains(QStringLiteral("relegue"));
        const bool own = marks.contains(QStringLiteral("equipe"));
        const QColor text = relegated ? kRelegatedText : (leader ? kLeaderText : QColor(Qt::black));
        const QFont& font = leader || relegated || own ? boldFont : cellFont;
        const QStringList cells = report.CellsIn(r, Output::Html);
        x = left;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const Column& column = columns.at(c);
            QColor back = column.highlighted ? kHighlightBack : ClassBack(column.htmlClass);
            if (own)
                back = kOwnTeamBack;
            const QColor colour = column.htmlClass == QLatin1String("resultat") ? ResultText(marks) : text;
            cell(x, widths.at(c), back, colour, font, PrintableText(cells.at(c).trimmed()), column.align);
            x += widths.at(c);
        }
        if (marks.contains(QStringLiteral("limite"))) {
            p.setPen(QPen(kRelegatedText, rowHeight / 8));
            p.drawLine(QPointF(left, y), QPointF(left + tableWidth, y));
        }
        y += rowHeight;
    }
    p.restore();
}

} // namespace

QString WriteReportPdf(const Report& report, const QString& path)
{
    const QString failed = QStringLiteral("Impossible d'écrire le fichier ") + PrintableText(path);
    // A save killed before its rename left its temporary file beside the PDF,
    // or, for a PDF reached through a link, beside the file it leads to:
    // saves go where the link points.
    RecordFile::RemoveSaveLeftovers(path);
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        RecordFile::RemoveSaveLeftovers(info.canonicalFilePath());
    // The page is drawn in memory, then saved whole as every file of the
    // program is: a disk that fills up is told, and the old PDF stays.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return failed;
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Zorvane"));
        pdf.setTitle(report.title.value(0));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf))
            return failed;
        PaintReport(painter, report, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
        if (!painter.end())
            return failed;
    }
    if (bytes.isEmpty() || !RecordFile::ReplaceWhole(path, bytes))
        return failed;
    return {};
}
