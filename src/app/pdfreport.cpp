/*
 * Renders either a report table or a season's fixture list into an A4 PDF with 15 mm margins at
 * 300 dots per inch. WritePdf paints through a caller-supplied function into a QPdfWriter that
 * writes to a memory buffer. Only after painting has ended does it pass the bytes to
 * RecordFile::ReplaceWhole; it returns an empty string on success and a French message otherwise.
 * PaintReport fits the whole table on one page by scaling it, colouring cells from each row's
 * marks and each column's class. PaintFixtures picks a font size and one or two columns, then
 * flows the days down the columns and onto new pages.
 */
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

#include <functional>

namespace {

// The window's colours, by what they mean.
const QColor kLeaderText(0, 0, 255);    // light blue
// Also colours a lost result and the line drawn under a "limite" row.
const QColor kRelegatedText(255, 0, 0); // light red
const QColor kOwnTeamBack(192, 192, 192);
const QColor kHighlightBack(255, 255, 0);
const QColor kHeadingBack(224, 224, 224);
const QColor kGrid(128, 128, 128);

// The statistics window's group colours and the result letters, by the
// class the report gives the cells.
QColor ClassBack(const QString& cssClass)
{
    // A class not in the table, including an empty one, gives a white background.
    static const QHash<QString, QColor> backs = {{QStringLiteral("marques"), QColor(0xFF, 0xFF, 0xC0)},
                                                 {QStringLiteral("encaisses"), QColor(0xC0, 0xFF, 0xC0)},
                                                 {QStringLiteral("victoires"), QColor(0xC0, 0xFF, 0xFF)},
                                                 {QStringLiteral("nuls"), QColor(0xFF, 0xC0, 0xFF)},
                                                 {QStringLiteral("defaites"), QColor(0xFF, 0xC0, 0xC0)}};
    return backs.value(cssClass, Qt::white);
}

// Checks the row's marks in this order, so a row marked both "victoire" and "defaite" shows green.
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
    // Uses the Html view because only it carries the column classes and highlight flags that the
    // colours are chosen from.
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
    // The first title line uses the large font and the rest the smaller one, each 1.4 times its
    // line height. One empty row separates the titles from the table.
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
    // The page width is expressed in scaled units, so that centring below works in the painter's
    // coordinates after p.scale.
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

    // Draws at the current `y`, captured by reference, so each row only has to advance `y`.
    auto cell = [&](qreal x, qreal w, const QColor& back, const QColor& text, const QFont& font, const QString& s,
                    Align align) {
        const QRectF box(x, y, w, rowHeight);
        p.fillRect(box, back);
        // A zero-width pen is cosmetic: the grid stays one device dot wide whatever the scale.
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
        // Red for relegated wins over blue for leader.
        const QColor text = relegated ? kRelegatedText : (leader ? kLeaderText : QColor(Qt::black));
        const QFont& font = leader || relegated || own ? boldFont : cellFont;
        const QStringList cells = report.CellsIn(r, Output::Html);
        x = left;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const Column& column = columns.at(c);
            // The own team's grey replaces both the highlight and the class colours for the whole
            // row.
            QColor back = column.highlighted ? kHighlightBack : ClassBack(column.htmlClass);
            if (own)
                back = kOwnTeamBack;
            const QColor colour = column.htmlClass == QLatin1String("resultat") ? ResultText(marks) : text;
            cell(x, widths.at(c), back, colour, font, PrintableText(cells.at(c).trimmed()), column.align);
            x += widths.at(c);
        }
        // Drawn at the row's top edge, since `y` has not yet advanced, with a thickness of one
        // eighth of a row.
        if (marks.contains(QStringLiteral("limite"))) {
            p.setPen(QPen(kRelegatedText, rowHeight / 8));
            p.drawLine(QPointF(left, y), QPointF(left + tableWidth, y));
        }
        y += rowHeight;
    }
    p.restore();
}

} // namespace

