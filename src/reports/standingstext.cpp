/*
 * Renders a season's standings as an aligned text table or as CSV, and replaces control characters
 * in texts read from a league file. Both walk season.order from first place, take each team's ten
 * tally values from Values in the order of kHeadings, and mark the relegation zone. The table
 * marks it with a dashed line before its first row, and the CSV with a final oui or non field.
 */
#include "reports/standingstext.h"

#include "store/texts.h"

namespace {

constexpr int kClubWidth = 15;

QStringList Values(const TeamTally& t)
{
    return {
        NumText(t.Points),       NumText(t.Played),      NumText(t.Won),          NumText(t.Drawn),
        NumText(t.Lost),         NumText(t.GoalsFor),    NumText(t.GoalsAgainst), NumText(t.GoalsFor - t.GoalsAgainst),
        NumText(t.HomeGoalsFor), NumText(t.AwayGoalsFor)};
}

const QStringList kHeadings = {
    QStringLiteral("Pts"), QStringLiteral("J"),  QStringLiteral("G"),    QStringLiteral("N"),  QStringLiteral("P"),
    QStringLiteral("BP"),  QStringLiteral("BC"), QStringLiteral("Diff"), QStringLiteral("BD"), QStringLiteral("BE")};
// One width per heading, indexed in step with Values and kHeadings.
const int kWidths[10] = {4, 4, 4, 4, 4, 5, 5, 6, 5, 5};

QString Line(const QString& rank, const QString& club, const QStringList& values)
{
    // rightJustified pads without truncating, so a value wider than its column pushes the rest of
    // the line right; only the club is cut or padded, by FitText.
    QString line = rank.rightJustified(3) + QStringLiteral("  ") + FitText(club, kClubWidth);
    for (int i = 0; i < values.size(); ++i)
        line += values.at(i).rightJustified(kWidths[i]);
    return line;
}

// A league file is outside input: its texts must not reach the user's
// terminal as control sequences (escape, carriage return, bell...).
bool IsControl(QChar c)
{
    // The range covers C0 (tab, CR and LF included), DEL and C1.
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

QString CsvField(const QString& text)
{
    // RFC 4180: a field holding a comma, a quote or a line break is quoted,
    // its quotes doubled. Other control characters are replaced, as in the
    // text table.
    QString field;
    bool quote = false;
    for (QChar c : text) {
        // CR, LF, comma and quote are kept as they are and force quoting, and a quote is written
        // twice, so a"b becomes "a""b".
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

} // namespace

QString PrintableText(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (IsControl(c))
            c = QLatin1Char('?');
    return out;
}

QString StandingsTable(const Season& report)
{
    const std::vector<int>& order = report.order;
    const int n = int(order.size());
    const QString header = Line(QString(), QStringLiteral("CLUB"), kHeadings);
    QString out = PrintableText(report.title) + QLatin1Char('\n') + PrintableText(report.division) +
                  QStringLiteral("\n\n") + header + QLatin1Char('\n');
    for (int r = 1; r <= n; ++r) {
        if (r == n - report.relegated + 1) {
            const QString mark = QStringLiteral(" relégation ");
            // Five dashes, the mark, then dashes up to the header's length; qMax keeps the count
            // from going negative if the header were shorter.
            out += QString(5, QLatin1Char('-')) + mark +
                   QString(qMax(0, int(header.size()) - 5 - int(mark.size())), QLatin1Char('-')) + QLatin1Char('\n');
        }
        const int j = order[r - 1];
        out += Line(QString::number(r), PrintableText(report.clubs.at(j).trimmed()), Values(report.tally[j])) +
               QLatin1Char('\n');
    }
    return out;
}

QString StandingsCsv(const Season& report)
{
    const std::vector<int>& order = report.order;
    const int n = int(order.size());
    QString out = QStringLiteral("rang,CLUB,") + kHeadings.join(QLatin1Char(',')) + QStringLiteral(",relégué\n");
    for (int r = 1; r <= n; ++r) {
        const int j = order[r - 1];
        QStringList fields = {QString::number(r), CsvField(report.clubs.at(j).trimmed())};
        fields += Values(report.tally[j]);
        // The same zone rule as the table: with 20 teams and 3 relegated, places 18 to 20 read
        // oui.
        fields << (r > n - report.relegated ? QStringLiteral("oui") : QStringLiteral("non"));
        out += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}
