#include "store/texts.h"

#include <QLocale>

#include <cmath>

QString FitText(const QString& text, int width)
{
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString ControlText(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString MessageLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString NumText(int n)
{
    return QString::number(n);
}

QString SignedText(qint64 n)
{
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

namespace {

QString FormatFixed(double value, int decimals, QChar decimalPoint)
{
    const double scale = std::pow(10.0, decimals);
    // std::round goes half away from zero, as the pattern formats do.
    const double rounded = std::round(value * scale) / scale;
    QString text = QString::number(rounded, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1); // no "-0.00"
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

} // namespace

QChar SystemDecimalPoint()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString Format2(double value, QChar decimalPoint)
{
    return FormatFixed(value, 2, decimalPoint);
}

QString Format3(double value, QChar decimalPoint)
{
    return FormatFixed(value, 3, decimalPoint);
}

QString Format2(double value)
{
    return Format2(value, SystemDecimalPoint());
}

QString Format3(double value)
{
    return Format3(value, SystemDecimalPoint());
}

bool ScoreIsBlank(const QString& score)
{
    return QStringView(score).trimmed().isEmpty();
}

int ScoreValue(const QString& score)
{
    int value = 0;
    for (QChar c : score) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool ScoreIsForfeit(const QString& score)
{
    return QStringView(score).trimmed().compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
}

bool ScoreIsTapisVert(const QString& score)
{
    return QStringView(score).trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
}

namespace {

// A league file is outside input: its texts must not reach the user's
// terminal as control sequences (escape, carriage return, bell...).
bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

} // namespace

QString PrintableText(const QString& text)
{
    // Most texts have no control character: they are shared, not copied.
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (IsControl(out.at(i)))
            out[i] = QLatin1Char('?');
    return out;
}

QString CsvField(const QString& text)
{
    // RFC 4180: a field holding a comma, a quote or a line break is quoted,
    // its quotes doubled. Other control characters are replaced, as in the
    // text tables.
    QString field;
    bool quote = false;
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(',') || c == QLatin1Char('"'))
            quote = true;
        else if (IsControl(c))
            c = QLatin1Char('?');
        field += c;
        if (c == QLatin1Char('"'))
            field += c;
    }
    return quote ? QLatin1Char('"') + field + QLatin1Char('"') : field;
}

namespace {

// The fields of one RFC 4180 line starting at `at`, which is left after the
// line's end.
QStringList CsvLineFields(const QString& csv, qsizetype& at)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    while (at < csv.size()) {
        const QChar c = csv.at(at++);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (at < csv.size() && csv.at(at) == QLatin1Char('"'))
                field += csv.at(at++);
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            break;
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// A character a spreadsheet reads as the start of a formula.
bool StartsFormula(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}

// A number as the reports write one ("-3", "12", "0,75"): a spreadsheet
// reads it as a number, never as a formula.
bool IsPlainNumber(QStringView text)
{
    qsizetype i = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            digits = true;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && digits && !separator) {
            separator = true;
            digits = false; // a digit must follow the separator
        } else {
            return false;
        }
    }
    return digits;
}

// The apostrophes before a formula character: a text starting with `'*[=+-@]`.
bool LooksLikeFormula(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('\''))
        ++i;
    return i < text.size() && StartsFormula(text.at(i));
}

QString SpreadsheetField(const QString& cell)
{
    // A text a spreadsheet would run as a formula gets an apostrophe, which
    // makes it a text there. A text that already starts with apostrophes
    // before such a character gets one more, so that the importer, taking
    // one off, always finds the text as it was.
    const QString text = LooksLikeFormula(cell) && !IsPlainNumber(cell) ? QLatin1Char('\'') + cell : cell;
    bool quote = false;
    QString field;
    for (QChar c : text) {
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            quote = true;
        field += c;
        if (c == QLatin1Char('"'))
            field += c;
    }
    return quote ? QLatin1Char('"') + field + QLatin1Char('"') : field;
}

} // namespace

QString SpreadsheetCsv(const QString& csv)
{
    QString out(1, QChar(0xFEFF));
    qsizetype at = 0;
    while (at < csv.size()) {
        QStringList fields = CsvLineFields(csv, at);
        for (QString& f : fields)
            f = SpreadsheetField(f);
        out += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return out;
}

QString SpreadsheetCellText(const QString& cell)
{
    if (cell.startsWith(QLatin1Char('\'')) && LooksLikeFormula(cell))
        return cell.mid(1);
    return cell;
}