namespace {

// Draws pages in memory with `paint`, then saves them whole as every file of
// the program is: a disk that fills up is told, and the old PDF stays.
QString WritePdf(const QString& path, const QString& title, const std::function<bool(QPainter&, QPdfWriter&)>& paint)
{
    const QString failed = QStringLiteral("Impossible d'écrire le fichier ") + PrintableText(path);
    // A save killed before its rename left its temporary file beside the PDF,
    // or, for a PDF reached through a link, beside the file it leads to:
    // saves go where the link points.
    RecordFile::RemoveSaveLeftovers(path);
    const QFileInfo info(path);
    // A dangling link has an empty canonical path, so only leftovers beside the link itself are
    // removed.
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        RecordFile::RemoveSaveLeftovers(info.canonicalFilePath());
    // The inner block ends the painter and destroys the writer and buffer before `bytes` is
    // examined.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return failed;
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Zorvane"));
        pdf.setTitle(title);
        // Device units become dots at 300 per inch, so pdf.width() and pdf.height() give the area
        // inside the margins in dots.
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf))
            return failed;
        const bool painted = paint(painter, pdf);
        // end() is called before the paint result is checked, so the painter is closed even when
        // painting failed.
        if (!painter.end() || !painted)
            return failed;
    }
    // An empty buffer counts as a failure, and then the file on disk is left untouched.
    if (bytes.isEmpty() || !RecordFile::ReplaceWhole(path, bytes))
        return failed;
    return {};
}

// One match line of the notice board.
struct FixtureLine {
    QString home;
    QString score; // "2 - 1", "-" before it is played
    QString away;
};

FixtureLine LineOf(const ListedMatch& m)
{
    // Shows "-" only when both scores are empty. When one side is empty, trimming drops the
    // trailing space: "2" and "" give "2 -".
    QString score = QStringLiteral("-");
    if (!m.homeScore.isEmpty() || !m.awayScore.isEmpty())
        score = PrintableText(m.homeScore) + QStringLiteral(" - ") + PrintableText(m.awayScore);
    return {PrintableText(m.home), score.trimmed(), PrintableText(m.away)};
}

QString DayHeading(const ListedDay& day, int nextDay)
{
    // For example "Journée 3 : <date> (prochaine journée)"; the date part is left out when the day
    // has none.
    QString heading = QStringLiteral("Journée %1").arg(day.day);
    if (!day.date.isEmpty())
        heading += QStringLiteral(" : ") + PrintableText(day.date);
    if (day.day == nextDay)
        heading += QStringLiteral(" (prochaine journée)");
    return heading;
}

