/*
 * Writes one Report three ways: an aligned text table, RFC 4180 CSV and an HTML table. Each writer
 * asks ColumnsIn for its output's columns and CellsIn for each row's cells under the same filter,
 * so cells and columns stay paired by position. Gap, width, alignment, suffix, blanksKept and
 * emptyOmitted shape only the text table; highlighted, htmlClass and row marks shape only the
 * page. Title lines, rules and linesAbove appear in the text table alone.
 */
#include "store/report.h"

#include "store/texts.h"

#include <algorithm>

// Linear scan; when several columns share a key, the first one wins.
qsizetype Report::ColumnOf(const QString& key) const
{
    for (qsizetype c = 0; c < columns.size(); ++c)
        if (columns.at(c).key == key)
            return c;
    return -1;
}

QList<Column> Report::ColumnsIn(Output output) const
{
    QList<Column> shown;
    for (const Column& c : columns)
        if (c.outputs.testFlag(output))
            shown.append(c);
    return shown;
}

// cells.value(c) yields a null string for a row with fewer cells than columns, so a short row
// reads as absent values; `r` itself must be a valid row index.
QStringList Report::CellsIn(qsizetype r, Output output) const
{
    QStringList shown;
    const QStringList& cells = rows.at(r).cells;
    for (qsizetype c = 0; c < columns.size(); ++c)
        if (columns.at(c).outputs.testFlag(output))
            shown.append(cells.value(c));
    return shown;
}

namespace {

// A right column of width 3, gap 1 and suffix "%" turns "7" into " " + "  7" + "%". A left column
// is cut to its width; a right one is padded but never cut, so a longer text pushes the later
// columns along.
QString TableCell(const Column& column, const QString& text)
{
    // Nothing at all, not even the gap, so the line simply ends early.
    if (column.emptyOmitted && text.isEmpty())
        return {};
    const QString gap(column.gap, QLatin1Char(' '));
    return gap + (column.align == Align::Left ? FitText(text, column.width) : text.rightJustified(column.width)) +
           column.suffix;
}

} // namespace

QString TextTable(const Report& report)
{
    QString out;
    for (const QString& line : report.title)
        out += PrintableText(line) + QLatin1Char('\n');
    if (!report.title.isEmpty())
        out += QLatin1Char('\n');
    const QList<Column> columns = report.ColumnsIn(Output::Table);
    // The heading line is built even when it is not printed, because its length sets the length of
    // the dashed rules below.
    QString header;
    for (const Column& c : columns)
        header += TableCell(c, c.headed ? c.heading : QString());
    const bool headed =
        report.heading == TableHeading::Always || (report.heading == TableHeading::WithRows && !report.rows.isEmpty());
    if (headed)
        out += header + QLatin1Char('\n');
    for (qsizetype r = 0; r < report.rows.size(); ++r) {
        for (const QString& above : report.rows.at(r).linesAbove)
            out += PrintableText(above) + QLatin1Char('\n');
        const QString& rule = report.rows.at(r).ruleAbove;
        if (!rule.isEmpty()) {
            const QString mark = QLatin1Char(' ') + rule + QLatin1Char(' ');
            // With a 30-character heading and the word "A", the mark " A " is 3 long, giving 5
            // dashes, the mark, then 22 dashes: 30 in all. qMax keeps the count at 0 when the
            // heading is shorter.
            out += QString(5, QLatin1Char('-')) + mark +
                   QString(qMax(0, int(header.size()) - 5 - int(mark.size())), QLatin1Char('-')) + QLatin1Char('\n');
        }
        const QStringList cells = report.CellsIn(r, Output::Table);
        QString line;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString& cell = cells.at(c);
            // A null cell becomes report.absent as given; any other cell passes through
            // PrintableText, trimmed unless the column keeps its blanks.
            line += TableCell(columns.at(c), cell.isNull()              ? report.absent
                                             : columns.at(c).blanksKept ? PrintableText(cell)
                                                                        : PrintableText(cell.trimmed()));
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

// Headed by column keys, not headings, with one line per row and no title or rules; each cell is
// trimmed and CsvField quotes it and replaces control characters.
QString CsvTable(const Report& report)
{
    QStringList keys;
    for (const Column& c : report.ColumnsIn(Output::Csv))
        keys << CsvField(c.key);
    QString out = keys.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (qsizetype r = 0; r < report.rows.size(); ++r) {
        QStringList fields;
        for (const QString& cell : report.CellsIn(r, Output::Csv))
            fields << CsvField(cell.trimmed());
        out += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

// Control characters become "?" first, then the five special characters are replaced, e.g. "a<b"
// becomes "a&lt;b". A text with none of them is returned as PrintableText gave it.
QString HtmlEscaped(const QString& text)
{
    const QString printable = PrintableText(text);
    const auto special = [](QChar c) {
        return c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"') ||
               c == QLatin1Char('\'');
    };
    if (std::none_of(printable.cbegin(), printable.cend(), special))
        return printable; // most cells: nothing to escape, nothing copied
    QString out;
    out.reserve(printable.size() + 16);
    for (QChar c : printable) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// Only the text is escaped; the tag and the class are written as given.
QString Cell(const char* tag, const QString& cssClass, const QString& text)
{
    const QString open = QLatin1Char('<') + QLatin1String(tag);
    return (cssClass.isEmpty() ? open + QLatin1Char('>')
                               : open + QStringLiteral(" class=\"") + cssClass + QStringLiteral("\">")) +
           HtmlEscaped(text) + QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>');
}

} // namespace

QString HtmlTable(const Report& report)
{
    const QList<Column> columns = report.ColumnsIn(Output::Html);
    QString out = QStringLiteral("<table>\n<thead>\n<tr>");
    // Every page column gets its heading, whatever `headed` says, since that flag governs only the
    // text table.
    for (const Column& c : columns)
        out += Cell("th", QString(), c.heading);
    out += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (qsizetype r = 0; r < report.rows.size(); ++r) {
        const QStringList& marks = report.rows.at(r).marks;
        // A row's marks become one space-separated class list, e.g. marks "a" and "b" give
        // class="a b".
        out += marks.isEmpty() ? QStringLiteral("<tr>")
                               : QStringLiteral("<tr class=\"") + marks.join(QLatin1Char(' ')) + QStringLiteral("\">");
        const QStringList cells = report.CellsIn(r, Output::Html);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const Column& column = columns.at(c);
            // A highlighted column's cells take the class "jaune" in place of its htmlClass.
            const QString cssClass = column.highlighted ? QStringLiteral("jaune") : column.htmlClass;
            out += Cell("td", cssClass, cells.at(c).trimmed());
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody>\n</table>\n");
    return out;
}