bool PaintFixtures(QPainter& p, QPdfWriter& pdf, const SeasonFixtures& fixtures)
{
    // The printable area, in device dots.
    const QRectF page(0, 0, pdf.width(), pdf.height());
    const QFont titleFont(QStringLiteral("Sans Serif"), 14, QFont::Bold);
    const QFont subFont(QStringLiteral("Sans Serif"), 12, QFont::Bold);

    // The widest names and score decide the layout: two columns of days at
    // 10 points down to 7, else one column.
    int columns = 2;
    qreal points = 10;
    qreal homeWidth = 0, scoreWidth = 0, awayWidth = 0, pad = 0;
    const qreal gutter = page.width() * 0.04;
    for (;;) {
        QFont cell(QStringLiteral("Sans Serif"));
        cell.setPointSizeF(points);
        cell.setBold(true);
        const QFontMetricsF metrics(cell, &pdf);
        pad = metrics.height() * 0.5;
        homeWidth = scoreWidth = awayWidth = 0;
        // The score column is at least as wide as "00 - 00", so a season with no scores yet still
        // reserves room for them.
        scoreWidth = metrics.horizontalAdvance(QStringLiteral("00 - 00"));
        for (const ListedDay& day : fixtures.days)
            for (const ListedMatch& m : day.matches) {
                const FixtureLine line = LineOf(m);
                homeWidth = qMax(homeWidth, metrics.horizontalAdvance(line.home));
                scoreWidth = qMax(scoreWidth, metrics.horizontalAdvance(line.score));
                awayWidth = qMax(awayWidth, metrics.horizontalAdvance(line.away));
            }
        // Two columns share the page width minus one gutter of 4% of it.
        const qreal column = (page.width() - gutter * (columns - 1)) / columns;
        if (homeWidth + scoreWidth + awayWidth + 4 * pad <= column)
            break;
        if (points > 7) {
            points -= 0.5;
        } else if (columns == 2) {
            columns = 1;
            points = 10;
        } else {
            break; // names too long even so: they are cut at their column
        }
    }
    QFont cellFont(QStringLiteral("Sans Serif"));
    cellFont.setPointSizeF(points);
    QFont dayFont = cellFont;
    dayFont.setBold(true);
    const qreal lineHeight = QFontMetricsF(dayFont, &pdf).height() * 1.3;
    const qreal columnWidth = (page.width() - gutter * (columns - 1)) / columns;
    // The match lines centred in their column, the score in the middle.
    const qreal used = homeWidth + scoreWidth + awayWidth + 4 * pad;
    const qreal indent = qMax(0.0, (columnWidth - used) / 2);
    const bool fits = used <= columnWidth;
    // When the lines do not fit, home and away split the space left around the score equally, each
    // less two pads.
    const qreal homeRoom = fits ? homeWidth : (columnWidth - scoreWidth) / 2 - 2 * pad;
    const qreal awayRoom = fits ? awayWidth : homeRoom;

    qreal top = 0;
    auto startPage = [&] {
        qreal y = 0;
        for (qsizetype i = 0; i < fixtures.title.size(); ++i) {
            if (fixtures.title.at(i).trimmed().isEmpty())
                continue;
            const QFont& f = i == 0 ? titleFont : subFont;
            const qreal h = QFontMetricsF(f, &pdf).height() * 1.4;
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, y, page.width(), h), Qt::AlignCenter, PrintableText(fixtures.title.at(i)));
            y += h;
        }
        top = y + lineHeight;
    };
    startPage();
    // No days still makes a one-page PDF with a notice, and counts as success.
    if (fixtures.days.isEmpty()) {
        p.setFont(cellFont);
        p.drawText(QRectF(0, top, page.width(), lineHeight), Qt::AlignCenter,
                   QStringLiteral("Aucune journée n'a encore été saisie."));
        return true;
    }
    int column = 0;
    qreal y = top;
    for (const ListedDay& day : fixtures.days) {
        // The block holds the heading, one line per match and the 0.6-line gap added after the
        // day.
        const qreal block = lineHeight * (qreal(day.matches.size()) + 1.6);
        // The y > top test lets a day taller than the page start at the top instead of being moved
        // on forever. Otherwise the next column is used, then a new page once all columns are
        // full.
        if (y > top && y + block > page.height()) {
            if (++column == columns) {
                // A refused page makes the painting fail, so WritePdf returns its message.
                if (!pdf.newPage())
                    return false;
                column = 0;
                startPage();
            }
            y = top;
        }
        const qreal x = column * (columnWidth + gutter);
        const bool next = day.day == fixtures.nextDay;
        if (next)
            p.fillRect(QRectF(x, y, columnWidth, lineHeight), QColor(255, 255, 192));
        p.setPen(Qt::black);
        p.setFont(dayFont);
        p.drawText(QRectF(x + indent, y, columnWidth - indent, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   DayHeading(day, fixtures.nextDay));
        y += lineHeight;
        p.setFont(cellFont);
        for (const ListedMatch& m : day.matches) {
            const FixtureLine line = LineOf(m);
            qreal at = x + indent;
            // Home names are right-aligned against the score and away names left-aligned after it,
            // each kept inside its computed room.
            p.drawText(QRectF(at, y, homeRoom + pad, lineHeight), Qt::AlignRight | Qt::AlignVCenter, line.home);
            at += homeRoom + 2 * pad;
            p.drawText(QRectF(at, y, scoreWidth, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line.score);
            at += scoreWidth + pad;
            p.drawText(QRectF(at + pad, y, awayRoom + pad, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line.away);
            y += lineHeight;
        }
        y += lineHeight * 0.6;
    }
    return true;
}

} // namespace

QString WriteReportPdf(const Report& report, const QString& path)
{
    // The PDF's title is the first title line, or empty when there is none. Painting a report
    // never fails.
    return WritePdf(path, report.title.value(0), [&report](QPainter& painter, QPdfWriter& pdf) {
        PaintReport(painter, report, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
        return true;
    });
}

QString WriteFixturesPdf(const SeasonFixtures& fixtures, const QString& path)
{
    return WritePdf(path, fixtures.title.value(0),
                    [&fixtures](QPainter& painter, QPdfWriter& pdf) { return PaintFixtures(painter, pdf, fixtures); });
}
